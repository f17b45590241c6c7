/*
 * Swaps the sign's picture on hover: Start remembers the picture to restore on leaving, and an
 * empty picture on either side leaves the current one in place.
 */
#include "frontend/GreenSign.h"

#include "engine/scene/GameObject.h"

void GreenSign::Awake() {
    MenuButton::Awake();
    if (!spriteRenderer) spriteRenderer = REnderer;
}

void GreenSign::Start() {
    if (spriteRenderer) ExitSprite = spriteRenderer->sprite();
}

void GreenSign::Highlight() {
    if (spriteRenderer && !EnterGreen.empty()) spriteRenderer->SetSprite(EnterGreen);
    if (const AudioClipRef* clip = HoverClip()) PlayClip(*clip);
}

void GreenSign::Unhighlight() {
    if (spriteRenderer && !ExitSprite.empty()) spriteRenderer->SetSprite(ExitSprite);
}
