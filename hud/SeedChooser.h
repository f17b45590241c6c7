#pragma once
#include "engine/scene/World.h"
#include "hud/ChooserPanel.h"

// The plant chooser: the panel of plant cards the player fills the seed bank from before a
// fight. Its cards' lock state follows the profile's unlocked plants at every reset, and its
// start starts the level.
class SeedChooser : public ChooserPanel {
    ENG_SINGLETON(SeedChooser)
public:
    // Page 0, nothing chosen, parked off screen; plant cards unlocked as the profile says.
    void ResetThis() { ResetPanel(); }

protected:
    void OnReset() override;
    void OnRunLv() override;
    void OnPrepare() override;
};
