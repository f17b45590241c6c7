#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {
class GameObject;
class Image;
class Text;
class TextMesh;
}  // namespace eng

struct PlayerInfo;
struct PlantPreview;
struct ZombiePreview;
class PlantBase;
class ZombieBase;
enum class PlantType : int;
enum class ZombieType : int;
enum class CardState : int;

// The roster of an online battle, on every peer: four entries, the host's first and up to three
// guests after it, each with the player's name and a ready mark (green ready, orange not, grey
// for a spectator, who counts as ready). Shown while the game is online.
class BattlePlayerList : public eng::Behaviour {
    ENG_SINGLETON(BattlePlayerList)
public:
    static constexpr eng::Color kReady{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr eng::Color kNotReady{1.0f, 0.432f, 0.0f, 1.0f};
    static constexpr eng::Color kWatching{0.5f, 0.5f, 0.5f, 1.0f};

    // One card of a mirror bank: what the owner's card shows, its cool-down on this peer.
    struct UIPlantCard {
        eng::Ref<eng::Image> image, maskImg;
        eng::Ref<eng::Text> WantSunText;
        bool isChoosed = false;
        int NeedSun = 0;
        bool isNeedSun = true;
        float CDTime = 0.0f;
        int plantType = 0, zombieType = 0;
        float currTimeForCd = 0.0f;  // remaining cool-down
        bool canPlace = true;
        int cardState = 0;  // CardState
    };
    // One entry: in use while its name is not empty (else scaled to 0).
    struct PlayerShow {
        eng::Ref<eng::GameObject> root;
        eng::Ref<eng::Image> State;  // the ready mark
        eng::Ref<eng::Text> nameText;
        eng::Ref<eng::Image> MapSprite;      // the yard the player looks at
        eng::Ref<eng::GameObject> SeedBank;  // the mirror bank, shown while hovered
        std::vector<UIPlantCard> slots;      // its cards, in slot order
        eng::Ref<PlantBase> plantInGrid;     // the ghost of a pending placement
        eng::Ref<ZombieBase> zombieInGrid;
        eng::Ref<eng::GameObject> GridSeletor;  // the cell selector on the board, with the name
        bool isPrepare = false;
        const std::string& Name() const;
    };
    PlayerShow HostShow;
    std::vector<PlayerShow> guests;  // Player2Show..Player4Show, in layout order

    // The roster changed: the host entry takes `host` (none empties it); without a player list
    // the guest entries stay. A guest no longer listed frees its entry, which moves to the end of
    // the layout; a newcomer takes the first free entry.
    void UpdatePlayerList(const PlayerInfo* host, const std::vector<PlayerInfo>* players);
    // A level starts: every guest entry not ready (a spectator's grey and ready).
    void LoadAllSeedBank(const std::vector<std::string>& names, const std::vector<int>& cardNums);
    // A guest's ready mark (the host's entry never changes its mark).
    void UpdateState(const std::string& player, bool isPrepare);
    // Every guest entry in use is ready.
    bool CheckPrepare() const;
    // The ready mark of an entry, through its colour.
    void SetPrepare(PlayerShow& show, bool isPrepare);

    // The yard the player switched to (any point inside it): its picture on the entry.
    void UpdateMapSprite(const std::string& player, eng::Vec2 pos);
    // A player's card choices and cool-downs, mirrored in its bank.
    void SelectCard(const std::string& player, int plantType, int zombieType);
    void CancelCard(const std::string& player, int cardId);
    void UpdateCardCD(const std::string& player, int cardID, bool isOk);
    // A teammate's pending placement and shovel: a ghost and the selector with its name. Records of
    // the local player, or of the other side in a versus battle, are ignored; a kind without a
    // class shows nothing.
    void PreviewPlant(const PlantPreview& apply);
    void PreviewZombie(const ZombiePreview& apply);
    void PreviewShovel(const std::string& player, eng::Vec2 pos, bool isShow);
    // Hover: another player's mirror bank shows while the pointer rests on its entry.
    void ShowBank(int entry, bool shown);
    PlayerShow* Find(const std::string& player);
    std::vector<PlayerShow*> All();
    // The cool-down steps of the mirrored cards (0.1 s of game time each).
    void StepCoolDowns(float dt);
    static constexpr int kStateCanPlace = 0, kStateNotCD = 1, kStateNotSun = 2, kStateNotAll = 3;

    // Who is a spectator (unset: nobody).
    std::function<bool(const std::string&)> IsSpectator;

    void Update() override;

private:
    void Layout();
    void Use(PlayerShow& show, const std::string& name);
    void ClearPreviews(PlayerShow& show);
    void SpawnCardSlot(PlayerShow& show, int n);
    void CheckState(PlayerShow& show, UIPlantCard& card);
    bool Filtered(const std::string& player) const;
    void ShowSelector(PlayerShow& show, eng::Vec2 cell);
    float cdClock_ = 0.0f;
};

// The roster's records from the host (yards, card choices, cool-downs, ghosts) on a guest.
void RegisterRosterNetHandlers(eng::World& world);

// The roster's entries under the battle interface, below the clock.
BattlePlayerList* BuildBattlePlayerList(eng::World& world, eng::GameObject* battleUi);
