/*
 * Feeds two muzzles from one shooting clip. The idle clip's last frame decides whether to shoot,
 * and the volley runs to its end before the next look, even if the target has gone.
 */
#include "plants/SplitPea.h"

#include "core/GameConf.h"
#include "core/MapManager.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(SplitPea)

void SplitPea::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
        if (IsLast(clip) && currGrid()) CheckAttack();
    } else if (seq == "shoot") {
        if (frame == kFrontFrame) CreateFrontPea();
        for (int f : kBackFrames)
            if (frame == f) CreateBackPea();
        if (IsLast(clip)) {
            // The idle rate has to be restored here, scaled by speedRate so that a changed plant
            // speed carries over.
            SetRateDirect(kIdleSpeed * speedRate);
            clip.SetSequence("idel");
        }
    }
}

void SplitPea::CheckAttack() {
    if (isSleeping || !currGrid()) return;
    const eng::Vec2 pos = transform()->position();
    const int line = Line();
    bool found = false;
    if (const ZombieManager* zm = ZombieManager::Instance())
        found = zm->GetZombieByLineMinDisNoDir(line, pos, isHypno, true) != nullptr;
    // Plants are searched just when no zombie was found, once per facing, since this lookup covers
    // one direction at a time.
    if (const MapManager* maps = MapManager::Instance(); !found && maps)
        found = maps->GetMinDisPlant(pos, line, isFacingLeft, !isHypno) ||
                maps->GetMinDisPlant(pos, line, !isFacingLeft, !isHypno);
    SetShoot(found);
}

void SplitPea::CreateBackPea() {
    if (!currGrid()) return;
    ThrowAudio();
    // Negating the forward x sends the pea backwards whichever way the plant faces.
    LaunchPea(GameConf::Get().Pea, backOffset, {-Forward().x, 0.0f}, Line());
}
