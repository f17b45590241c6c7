/*
 * Raises a gravestone out of its cell and later takes it away. CreateInit places the mask, dirt
 * and picture, picks a look and starts MoveUp, which lifts the picture alone and then turns the
 * dirt and mask off. DestoryThis tells the cell before it destroys the object.
 */
#include "board/GraveStone.h"

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/Grid.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"

void GraveStone::CreateInit(Grid* cell) {
    grid = cell;
    // Without a cell nothing is placed and no rise starts.
    if (!cell) return;
    const eng::Vec2 at = cell->Position;
    const int band = cell->Point.y * 200;
    if (eng::SpriteMask* m = mask.Get()) {
        m->SetEnabled(true);
        // Each lane has a band of 200 sorting orders. In lane 2 the stone draws at 500, the mask
        // covers 499 to 500, and the dirt at 501 stays in front, outside the mask.
        m->SetRange(band + 99, band + 100);
    }
    // The stone itself is placed before its picture: the picture is a child, so moving the parent
    // later would carry it away from its start depth.
    transform()->SetPosition(at);
    transform()->SetZ(0.0f);
    if (eng::ParticleSystem* dirt = DirtPs.Get()) {
        eng::GameObject* obj = dirt->gameObject();
        obj->SetActive(true);
        obj->transform()->SetLocalScale({1.0f, 1.0f});
        obj->transform()->SetPosition({at.x, at.y - 0.7f});
        if (auto* group = obj->GetComponent<eng::SortingGroup>()) group->SetSortingOrder(band + 101);
        dirt->Restart();
    }
    if (eng::SpriteRenderer* r = REnderer.Get()) {
        r->transform()->SetPosition({at.x, at.y - kStartDepth});
        r->SetSortingOrder(band + 100);
    }
    if (!StoneSprites.empty()) ShowType(world().random().Range(0, static_cast<int>(StoneSprites.size())));
    if (AudioManager* am = AudioManager::Instance()) am->PlayEFAudio(AudioConf::Get().DirtRise, at.x, at.y);
    // The picture climbs from 1.5 to 0.1 below the cell's centre, 1.4 units at speed 5, so about
    // 0.28 s.
    StartRoutine(MoveUp(at.y - kRestDepth));
}

void GraveStone::ShowType(int type) {
    // The index is stored even when no sprite matches it; the picture then stays unchanged.
    TypeId = type;
    if (type < 0 || type >= static_cast<int>(StoneSprites.size())) return;
    if (eng::SpriteRenderer* r = REnderer.Get()) r->SetSprite(StoneSprites[static_cast<size_t>(type)]);
}

void GraveStone::ClientSynType(int type) { ShowType(type); }

eng::Routine GraveStone::MoveUp(float Y) {
    rising_ = true;
    for (;;) {
        eng::SpriteRenderer* r = REnderer.Get();
        if (!r || r->transform()->position().y >= Y) break;
        float dt = co_await eng::Wait(0.02f);
        // The reference is read again because the picture may have gone during the wait; the loop
        // then ends at its next check.
        if (eng::SpriteRenderer* again = REnderer.Get())
            again->transform()->Translate({0.0f, kRiseSpeed * dt});
    }
    if (eng::ParticleSystem* dirt = DirtPs.Get()) dirt->gameObject()->SetActive(false);
    if (eng::SpriteMask* m = mask.Get()) m->SetEnabled(false);
    rising_ = false;
}

void GraveStone::DestoryThis() {
    if (eng::ParticleSystem* dirt = DirtPs.Get()) {
        dirt->transform()->SetParent(transform());
        dirt->gameObject()->SetActive(false);
    }
    if (Grid* cell = grid.Get()) cell->GraveStoneGone(this);
    world().Destroy(gameObject());
}

void GraveStone::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<GraveStone>("GraveStone")
        .Field("REnderer", &GraveStone::REnderer)
        .Field("DirtPs", &GraveStone::DirtPs)
        .Field("StoneSprites", &GraveStone::StoneSprites)
        .Field("mask", &GraveStone::mask)
        .Field("TypeId", &GraveStone::TypeId);
}
