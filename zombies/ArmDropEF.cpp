/*
 * Builds a falling forearm from a zombie's drop info and animates it until it goes back to the
 * pool. StartDrop extracts up to two pieces and passes them to CreateInit, which resets the clock,
 * picks the random motion and lays out the copies. Update then reads that state each frame, moving
 * the root while the Rotation child spins, and parks the effect once the forearm copy has faded
 * out.
 */
#include "zombies/ArmDropEF.h"

#include "core/GameConf.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

void ArmDropEF::CreateInit(int sort, Grid* grid, const DropPiece* midArmRE, const DropPiece* lowArmRE,
                           eng::Vec2 scale, bool FacingLeft) {
    timer = 0.0f;
    if (Rotation) Rotation->SetLocalRotation(0.0f);
    Begin(grid, 0.5f, 1.0f, FacingLeft);
    // The copies get world positions in CopyPiece, so their parents' turn, scale and place must be
    // settled first; changing a parent afterwards would carry the copies away from where the
    // zombie showed them.
    if (Rotation) Rotation->SetLocalScale(scale);
    if (const DropPiece* at = lowArmRE ? lowArmRE : midArmRE) transform()->SetPosition(at->position);
    transform()->SetZ(0.0f);
    if (MidArmRE) CopyPiece(*MidArmRE, midArmRE, sort + 3);
    if (LowArmRE) CopyPiece(*LowArmRE, lowArmRE, sort + 2);
}

void ArmDropEF::Update() {
    if (!live()) return;
    // Without a cell (none given, or retired with its yard) there is nowhere to fall.
    if (!GoalGrid || !MidArmRE) {
        Park(GameConf::Get().ArmDropEF);
        return;
    }
    const float dt = eng::Time::deltaTime();
    auto followMid = [this] {
        if (!LowArmRE) return;
        // The hand takes the forearm's whole colour, tint included, so the two vanish together and
        // only one alpha needs testing.
        eng::Color c = MidArmRE->color();
        LowArmRE->SetColor(c);
    };
    if (DirctDisappear) {
        // At 4 per second a full alpha lasts a quarter of a second. There is no return while some
        // alpha is left, so the fall below still runs.
        const float left = Fade(*MidArmRE, 4.0f * dt);
        followMid();
        if (left <= 0.0f) {
            Park(GameConf::Get().ArmDropEF);
            return;
        }
    } else if (transform()->position().y <= GroundY(0.4f)) {
        const float left = Fade(*MidArmRE, 2.0f * dt);
        followMid();
        if (left <= 0.0f) Park(GameConf::Get().ArmDropEF);
        return;
    }
    // The fall speed is 10 times the elapsed time: with steps of 0.1 s the piece drops 0.1 in the
    // first step and 0.2 in the second.
    timer += dt;
    transform()->SetPosition(transform()->position() + eng::Vec2{HorizontalSpeed * dt, -10.0f * timer * dt});
    if (Rotation && dt > 0.0f) Rotation->Rotate(-RotationSpeed);
}

void ArmDropEF::StartDrop(const ZombieDropInfo& info) {
    auto picture = [&info](size_t i) { return i < info.pictures.size() ? info.pictures[i] : eng::Sprite{}; };
    DropPiece mid, low;
    const bool hasMid = info.parts.size() > 0 && DropPiece::FromPart(info.parts[0], picture(0), mid);
    const bool hasLow = info.parts.size() > 1 && DropPiece::FromPart(info.parts[1], picture(1), low);
    CreateInit(info.sortOrder, info.grid.Get(), hasMid ? &mid : nullptr, hasLow ? &low : nullptr, info.scale,
               info.isFacingLeft);
}

void ArmDropEF::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<ArmDropEF>("ArmDropEF")
        .Field("Rotation", &ArmDropEF::Rotation)
        .Field("MidArmRE", &ArmDropEF::MidArmRE)
        .Field("LowArmRE", &ArmDropEF::LowArmRE);
}
