#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

namespace test {

// Records the pointer callbacks that reach its object: E enter, X exit, D down, U up, C click.
struct PointerLog : eng::Behaviour {
    std::string calls;
    void OnPointerEnter() override { calls += "E"; }
    void OnPointerExit() override { calls += "X"; }
    void OnPointerDown() override { calls += "D"; }
    void OnPointerUp() override { calls += "U"; }
    void OnPointerClick() override { calls += "C"; }
};

}  // namespace test
