/*
 * Animates a fallen head as a small state machine driven by height, vertical speed and JumpNum.
 * StartDrop turns the zombie's parts into pieces, CreateInit copies them into renderers under the
 * spinning child and sets the launch values, and Update then flies, bounces and fades them until
 * the effect is parked. The root carries the movement and the child the spin, so turning the head
 * never bends its path.
 */
#include "zombies/HeadDropEF.h"

#include "core/GameConf.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

void HeadDropEF::CreateInit(int sort, Grid* grid, const DropPiece* headRe,
                            const std::vector<DropPiece>& sprites, eng::Vec2 scale, bool FacingLeft) {
    if (!Rotation) {
        // A template without its spinning child still gets one, so the copies have a parent.
        eng::GameObject* child = world().CreateObject("Rotation", transform());
        Rotation = child->transform();
    }
    // The object is reused, so the angle left by the previous fall is cleared first.
    Rotation->SetLocalRotation(0.0f);
    Begin(grid, 0.5f, 1.0f, FacingLeft);
    Rotation->SetLocalScale(scale);
    if (headRe) transform()->SetPosition(headRe->position);
    transform()->SetZ(0.0f);

    auto* group = Rotation->gameObject()->GetComponent<eng::SortingGroup>();
    if (!group) group = Rotation->gameObject()->AddComponent<eng::SortingGroup>();
    group->SetSortingLayer(eng::kLayerDefault);  // the lane bands of plants and zombies
    group->SetSortingOrder(sort + 1);

    // Renderers are added but not removed. After a head of three pieces, one of two pieces still
    // has three copies, and the loop below passes the third a null piece with order 0.
    while (renderers.size() < sprites.size()) {
        eng::GameObject* head = world().CreateObject("Head", Rotation.Get());
        auto* r = head->AddComponent<eng::SpriteRenderer>();
        r->SetSortingLayer(eng::kLayerMain);
        renderers.emplace_back(r);
    }
    for (size_t i = 0; i < renderers.size(); ++i) {
        eng::SpriteRenderer* copy = renderers[i].Get();
        if (!copy) continue;
        const DropPiece* piece = i < sprites.size() ? &sprites[i] : nullptr;
        CopyPiece(*copy, piece, piece ? piece->order : 0);
    }
    NormalUpSpeed = world().random().Range(2.0f, 3.0f);
    JumpNum = world().random().Range(0, 2) == 0 ? 2 : 3;
}

// The first copy stands for all of them when deciding whether the fade is over. With no copies, or
// a lost first one, the result is 0 and the caller parks the effect at once.
float HeadDropEF::FadeAll(float amount) {
    float first = 0.0f;
    for (int i = 0; i < static_cast<int>(renderers.size()); ++i) {
        eng::SpriteRenderer* copy = renderers[static_cast<size_t>(i)].Get();
        if (!copy) continue;
        const float left = Fade(*copy, amount);
        if (i == 0) first = left;
    }
    return first;
}

void HeadDropEF::Update() {
    if (!live()) return;
    // Without a cell (none given, or retired with its yard) there is nowhere to fall.
    if (!GoalGrid || !Rotation) {
        Park(GameConf::Get().HeadDropEF);
        return;
    }
    const float dt = eng::Time::deltaTime();
    const float ground = GroundY(0.4f);
    auto fly = [&](bool spin) {
        NormalUpSpeed -= 10.0f * dt;
        transform()->SetPosition(transform()->position() +
                                 eng::Vec2{HorizontalSpeed * dt, NormalUpSpeed * dt});
        // The turn is a fixed step per frame without dt in it, so a paused frame has to be
        // excluded here or the head would spin in place.
        if (spin && dt > 0.0f) Rotation->Rotate(-RotationSpeed);
    };
    // Tested before the ground height, so a head that is to vanish keeps falling past the ground
    // line, fading at twice the rate used for one at rest.
    if (DirctDisappear) {
        if (FadeAll(4.0f * dt) <= 0.0f) {
            Park(GameConf::Get().HeadDropEF);
            return;
        }
        fly(true);
        return;
    }
    if (transform()->position().y > ground) {
        fly(true);
        return;
    }
    if (JumpNum <= 0) {
        if (FadeAll(2.0f * dt) <= 0.0f) Park(GameConf::Get().HeadDropEF);
        return;
    }
    if (NormalUpSpeed > 0.0f) {
        fly(false);  // still climbing out of the bounce
        return;
    }
    // The count is lowered first and then sets the rebound. Starting from 3, the landings give
    // speeds of 3.0, 1.5 and 0; with the count at 0 the next frame starts the fade on the ground.
    JumpNum -= 1;
    NormalUpSpeed = static_cast<float>(JumpNum) * 1.5f;
}

void HeadDropEF::StartDrop(const ZombieDropInfo& info) {
    // There may be fewer pictures than parts; the missing ones become empty sprites.
    auto picture = [&info](size_t i) { return i < info.pictures.size() ? info.pictures[i] : eng::Sprite{}; };
    // The head comes first and is a head piece itself.
    std::vector<DropPiece> pieces;
    for (size_t i = 0; i < info.parts.size(); ++i) {
        DropPiece p;
        if (DropPiece::FromPart(info.parts[i], picture(i), p)) pieces.push_back(p);
    }
    DropPiece head;
    // The first part is converted again to serve as the starting position. If that fails,
    // CreateInit gets null and does not move the effect to a head.
    const bool has = !info.parts.empty() && DropPiece::FromPart(info.parts[0], picture(0), head);
    CreateInit(info.sortOrder, info.grid.Get(), has ? &head : nullptr, pieces, info.scale, info.isFacingLeft);
}

void HeadDropEF::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<HeadDropEF>("HeadDropEF").Field("Rotation", &HeadDropEF::Rotation);
}
