#pragma once
#include "frontend/MenuButton.h"

// The plank that leaves the LAN game: closes the host, or the connection to it.
class MultiplayerQuit : public MenuButton {
protected:
    void Press() override;
    const AudioClipRef* HoverClip() const override { return nullptr; }
    bool UsesInputSystemTest() const override { return true; }
};
