/*
 * Drops one piece of equipment from a zombie, using the shared steps of DropEF. StartDrop
 * snapshots the first listed part and CreateInit positions the effect and its single copy. Update
 * then moves the root and turns the copy until its alpha reaches zero and the effect is parked.
 */
#include "zombies/EquipDropEF.h"

#include "core/GameConf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

void EquipDropEF::CreateInit(int sort, Grid* grid, const DropPiece* equipRE, eng::Vec2 scale,
                             bool FacingLeft) {
    timer = 0.0f;
    Begin(grid, 1.5f, 3.0f, FacingLeft);
    // The zombie's scale goes on the root and must precede CopyPiece, which sets the piece's own
    // scale on the copy, so the two combine.
    transform()->SetLocalScale(scale);
    if (equipRE) transform()->SetPosition(equipRE->position);
    transform()->SetZ(0.0f);
    if (EquipRE) {
        CopyPiece(*EquipRE, equipRE, sort + 1);
        // The copy turns about its own place, which is the effect's.
        EquipRE->transform()->SetLocalPosition({0.0f, 0.0f});
    }
}

void EquipDropEF::Update() {
    if (!live()) return;
    // Without a cell (none given, or retired with its yard) there is nowhere to fall.
    if (!GoalGrid || !EquipRE) {
        Park(GameConf::Get().EquipDropEF);
        return;
    }
    const float dt = eng::Time::deltaTime();
    if (DirctDisappear) {
        // Over open water the alpha drops at 4 per second, and the code goes on to the fall unless
        // nothing is left.
        if (Fade(*EquipRE, 4.0f * dt) <= 0.0f) {
            Park(GameConf::Get().EquipDropEF);
            return;
        }
    } else if (transform()->position().y <= GroundY(0.2f)) {
        // After landing the fade takes half a second from full alpha, and the return holds the
        // piece still, without drift or spin.
        if (Fade(*EquipRE, 2.0f * dt) <= 0.0f) Park(GameConf::Get().EquipDropEF);
        return;
    }
    timer += dt;
    // Speed grows by 15 per second: steps of 0.1 s drop the piece by 0.15, then 0.3.
    transform()->SetPosition(transform()->position() + eng::Vec2{HorizontalSpeed * dt, -15.0f * timer * dt});
    if (dt > 0.0f) EquipRE->transform()->Rotate(-RotationSpeed);
}

void EquipDropEF::StartDrop(const ZombieDropInfo& info) {
    DropPiece piece;
    // Without a listed picture an empty sprite is passed, which makes FromPart keep the one shown.
    // If no piece can be read, the effect still runs with a hidden copy.
    const bool has =
        !info.parts.empty() &&
        DropPiece::FromPart(info.parts[0], info.pictures.empty() ? eng::Sprite{} : info.pictures[0], piece);
    CreateInit(info.sortOrder, info.grid.Get(), has ? &piece : nullptr, info.scale, info.isFacingLeft);
}

void EquipDropEF::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<EquipDropEF>("EquipDropEF").Field("EquipRE", &EquipDropEF::EquipRE);
}
