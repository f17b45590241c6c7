/*
 * Plays a burn-out animation at a dead zombie's place and recycles the object afterwards.
 * InitCharred is the entry for each use: it places and mirrors the corpse, picks the clip through
 * ClipFor and hooks the clip player's frame signal. The hook only raises parkDue_; LateUpdate does
 * the return to the pool, and live_ ensures that it happens once per use.
 */
#include "zombies/CharredZombie.h"

#include "board/MapBase.h"
#include "core/GameConf.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

eng::ClipPlayer* CharredZombie::ClipController() {
    if (!clip_) {
        // Inactive children are searched as well, and a player is added when none exists, so
        // InitCharred can use the result without a null check.
        auto* p = gameObject()->GetComponentInChildren<eng::ClipPlayer>(true);
        if (!p) p = gameObject()->AddComponent<eng::ClipPlayer>();
        clip_ = p;
    }
    return clip_.Get();
}

const std::string& CharredZombie::ClipFor(int type) const {
    const std::string* name = &Normal;
    switch (type) {
        case kCatapult:
            name = &Catpult;
            break;
        case kDigger:
            name = &Digger;
            break;
        case kGargantuar:
        case kSwampGargantuar:
            name = &Gargantuar;
            break;
        case kImp:
            name = &Imp;
            break;
        case kGlissor:
            name = &Glissor;
            break;
        default:
            break;
    }
    // A kind whose name is empty falls back too: with the defaults, kCatapult selects Catpult,
    // finds it empty and yields "CharredZombie".
    return name->empty() ? Normal : *name;
}

void CharredZombie::InitCharred(int type, eng::Vec2 pos, eng::Vec2 offset, int sort, bool isLeft) {
    if (MapManager* mm = MapManager::Instance())
        if (MapBase* yard = mm->GetCurrMap(pos)) transform()->SetParent(yard->transform(), true);
    eng::Vec2 s = transform()->localScale();
    // The sign is stripped first because a reused corpse may still be mirrored. For a right-facing
    // zombie a scale of -1 becomes 1 and then -1 again, and an offset of 0.3 becomes -0.3.
    s.x = s.x < 0.0f ? -s.x : s.x;
    if (!isLeft) {
        s.x = -s.x;
        offset.x = -offset.x;
    }
    transform()->SetLocalScale(s);

    eng::ClipPlayer* player = ClipController();
    // The hook belongs to this life of the corpse: a pool round trip ended the last one.
    player->onFrameChanged.Remove(frameListener_);
    // The id is kept so that the next use can remove this listener before adding another;
    // otherwise the hooks would pile up with each reuse.
    frameListener_ = player->onFrameChanged.Add(this, [this](eng::ClipPlayer& c) { FrameChangeEvent(c); });

    transform()->SetPosition(pos + offset);
    transform()->SetZ(0.0f);
    player->SetSortingOrder(sort);
    player->SetClip(ClipFor(type));
    // The swamp picture is applied only if the giant's clip is configured, because ClipFor
    // otherwise chose the basic clip. The other branch clears a picture left from an earlier use.
    if (type == kSwampGargantuar && !Gargantuar.empty())
        player->SetNewSprite(Swampgar);
    else
        player->ClearNewSprite();
    player->SetTexture("_EyeTex", eng::Sprite{});
    player->SetLoop(false);
    player->SetPlayRate(1.0f);
    player->Restart();
    live_ = true;
    // A clip that failed to load (logged by the loader) has no frames and would never end.
    parkDue_ = player->frameCount() == 0;
}

void CharredZombie::FrameChangeEvent(eng::ClipPlayer& clip) {
    // Frames count from zero, so a clip of 12 frames ends at index 11. Only a flag is set, which
    // keeps the object from being pooled in the middle of its player's own notification.
    if (live_ && clip.frameCount() == clip.currentFrame() + 1) parkDue_ = true;
}

void CharredZombie::LateUpdate() {
    if (!parkDue_) return;
    parkDue_ = false;
    if (!live_) return;
    live_ = false;
    PoolManager::Instance().PushObj(GameConf::Get().CharredZombie, gameObject());
}

void CharredZombie::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<CharredZombie>("CharredZombie")
        .Field("Normal", &CharredZombie::Normal)
        .Field("Catpult", &CharredZombie::Catpult)
        .Field("Digger", &CharredZombie::Digger)
        .Field("Gargantuar", &CharredZombie::Gargantuar)
        .Field("Imp", &CharredZombie::Imp)
        .Field("Glissor", &CharredZombie::Glissor)
        .Field("Swampgar", &CharredZombie::Swampgar);
}
