#pragma once
#include <string>

#include "frontend/MenuButton.h"

// A link sign: opens its link in the system's browser.
class EdgeJump : public MenuButton {
public:
    std::string url;  // configured with the scene (GameConfig edgeJumpUrl)

protected:
    void Press() override;
    const AudioClipRef* HoverClip() const override { return nullptr; }
    bool UsesInputSystemTest() const override { return true; }
};
