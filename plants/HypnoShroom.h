#pragma once
#include "plants/PlantBase.h"

// Hypnotises the first zombie that bites it while it is awake (not a flat crush), then dies. The
// bite that kills it still counts: the hook runs after the damage. Host or offline only; the
// guests get the hypnosis and the death as the host's records.
class HypnoShroom : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::HypnoShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
    void HpUpdateEvents(ZombieBase* zombie, bool isFlat) override;
    void GoSleepSpecial() override;

private:
    bool used_ = false;  // this life has hypnotised its zombie
    void OnInitForAll() override { used_ = false; }
};
