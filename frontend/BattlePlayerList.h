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
}  // namespace eng

struct PlayerInfo;

// The roster of an online battle, on every peer: four entries, the host's first and up to three
// guests after it, each with the player's name and a ready mark (green ready, orange not, grey
// for a spectator, who counts as ready). Shown while the game is online.
class BattlePlayerList : public eng::Behaviour {
    ENG_SINGLETON(BattlePlayerList)
public:
    static constexpr eng::Color kReady{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr eng::Color kNotReady{1.0f, 0.432f, 0.0f, 1.0f};
    static constexpr eng::Color kWatching{0.5f, 0.5f, 0.5f, 1.0f};

    // One entry: in use while its name is not empty (else scaled to 0).
    struct PlayerShow {
        eng::Ref<eng::GameObject> root;
        eng::Ref<eng::Image> State;  // the ready mark
        eng::Ref<eng::Text> nameText;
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

    // Who is a spectator (unset: nobody).
    std::function<bool(const std::string&)> IsSpectator;

    void Update() override;

private:
    void Layout();
    void Use(PlayerShow& show, const std::string& name);
};

// The roster's entries under the battle interface, below the clock.
BattlePlayerList* BuildBattlePlayerList(eng::World& world, eng::GameObject* battleUi);
