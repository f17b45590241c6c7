#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The new-profile dialog. (Interface first; the dialog itself is built with the profile screens.)
class AddUser : public eng::Behaviour {
    ENG_SINGLETON(AddUser)
public:
    void Awake() override { world().SetInstance(this); }
    // Opens the dialog; with canCancel false its cancel only buzzes.
    virtual void Display(bool canCancel) { CanCancel = canCancel; }
    bool CanCancel = false;
};
