#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {
class Collider2D;
class SpriteRenderer;
}  // namespace eng
class PlantBase;
struct SynItem;

// The one aiming reticle of the scene, shared by every plant fired by hand (the cob cannon, the
// hepatica). StartAim shows it following the pointer; a left press on the board hands the aimed
// point to the plant's fire action, a right press only ends the aim. An aiming plant that dies or
// leaves ends the aim; the shovel and the battle reset stop it.
class CobCannonTarget : public eng::Behaviour {
    ENG_SINGLETON(CobCannonTarget)
public:
    eng::Ref<PlantBase> plant;  // the plant that is aiming, or none
    bool isUsing = false;
    std::function<void(eng::Vec2)> shootAction;
    eng::Ref<eng::SpriteRenderer> sprite;
    eng::Ref<eng::Collider2D> pick;  // the pointer collider

    static constexpr eng::Vec2 kParked{0.0f, 10.0f};

    // The scene's reticle, made from its template when the scene has none yet.
    static CobCannonTarget* Get();
    // Stops the scene's reticle if there is one (the shovel, the battle reset).
    static void StopAny();

    void StartAim(PlantBase* cobCannon, std::function<void(eng::Vec2)> ShootAction);
    void StopAim();

    static void RegisterClass(eng::World& world);

protected:
    void Start() override;
    void Update() override;

private:
    uint64_t aimFrame_ = 0;  // the press that started the aim does not also fire it
};

// What the plants fired by hand share: the click tests, the records and the host's check.
namespace HandFire {
// The plant's own record codes (SynCode[0] = 0): [1] = 0 fires at Twofloat, [1] = 1 charged.
constexpr int kFire = 0;
constexpr int kCharged = 1;

// A left press on the plant's collider this frame, with the pointer over no interface element.
bool PressedOn(const eng::Collider2D* collider);
// The tests a local click makes: no spectator, in a player-versus-player battle the plant's owner
// on the local player's team, on a cell, awake, the battle started.
bool LocalMayClick(const PlantBase& plant);
// On the host: may the guest playing as `player` fire this plant? Only a fire record, from the
// owner (or a team mate in a player-versus-player battle; any player of a shared battle), for a
// plant that stands on a cell awake while the battle runs, at a finite point.
bool GuestMayFire(const PlantBase& plant, const SynItem& syn, const std::string& player);
// The point lies on a yard (a click off the board fires nothing).
bool OnBoard(eng::Vec2 pos);
// A hand-fired plant's frame step: a local player's left press on the plant (its collider found
// once into `collider`) starts the scene's reticle, whose aimed point goes to `fire` for the plant
// while it is still there.
void AimOnPress(PlantBase& plant, eng::Ref<eng::Collider2D>& collider,
                void (*fire)(PlantBase& plant, eng::Vec2 pos));
// A fire record to the host (on a guest) or to every guest (on the host).
void SendFire(const PlantBase& plant, eng::Vec2 pos);
// The host tells every guest the plant is charged.
void SendCharged(const PlantBase& plant);
// The host's fire record, seen from this peer: mirrored in x in a player-versus-player battle
// for a guest of the other team than the host's, and on the host for a plant of the other team.
eng::Vec2 FirePointFromRecord(const PlantBase& plant, eng::Vec2 pos);
}  // namespace HandFire
