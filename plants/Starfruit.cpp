/*
 * Runs an attack loop on clip frames: a report sets NeedShoot, the next idle frame event switches
 * to "shoot", and that clip's last frame clears the flag and returns to idle. Pattern holds the
 * geometry, which CreateStar turns into five pooled stars.
 */
#include "plants/Starfruit.h"

#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "plants/PlantRegistry.h"
#include "plants/Star.h"

LAWN_REGISTER_PLANT(Starfruit)

void Starfruit::Pattern(bool turned, bool facingLeft, int line, Shot out[5]) {
    // Facing right f is 1, so the back star flies along (-1, 0) and the diagonals along (1.5, 1)
    // and (1.5, -1).
    const float f = facingLeft ? -1.0f : 1.0f;
    out[0] = {{0.0f, 1.0f}, -1};
    out[1] = {{0.0f, -1.0f}, -1};
    if (!turned) {
        out[2] = {{-f, 0.0f}, line};
        out[3] = {{1.5f * f, 1.0f}, -1};
        out[4] = {{1.5f * f, -1.0f}, -1};
    } else {
        out[2] = {{f, 0.0f}, line};
        out[3] = {{-1.5f * f, 1.0f}, -1};
        out[4] = {{-1.5f * f, -1.0f}, -1};
    }
}

void Starfruit::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
        if (NeedShoot) {
            clip.SetSequence("shoot");
            // Leaving here keeps a probe from going out on the frame that starts the shot.
            return;
        }
        if (frame == kProbeFrame) CreateStar(true);
    } else if (seq == "shoot") {
        if (frame == kShootFrame) CreateStar(false);
        // Reports that came in during the shot are dropped here, so the next shot needs a new one.
        if (frame == clip.frameCount() - 1) {
            NeedShoot = false;
            clip.SetSequence("idel");
        }
    }
}

void Starfruit::CreateStar(bool isCheck) {
    const Grid* grid = currGrid();
    if (!grid || isSleeping) return;
    Shot shots[5];
    Pattern(false, isFacingLeft, grid->Point.y, shots);
    const eng::Vec2 pos = transform()->position();
    for (const Shot& s : shots) {
        eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().Star);
        Star* star = obj ? obj->GetComponent<Star>() : nullptr;
        if (!star) continue;
        star->Init(attackValue(), pos, s.line, s.dir, this, isCheck, isHypno);
        star->transform()->SetParent(nullptr, true);
    }
}
