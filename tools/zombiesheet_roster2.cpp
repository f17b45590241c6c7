// Contact sheet of the zombie kinds from the bungee jumper to the ghost, drawn from their own
// templates in their idle poses (or the pose their code starts them in) at the size of the
// reference screen: the sub-kinds dressed through their texture slots as their code will dress
// them, with the cord, target, spotlight, tunnel, ladder, blast and basketball beside them.
//   zombiesheet_roster2 [out.png] [seconds-played]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/GameRoot.h"
#include "tools/SheetKit.h"
#include "tools/ShootWorld.h"

namespace {
using sheet::Label;
using sheet::Sprite;
const std::string kNone = "art/zombies/shared/None.svg";
using Look = std::map<std::string, std::string>;  // texture slot -> picture ("" hides the part)

// Puts one template into the world, dresses the clip player on its child named Animation, then
// starts the pose. An unknown template is reported on stderr and gives null, so the sheet carries
// on without that figure, and callers that use the result test it first. The look and state are
// dropped without a message when there is no such child.
eng::GameObject* Figure(eng::World& world, const std::string& tmpl, eng::Vec2 feet, const Look& look = {},
                        const std::string& state = "", float at = 0.3f) {
    const eng::Template* t = world.templates().Find(tmpl);
    if (!t) {
        std::fprintf(stderr, "no template %s\n", tmpl.c_str());
        return nullptr;
    }
    eng::GameObject* o = world.Instantiate(*t);
    o->transform()->SetPosition(feet);
    if (eng::GameObject* anim = o->FindChild("Animation")) {
        if (auto* clip = anim->GetComponent<eng::ClipPlayer>()) {
            // Only the slots named in the look are changed; the others keep the pictures the
            // template gave them.
            for (const auto& [slot, pic] : look)
                clip->SetTexture(slot, {pic.empty() ? kNone : pic, {0, 0}, {0.5f, 0.5f}});
            // A figure with an animator gets its pose through Play below, so the sequence is set
            // directly only when there is none. An unknown state then leaves the clip on the
            // sequence it already had.
            if (!state.empty() && !anim->GetComponent<eng::Animator>() && clip->HasSequence(state))
                clip->SetSequence(state);
        }
        if (auto* animator = anim->GetComponent<eng::Animator>())
            if (!state.empty()) animator->Play(state, at);
    }
    return o;
}

// Art("SwampZombie", "cone1") gives "art/zombies/SwampZombie/cone1.svg".
std::string Art(const std::string& kind, const std::string& file) {
    return "art/zombies/" + kind + "/" + file + ".svg";
}
}  // namespace

int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "zombies-roster2.png";
    // Text that is not a number reads as 0, and with 0 or less the stepping loop at the end does
    // not run, so the figures are drawn as they were set up.
    float seconds = argc > 2 ? static_cast<float>(std::atof(argv[2])) : 0.4f;
    eng::World world;
    world.MakeCurrent();
    RegisterGame(world);
    // The size is half the view's height: 12 units over 1080 pixels makes 90 pixels to a unit, and
    // 1920 pixels are then 21.33 units wide, which is where W and H come from.
    world.CreateObject("Main Camera")->AddComponent<eng::Camera>()->SetOrthographicSize(6.0f);
    const float W = 21.33f, H = 12.0f;
    // Order -200 keeps the backdrop behind the caption bars at -100.
    Sprite(world, "art/ui/ListBox.svg", {0, 0}, {0.5f, 0.5f}, -200, {W - 0.1f, H - 0.1f});
    // Three rows of ground lines; each figure stands on its row with a caption bar below.
    const float rows[] = {2.5f, -1.3f, -5.45f};
    // The bar is 0.4 high and centred 0.22 below the ground line, so its top edge lies 0.02 under
    // the line and stays clear of the feet. Taking 0.06 off the width leaves a gap between
    // neighbours.
    auto caption = [&](float x, float y, float w, const std::string& text) {
        Sprite(world, "art/ui/ListRow.svg", {x, y - 0.22f}, {0.5f, 0.5f}, -100, {w - 0.06f, 0.4f},
               {0.45f, 0.75f, 0.35f});
        Label(world, text, {x, y - 0.26f});
    };
    struct Tile {
        float w;
        std::string label;
    };
    // Lays a row out from left to right, centred on x = 0, and returns the feet in the order of
    // the tiles, so r1[3] belongs to the fourth label; adding or moving a tile shifts the indices
    // used below. The first row's widths add up to 20.6, so it starts at -10.3 and its first feet
    // stand at -9.15. A row has to stay within 21.33 units, and the third already takes 21.3.
    auto place = [&](int row, const std::vector<Tile>& tiles) {
        float total = 0;
        for (const Tile& t : tiles) total += t.w;
        float x = -total / 2;
        std::vector<eng::Vec2> feet;
        for (const Tile& t : tiles) {
            caption(x + t.w / 2, rows[row], t.w, t.label);
            feet.push_back({x + t.w / 2 + 0.15f, rows[row] + 0.05f});
            x += t.w;
        }
        return feet;
    };

    // Row 1: the yard acrobats.
    auto r1 = place(0, {{2.0f, "bungee"},
                        {2.2f, "dance king"},
                        {1.6f, "dancer"},
                        {1.7f, "digger"},
                        {1.7f, "tunnelling"},
                        {1.8f, "pogo"},
                        {1.7f, "balloon"},
                        {2.0f, "jack-in-the-box"},
                        {2.2f, "blast"},
                        {1.9f, "ladder"},
                        {1.8f, "ladder left"}});
    // Lifted off the ground line so that it hangs above the target drawn on the same tile.
    if (eng::GameObject* b = Figure(world, "BungiZombie", r1[0] + eng::Vec2{0.0f, 0.45f}, {}, "hang"))
        (void)b;
    if (eng::GameObject* target = Figure(world, "BungeeTarget", r1[0] + eng::Vec2{-0.1f, 0.05f}))
        if (auto* s = target->GetComponent<eng::SpriteRenderer>()) s->SetSortingOrder(40);
    // The spotlight is a child object, switched on here so that it shows whatever state the
    // template leaves it in.
    if (eng::GameObject* king = Figure(world, "VortelZombie", r1[1], {}, "armraise", 0.5f))
        if (eng::GameObject* spot = king->FindChild("Spotlight")) spot->SetActive(true);
    Figure(world, "DancerZombie", r1[2], {}, "walk", 0.1f);
    Figure(world, "DiggerZombie", r1[3], {}, "walk", 0.2f);
    if (eng::GameObject* d = Figure(world, "DiggerZombie", r1[4], {}, "dig"))
        if (eng::GameObject* q = d->FindChild("QuestionMark")) q->SetActive(true);
    Figure(world, "PogoZombie", r1[5], {}, "pogo", 0.45f);
    Figure(world, "BalloonZombie", r1[6]);
    Figure(world, "JackboxZombie", r1[7], {}, "walk", 0.3f);
    Figure(world, "JackboxZombie", r1[8], {}, "open", 0.4f);
    // The blast shares its tile with the open box. Its systems are restarted after placing, so the
    // steps at the end carry them that many seconds into the burst, 0.4 by default.
    if (eng::GameObject* blast = Figure(world, "JackboxCloudParticle", r1[8] + eng::Vec2{-0.3f, 0.2f}))
        for (eng::ParticleSystem* ps : blast->GetComponentsInChildren<eng::ParticleSystem>()) {
            ps->SetSortingOrder(60);
            ps->Restart();
        }
    Figure(world, "LadderZombie", r1[9], {}, "walk1", 0.1f);
    Figure(world, "Ladder", r1[10] + eng::Vec2{0.35f, 0.0f});
    // The ladder stands beside this one as an object of its own, so the slot that would show it
    // being carried is emptied.
    Figure(world, "LadderZombie", r1[10] + eng::Vec2{0.25f, 0.0f}, {{"_DoorTex", ""}}, "walk2", 0.6f);

    // Row 2: the swamp walkers, the ghost, the crocodile, the catapult and the pool riders.
    const std::string sw = "SwampZombie";
    // _ConeTex is not in this list, so a swamp zombie keeps the template's picture there unless
    // its own look empties it, as the stool and pail kinds do.
    const Look bare = {{"_BucketTex", ""},   {"_DoorTex", ""}, {"_DoorArmTex", ""},
                       {"_DoorArmRTex", ""}, {"_FlagTex", ""}, {"_FlagArmTex", ""}};
    // Works on a copy of the bare look, and an entry in extra replaces the bare one: the pail's
    // _BucketTex goes from hidden to bucket1.
    auto dressed = [&](Look extra) {
        Look l = bare;
        for (const auto& [k, v] : extra) l[k] = v;
        return l;
    };
    auto r2 = place(1, {{1.45f, "swamp"},
                        {1.45f, "stool"},
                        {1.45f, "pail"},
                        {1.45f, "plank door"},
                        {1.45f, "swamp flag"},
                        {1.6f, "ghost"},
                        {2.4f, "crocodile"},
                        {2.8f, "catapult"},
                        {0.9f, "ball"},
                        {2.6f, "dolphin rider"},
                        {1.5f, "snorkel"}});
    Figure(world, sw, r2[0], dressed({}));
    // The stool's picture is named cone1 but goes into the bucket slot, and the cone slot is
    // emptied so that two pieces of headgear don't show at once.
    Figure(world, sw, r2[1], dressed({{"_ConeTex", ""}, {"_BucketTex", Art(sw, "cone1")}}), "idel2");
    Figure(world, sw, r2[2], dressed({{"_ConeTex", ""}, {"_BucketTex", Art(sw, "bucket1")}}));
    // The door brings its own pair of arms, so the five ordinary arm slots are emptied; otherwise
    // both sets would be drawn.
    Figure(world, sw, r2[3],
           dressed({{"_DoorTex", Art(sw, "door1")},
                    {"_DoorArmTex", Art(sw, "doorArm")},
                    {"_DoorArmRTex", Art(sw, "doorArmR")},
                    {"_Arm1Tex", ""},
                    {"_Arm2Tex", ""},
                    {"_Arm3Tex", ""},
                    {"_ArmR1Tex", ""},
                    {"_ArmR2Tex", ""}}),
           "idel2");
    // The flag replaces one arm only, so the _ArmR slots keep their pictures.
    Figure(world, sw, r2[4],
           dressed({{"_FlagTex", Art(sw, "flag")},
                    {"_FlagArmTex", Art(sw, "flagArm")},
                    {"_Arm1Tex", ""},
                    {"_Arm2Tex", ""},
                    {"_Arm3Tex", ""}}));
    // White leaves the picture's own colours alone, and the alpha of 0.6 makes the ghost
    // translucent.
    if (eng::GameObject* g = Figure(world, "GhostZombie", r2[5], {}, "walk"))
        if (auto* clip = g->FindChild("Animation")->GetComponent<eng::ClipPlayer>())
            clip->SetColor({1, 1, 1, 0.6f});
    Figure(world, "Crocodile", r2[6] + eng::Vec2{-0.1f, 0.0f}, {}, "walk", 0.2f);
    Figure(world, "CatapultZombie", r2[7] + eng::Vec2{-0.35f, 0.0f}, {{"_BucketTex", ""}});
    Figure(world, "Basketball", r2[8] + eng::Vec2{-0.15f, 0.5f});
    Figure(world, "DolphinriderZombie", r2[9] + eng::Vec2{0.0f, 0.1f}, {}, "run");
    Figure(world, "SnorkleZombie", r2[10]);

    // Row 3: the giants and what they carry.
    const std::string ga = "Gargantuar", sg = "SwampGargantuar";
    auto r3 = place(2, {{3.0f, "giant"},
                        {3.0f, "helmet"},
                        {3.0f, "red eye, helmet"},
                        {3.0f, "injured"},
                        {3.1f, "swamp giant"},
                        {3.1f, "blue eye"},
                        {3.1f, "no crocodile"}});
    Figure(world, ga, r3[0], {{"_HelmetTex", ""}});
    Figure(world, ga, r3[1], {{"_WeaponTex", Art(ga, "weapon2")}});
    Figure(world, ga, r3[2], {{"_HeadTex", Art(ga, "NormalRedHead")}, {"_WeaponTex", Art(ga, "weapon3")}});
    // This giant has already thrown its imp, so all four slots that draw the imp and its bag are
    // emptied, and the arm, head and body take their damaged pictures.
    Figure(world, ga, r3[3],
           {{"_HelmetTex", ""},
            {"_ImpTex", ""},
            {"_ImpArmTex", ""},
            {"_ImpBagTex", ""},
            {"_ImpStrapTex", ""},
            {"_Arm1Tex", Art(ga, "BungeeUpperArm")},
            {"_HeadTex", Art(ga, "BungeeHead")},
            {"_BodyTex", Art(ga, "Body2")}},
           "walk", 0.3f);
    Figure(world, sg, r3[4]);
    Figure(world, sg, r3[5], {{"_HeadTex", Art(sg, "NormalBlueHead")}, {"_WeaponTex", Art(sg, "weapon2")}});
    // The rope goes together with the crocodile it held, and the weapon and hat show their third
    // pictures.
    Figure(world, sg, r3[6],
           {{"_CrocTex", ""},
            {"_RopeTex", ""},
            {"_WeaponTex", Art(sg, "weapon3")},
            {"_HelmetTex", Art(sg, "hat3")}},
           "walk", 0.6f);

    // All figures share this world, so each pose moves on by the same time from its own starting
    // point. The default 0.4 seconds takes about 20 steps.
    for (float t = 0; t < seconds; t += 0.02f) world.Step(0.02f);
    return ShootWorld(world, 1920, 1080, out) ? 0 : 1;
}
