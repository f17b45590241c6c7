/*
 * Turns a planted bomb into a blast through its clips: "idel" passes to "attack" almost at once,
 * and the end of "attack" kills the plant with its deathrattle, which calls Boom. The sleep and
 * wake hooks only change the face textures. Boom does the effect, the sound, the damage and the
 * camera shake from one stored position.
 */
#include "plants/Cherry.h"

#include "core/AudioConf.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "plants/Blasts.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Cherry)

// --- the cherry bomb ---------------------------------------------------------------------------

void Cherry::OnInitForAll() {
    needFlatDead = false;
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_SpecialTex", eye1);
}

void Cherry::GoAwakeSpecial() {
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_SpecialTex", eye1);
}

void Cherry::GoSleepSpecial() {
    if (eng::Renderer* r = REnderer.Get()) {
        r->SetTexture("_EyeTex", eng::Sprite{"", {0, 0}, {0.5f, 0.5f}});
        r->SetTexture("_SpecialTex", eye2);
    }
}

void Cherry::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "idel") {
        // A sleeping bomb, or one without a cell, stays in "idel"; the test is made again each
        // time frame 1 comes round, so it starts swelling after waking.
        if (frame == 1 && currGrid() && !isSleeping) clip.SetSequence("attack");
        IdleBlink(clip);
    } else if (seq == "attack") {
        if (frame == 1) Blasts::PlayAt(AudioConf::Get().reverse_explosion, transform()->position());
        // Boom is not called directly here: the deathrattle brings it about, and a second call
        // would deal the damage twice.
        if (frame == clip.frameCount() - 1) Dead({.synClient = true, .deadRattle = true});
    }
}

void Cherry::Boom() {
    const eng::Vec2 at = transform()->position();
    // Without an effect object only the picture is missing; the sound, the damage and the shake
    // still follow.
    if (eng::GameObject* fx = Blasts::EffectAt(GameConf::Get().CherryParticle, at, 1.5f))
        if (auto* g = fx->GetComponent<eng::SortingGroup>()) g->SetSortingOrder(GetBulletSortOrder(1));
    Blasts::PlayAt(AudioConf::Get().CherryBoom, at);
    Blasts::Blast(*this, kRadius, attackValue());
    if (CameraControl* cam = CameraControl::Instance()) cam->ShakeCamera(at);
}
