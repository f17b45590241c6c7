#pragma once
#include "plants/Star.h"

// The glow starfruit's green star (template "GreenStar"): a star that reports to the pattern
// it was made in (isTurned) and dazes one zombie it hurts in seven for 1 or 2 seconds.
class GreenStar : public Star {
public:
    bool isTurned = false;  // made in the plant's turned pattern

    // isTurned is taken from the plant's TurnedChange at this moment.
    void Init(int attackValue, eng::Vec2 pos, int currLine, eng::Vec2 dirc, PlantBase* starfruit,
              bool isCheck, bool isHyp);

    static void RegisterClass(eng::World& world);

protected:
    void Report() override;
    void AfterZombieHurt(ZombieBase* zombie) override;
    const TemplateRef& PoolKey() const override;
};
