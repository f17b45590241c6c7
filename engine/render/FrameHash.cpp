/*
 * Folds strings and whole draw items into the running digest through the overloads in the header;
 * each step mixes in the state left by the one before, so the order of the calls is part of the
 * result.
 */
#include "engine/render/FrameHash.h"

#include "engine/render/DrawList.h"

namespace eng {

void FrameHash::Add(std::string_view s) {
    // FNV-1a over the bytes, then folded in with the length.
    uint64_t f = 0xcbf29ce484222325ull;
    for (unsigned char c : s) f = (f ^ c) * 0x100000001b3ull;
    Add(f);
    // An empty string still makes two steps, the FNV start value and a length of 0.
    Add(static_cast<uint64_t>(s.size()));
}

void FrameHash::Add(const DrawItem& it) {
    Add(std::string_view(it.sprite.path));
    Add(it.sprite.size);
    Add(it.sprite.pivot);
    Add(std::string_view(it.text));
    Add(it.fontSize);
    Add(it.textAlign);
    Add(it.fitText);
    Add(it.matrix);
    Add(it.color);
    Add(it.material.brightness);
    Add(it.material.color);
    Add(it.material.openGray);
    Add(it.material.fogIntensity);
    Add(it.flipX);
    Add(it.flipY);
    Add(it.screenSpace);
    Add(it.fillMethod);
    Add(it.fillAmount);
    Add(it.sortingLayer);
    Add(it.sortingOrder);
    Add(it.innerLayer);
    Add(it.innerOrder);
    Add(static_cast<int>(it.maskInteraction));
    Add(it.receivesLight);
}

}  // namespace eng
