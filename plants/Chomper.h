#pragma once
#include "plants/PlantBase.h"

namespace eng {
template <class T>
class BehaviourBinder;
}

// The chomper bites the nearest zombie in front of it in its lane once it is closer than 2.6,
// swallows it whole and chews for (hp / 80) x 3 + 6 s before it can bite again; a zombie too big
// to swallow is bitten for 40 instead. With no zombie in front it bites an enemy plant in reach
// and chews that for (hp / 100) x 3 + 3 s. The host (or the offline game) decides; a guest's
// chomper follows the host's bite, hit and chew-end records.
class Chomper : public PlantBase {
public:
    static constexpr int kBiteFrame = 80;    // of "bite": the jaws close
    static constexpr int kSecondCheck = 60;  // of "idel": the check that bites from frame 0
    static constexpr int kJumpFrame = 6;     // a bite begun from idle frame 1 starts here

    // Kind records (SynCode[0] = 0), by SynCode[1].
    enum Code : int { kChewEnd = 0, kBite = 1, kHit = 2 };

    bool canSwallow = false;  // the chewing is over: the next end of "chew" swallows
    bool isHit = false;       // the current bite caught something
    bool eatPlant = false;    // and it was a plant
    float attackDis = 2.6f;
    eng::Sprite EatPlant;  // drawn in place of the clip's own picture while it chews a plant

    PlantType plantType() const override { return PlantType::Chomper; }
    void OnlineSynPlant(const SynItem& syn) override;
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void GoAwakeSpecial() override {}
    // It never stays asleep: it wakes at once (host or offline).
    void GoSleepSpecial() override;

    // Starts a bite when a zombie (or, failing one, an enemy plant) is in reach; halfCheck
    // bites from frame 0 instead of frame 6. Host or offline.
    void CheckAttack(bool halfCheck);
    // The jaws close: swallows, bites or catches a plant; returns whether something was caught.
    bool Attack();
    // The chewing is over.
    void ChewEnd();

    // Chewing times in seconds: a swallowed zombie of `hp`, a plant of `hp`.
    static float ZombieChewTime(int hp) { return static_cast<float>(hp / 80 * 3 + 6); }
    static float PlantChewTime(float hp) { return static_cast<float>(static_cast<int>(hp) / 100 * 3 + 3); }

    static void BindFields(eng::BehaviourBinder<Chomper>& b);

private:
    class ZombieBase* ZombieCandidate() const;
    PlantBase* PlantCandidate() const;
    void StartBite(bool halfCheck, bool plant);
    void ShowEatPlant(bool show);
};
