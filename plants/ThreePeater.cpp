/*
 * Frame events drive a cycle of looking and firing that shares the flag isAttack. CheckAttack runs
 * at frame 0, sets the flag when a lane offers a target and picks the matching sequence. CreatePea
 * fires the volley at its frame of "shoot" and clears the flag, so the next frame 0 needs a fresh
 * target to keep shooting.
 */
#include "plants/ThreePeater.h"

#include "core/GameConf.h"
#include "core/MapManager.h"
#include "engine/scene/GameObject.h"
#include "plants/Pea.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(ThreePeater)

void ThreePeater::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (frame == 0) CheckAttack();
    if (seq == "shoot" && frame == kShootFrame3) CreatePea();
    if (seq == "idel" && frame == closeEyeFrame) StartCloseEyes();
}

void ThreePeater::CheckAttack() {
    if (!currGrid() || isSleeping) return;
    const eng::Vec2 pos = transform()->position();
    const int line = Line();
    const ZombieManager* zm = ZombieManager::Instance();
    const MapManager* maps = MapManager::Instance();
    // Lane numbers grow downward: lane + 1 is the lane below.
    const auto zombieAt = [&](int l) {
        return zm && zm->GetZombieByLineMinDistance(l, pos, isFacingLeft, isHypno, true);
    };
    // The side flag is inverted here but not for zombies: the plant query is given the side to
    // look for, the zombie query the plant's own side.
    const auto plantAt = [&](int l) { return maps && maps->GetMinDisPlant(pos, l, isFacingLeft, !isHypno); };
    const std::function<bool()> queries[] = {
        [&] { return zombieAt(line + 1); }, [&] { return zombieAt(line); },
        [&] { return zombieAt(line - 1); }, [&] { return plantAt(line); },
        [&] { return plantAt(line + 1); },  [&] { return plantAt(line - 1); }};
    bool first = true;
    for (const auto& q : queries) {
        // The first query runs even if isAttack is already set; after that the loop stops as soon
        // as the flag is true. Nothing here clears it, so a volley still due is not cancelled when
        // its target vanishes.
        if (!first && isAttack) break;
        first = false;
        if (q()) isAttack = true;
    }
    if (eng::ClipPlayer* body = clipController.Get()) {
        const char* seq = isAttack ? "shoot" : "idel";
        if (body->sequenceName() != seq) body->SetSequence(seq);
    }
}

void ThreePeater::CreatePea() {
    if (!currGrid()) return;
    ThrowAudio();
    const int line = Line();
    const TemplateRef& tmpl = GameConf::Get().Pea;
    struct Shot {
        eng::Vec2 offset;
        int line;
        float glide;
    };
    // The middle pea flies straight. The outer two are given their destination lanes at launch
    // although they start close to the shooter, and the glide carries them over: positive is up,
    // towards line - 1, and negative is down, towards line + 1.
    const Shot shots[] = {{{0.25f, 0.45f}, line - 1, kUpGlide},
                          {{0.35f, 0.2f}, line, 0.0f},
                          {{0.8f, -0.12f}, line + 1, kDownGlide}};
    for (const Shot& s : shots) {
        eng::GameObject* obj = LaunchPea(tmpl, s.offset, Forward(), s.line);
        // If LaunchPea gives no object, that glide is skipped and the rest of the volley still
        // goes out.
        if (Pea* pea = obj ? obj->GetComponent<Pea>() : nullptr; pea && s.glide != 0.0f)
            pea->StartVerticalMove(s.glide);
    }
    isAttack = false;
}
