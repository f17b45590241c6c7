#pragma once
#include <string>

#include "engine/base/Vec2.h"

// One-shot interface and menu sounds (clicks, buzzers, hovers) at a position, heard whatever
// view is shown: AudioManager.PlayEFAudio for all views, so copies of one clip are capped at five.
void PlayUiClip(const std::string& clip, eng::Vec2 at = {});
