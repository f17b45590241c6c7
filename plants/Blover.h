#pragma once
#include <functional>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/WorldService.h"
#include "engine/time/Routine.h"
#include "plants/PlantBase.h"

// What the blover needs from zombie kinds that are built elsewhere: the balloon zombie fills
// `balloonBlow` (a floating balloon zombie is carried off to the right and dies). An empty slot:
// no balloon zombies in this World.
struct BloverHooks : eng::WorldService {
    static BloverHooks* Find();
    static BloverHooks& Of(eng::World& world);
    std::function<void(ZombieBase* balloon)> balloonBlow;
};

// Blows once across its yard at "blow" frame 50: the fog goes (facing right only), floating
// balloon zombies are carried off, and the zombies of its side list on the yard at that moment
// are pushed back 0.5 units/s while the tail of the clip (from frame 95) plays three times; then
// it dies. Zombies that arrive after the blow began are not pushed.
class Blover : public PlantBase {
public:
    static constexpr float kPushSpeed = 0.5f;
    static constexpr float kPlayRate = 1.5f;
    static constexpr int kBlowFrame = 50;
    static constexpr int kTailFrame = 95;

    // --- data, in declared order -------------------------------------------------------
    int loopNum = 0;          // how often the tail of the clip has been replayed
    bool blowZombie = false;  // the push is running

    PlantType plantType() const override { return PlantType::Blover; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void DeadEvent() override { blowZombie = false; }
    void GoAwakeSpecial() override { StartBlow(); }

    // Kinds that stand the wind.
    static bool Unmoved(const ZombieBase& zombie);

private:
    void StartBlow();
    void Blow();
    eng::Routine BlowZimbieBack(std::vector<eng::Ref<ZombieBase>> zombies);
};
