#pragma once
#include "frontend/MenuButton.h"

// The mailbox: back to the menu from the help board, refreshing the menu.
class MailboxTable : public MenuButton {
protected:
    void Press() override;
    const AudioClipRef* HoverClip() const override { return nullptr; }
    bool UsesInputSystemTest() const override { return true; }
};
