// Contact sheet of the zombie art: the nine basic sub-kinds dressed as their code dresses them
// (equipment and arm sets shown or hidden through the clip's texture slots), every wear stage,
// the arm stump and the disgusted head, the sequences of the shared clip, the burnt corpse, the
// hand that rises out of the ground, the status-effect overlays, and the further kinds.
//   zombiesheet [out.png] [pixels-per-unit] [seconds-played]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/base/AssetPath.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/World.h"
#include "tools/SheetKit.h"
#include "tools/ShootWorld.h"

namespace {
using sheet::Label;
using sheet::Sprite;
// Twelve columns of 2.1 units make the sheet 25.2 units wide.
constexpr int kColumns = 12;
constexpr float kTileW = 2.1f, kTileH = 2.6f;
const std::string kDir = "art/zombies/Zombie/";
// Giving a slot this picture is how a piece is hidden. Leaving the slot out of a Look does the
// opposite: the clip's own picture stays visible.
const std::string kNone = "art/zombies/shared/None.svg";

// Slot -> picture for one look; slots not named keep the part's own picture.
using Look = std::map<std::string, std::string>;

// Puts one figure into the world and returns its player for further changes. A sequence the clip
// lacks is skipped, leaving whatever SetClip selected. Order 10 places the figure in front of its
// shadow at 5; a caller can raise it, as the dizzy stars do with 21.
eng::ClipPlayer* Clip(eng::World& world, const std::string& clip, const std::string& seq, eng::Vec2 pos,
                      const Look& look = {}) {
    eng::GameObject* o = world.CreateObject(clip);
    o->transform()->SetPosition(pos);
    auto* p = o->AddComponent<eng::ClipPlayer>();
    p->SetClip(clip);
    if (!seq.empty() && p->HasSequence(seq)) p->SetSequence(seq);
    p->SetSortingOrder(10);
    for (const auto& [slot, pic] : look) p->SetTexture(slot, {pic, {0, 0}, {0.5f, 0.5f}});
    return p;
}

// The basic sub-kinds: which pieces they wear and which arm set they show.
Look SubKind(bool cone, bool bucket, bool door, bool flag) {
    // The clip starts with all its pieces showing, so a look is built by hiding what the sub-kind
    // does not wear. A plain zombie hides seven slots; with only the cone it hides six, and
    // _ConeTex stays out of the map.
    Look l;
    if (!cone) l["_ConeTex"] = kNone;
    if (!bucket) l["_BucketTex"] = kNone;
    if (!door) {
        for (const char* s : {"_DoorTex", "_DoorArmTex", "_DoorArmRTex"}) l[s] = kNone;
    } else {
        // The door comes with its own pair of arms, so both ordinary arms have to go, or the
        // figure would show two sets.
        for (const char* s : {"_Arm1Tex", "_Arm2Tex", "_Arm3Tex", "_ArmR1Tex", "_ArmR2Tex"}) l[s] = kNone;
    }
    if (!flag) {
        l["_FlagTex"] = kNone;
        l["_FlagArmTex"] = kNone;
    } else {
        // The flag arm replaces only one ordinary arm; the _ArmR slots stay visible, unlike with
        // the door.
        for (const char* s : {"_Arm1Tex", "_Arm2Tex", "_Arm3Tex"}) l[s] = kNone;
    }
    return l;
}
}  // namespace

// Each block below claims its tiles through next, so the order of the blocks is the layout of the
// sheet. Exits with 2 for bad arguments, 1 if the picture fails and 0 on success.
int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "zombies.png";
    int ppu = argc > 2 ? std::atoi(argv[2]) : 90;
    float time = argc > 3 ? static_cast<float>(std::atof(argv[3])) : 0.4f;
    // Text that is not a number becomes 0, which is refused as a scale but accepted as a time: the
    // clips are then drawn without being played on.
    if (ppu <= 0 || time < 0.0f) {
        std::fprintf(stderr, "usage: zombiesheet [out.png] [pixels-per-unit] [seconds-played]\n");
        return 2;
    }
    // Five rows hold 60 tiles and the blocks below use 51. next does not check for the end, so
    // rows must grow before a 61st tile is added, or it falls below the sheet.
    const int rows = 5;
    const float width = kColumns * kTileW, height = rows * kTileH;

    eng::World world;
    world.MakeCurrent();
    eng::GameObject* camObj = world.CreateObject("Main Camera");
    auto* cam = camObj->AddComponent<eng::Camera>();
    // The orthographic size is half the visible height: 13 / 2 + 0.3 = 6.8 units, which leaves a
    // margin of 0.3 above and below. The picture size at the end adds the same 0.6 in total, so
    // the two must change together.
    cam->SetOrthographicSize(height / 2.0f + 0.3f);
    Sprite(world, "art/ui/ListBox.svg", {0, 0}, {0.5f, 0.5f}, -200, {width + 0.4f, height + 0.4f});

    int tile = 0;
    // Takes the next free tile, from left to right and then down, draws its strip and caption and
    // returns the point for the figure's feet. y is the tile's lower edge. Tile 13 is column 1 of
    // row 1: x = -12.6 + 2.1 * 1.5 = -9.45 and y = 6.5 - 2.6 * 2 = 1.3, so its feet are at (-9.2,
    // 1.85).
    auto next = [&](const std::string& label) {
        int i = tile++;
        float x = -width / 2 + kTileW * (static_cast<float>(i % kColumns) + 0.5f);
        float y = height / 2 - kTileH * static_cast<float>(i / kColumns + 1);
        Sprite(world, "art/ui/ListRow.svg", {x, y + 0.3f}, {0.5f, 0.5f}, -100, {kTileW - 0.08f, 0.8f},
               {0.55f, 0.8f, 0.4f});
        Label(world, label, {x, y + 0.15f});
        return eng::Vec2{x + 0.25f, y + 0.55f};
    };
    auto shadowAt = [&](eng::Vec2 feet) { Sprite(world, kDir + "shadow.svg", feet, {0.5f, 0.5f}, 5); };

    struct Kind {
        const char* name;
        bool cone, bucket, door, flag;
    };
    const Kind kinds[] = {
        {"Normal", false, false, false, false},    {"Cone", true, false, false, false},
        {"Bucket", false, true, false, false},     {"Door", false, false, true, false},
        {"DoorAndCone", true, false, true, false}, {"DoorAndBucket", false, true, true, false},
        {"Flag", false, false, false, true},       {"FlagCone", true, false, false, true},
        {"FlagBucket", false, true, false, true}};
    for (const Kind& k : kinds) {
        eng::Vec2 feet = next(k.name);
        shadowAt(feet);
        Clip(world, "Zombie", "idel1", feet, SubKind(k.cone, k.bucket, k.door, k.flag));
    }
    // wear stages 2 and 3 of each piece, the lost arm and the disgusted, blinking face
    for (const char* piece : {"cone", "bucket", "door"}) {
        // Stage 1 is the clip's own picture, already shown by the sub-kinds above.
        for (int stage = 2; stage <= 3; ++stage) {
            eng::Vec2 feet = next(std::string(piece) + std::to_string(stage));
            shadowAt(feet);
            // Builds the slot name by raising the first letter: "cone" gives 'C' followed by
            // "one", hence _ConeTex. This needs piece names that start with a lower-case ASCII
            // letter.
            const std::string slot =
                std::string("_") + static_cast<char>(piece[0] - 'a' + 'A') + (piece + 1) + "Tex";
            // The first letter is enough to tell the three pieces apart; a new piece starting with
            // c, b or d would need a full comparison.
            Look l = SubKind(piece[0] == 'c', piece[0] == 'b', piece[0] == 'd', false);
            l[slot] = kDir + piece + std::to_string(stage) + ".svg";
            Clip(world, "Zombie", "idel1", feet, l);
        }
    }
    {
        eng::Vec2 feet = next("lostArm yuck");
        shadowAt(feet);
        Look l = SubKind(false, false, false, false);
        // The stump takes over the first arm slot, and the other two are hidden so that no loose
        // forearm hangs in the air.
        l["_Arm1Tex"] = kDir + "arm1_lost.svg";
        l["_Arm2Tex"] = kNone;
        l["_Arm3Tex"] = kNone;
        l["_HeadTex"] = kDir + "yuckHead.svg";
        l["_EyeTex"] = kDir + "eye1.svg";
        Clip(world, "Zombie", "idel1", feet, l);
    }
    // the shared clip's sequences, each a little way in
    for (const char* seq : {"walk1", "walk2", "eat", "swim", "dead1", "dead2", "waterdead"}) {
        eng::Vec2 feet = next(seq);
        // The two water sequences get no ground shadow. The names are wrapped in std::string
        // because comparing the bare pointers would not compare the text.
        if (std::string(seq) != "swim" && std::string(seq) != "waterdead") shadowAt(feet);
        Clip(world, "Zombie", seq, feet, SubKind(false, false, false, false));
    }
    {
        eng::Vec2 feet = next("CharredZombie");
        // The corpse clip is not placed by its feet, so it is moved 0.66 left and 1.426 up from
        // the tile's feet point.
        Clip(world, "CharredZombie", "charred", {feet.x - 0.66f, feet.y + 1.426f});
        feet = next("ZombieHand");
        Clip(world, "ZombieHand", "handup", feet);
        // Order 12 puts both heaps in front of the hand at 10, so it seems to come out of the
        // dirt.
        Sprite(world, "art/zombies/OutGround/Dirt.svg", {feet.x + 0.4f, feet.y + 0.3f}, {0.5f, 0.5f}, 12);
        Sprite(world, "art/zombies/OutGround/Dirt.svg", {feet.x - 0.35f, feet.y + 0.5f}, {0.5f, 0.5f}, 12);
        feet = next("icetrap");
        shadowAt(feet);
        Clip(world, "Zombie", "idel1", feet, SubKind(false, false, false, false));
        Sprite(world, "art/zombies/shared/IceTrap.svg", feet, {0.5f, 0.0f}, 20);
        feet = next("butter dizzy");
        shadowAt(feet);
        Clip(world, "Zombie", "idel1", feet, SubKind(false, false, false, false));
        Sprite(world, "art/zombies/shared/Butter.svg", {feet.x - 0.12f, feet.y + 1.66f}, {0.5f, 0.0f}, 20);
        // The stars go one order above the butter at 20, which itself lies over the zombie at 10.
        Clip(world, "Dizzy", "dizzy", {feet.x - 0.12f, feet.y + 1.9f})->SetSortingOrder(21);
    }

    // the newspaper reader: calm behind its paper, the paper's wear, the enraged look
    const std::string paper = "art/zombies/PaperZombie/";
    // The clip carries the hands of both moods. The calm look hides _Hands2Tex; the enraged look
    // further down hides _HandsTex instead.
    const Look calm = {{"_Hands2Tex", kNone}, {"_Arm3Tex", kNone}};
    for (const char* stage : {"", "paper2", "paper3"}) {
        eng::Vec2 feet = next(*stage ? std::string(stage) : std::string("PaperZombie"));
        Sprite(world, paper + "shadow.svg", feet, {0.5f, 0.5f}, 5);
        Look l = calm;
        // Only a named stage replaces the paper; otherwise the clip's own paper stays and the
        // caption is the kind's name.
        if (*stage) l["_DoorTex"] = paper + stage + ".svg";
        Clip(world, "PaperZombie", "walk1", feet, l);
    }
    for (const char* seq : {"tantrum", "walk2"}) {
        eng::Vec2 feet = next(std::string("enraged ") + seq);
        Sprite(world, paper + "shadow.svg", feet, {0.5f, 0.5f}, 5);
        Clip(world, "PaperZombie", seq, feet,
             {{"_DoorTex", kNone},
              {"_HandsTex", kNone},
              {"_PupilsTex", kNone},
              {"_HeadTex", paper + "redEye.svg"}});
    }
    // the pole vaulter running, in the air over a plant (frame 22 of the vault), and walking on
    for (const auto& [seq, frame] :
         std::vector<std::pair<std::string, int>>{{"run", 0}, {"jump", 14}, {"walk1", 0}}) {
        eng::Vec2 feet = next(seq == "run" ? std::string("Polevaulter run") : "vaulter " + seq);
        Sprite(world, "art/zombies/Polevaulter/shadow.svg", feet, {0.5f, 0.5f}, 5);
        // Only the vaulting body is moved, 1.4 to the right; its shadow stays at the tile's feet
        // point.
        auto* p = Clip(world, "Polevaulter", seq, {seq == "jump" ? feet.x + 1.4f : feet.x, feet.y});
        // This is a starting frame, not the one in the picture: the steps at the end play on from
        // it.
        if (frame) p->SetCurrentFrame(frame);
    }

    // football players (the ordinary and the black one, each helmet stage) and the yeti
    for (const char* kind : {"FootballZombie", "BlackFootball"}) {
        const std::string dir = std::string("art/zombies/") + kind + "/";
        for (const char* stage : {"", "helmet2", "helmet3"}) {
            eng::Vec2 feet = next(*stage ? std::string(stage) : std::string(kind));
            Sprite(world, dir + "shadow.svg", feet, {0.5f, 0.5f}, 5);
            Look l;
            if (*stage) l["_HelmetTex"] = dir + stage + ".svg";
            // The undamaged player is shown walking, the worn helmets on a standing figure.
            Clip(world, kind, *stage ? "idel1" : "walk", feet, l);
        }
    }
    for (const char* look : {"Yeti", "arm_lost"}) {
        eng::Vec2 feet = next(look);
        Sprite(world, "art/zombies/Yeti/shadow.svg", feet, {0.5f, 0.5f}, 5);
        Look l;
        if (std::string(look) == "arm_lost") l["_ArmTex"] = "art/zombies/Yeti/arm_lost.svg";
        Clip(world, "Yeti", "walk", feet, l);
    }

    // the ice resurfacer at each wear stage and with its burst roller, the bobsled riders
    const std::string glissor = "art/zombies/Glissor/";
    for (const char* stage : {"", "cover2", "cover3", "flatWheel"}) {
        eng::Vec2 feet = next(*stage ? std::string(stage) : std::string("Glissor"));
        Sprite(world, glissor + "shadow.svg", feet, {0.5f, 0.5f}, 5);
        Look l;
        // The burst roller is tested first because its name is not a cover stage; the next branch
        // would put it into the cover slot. It is shown together with the most worn cover.
        if (std::string(stage) == "flatWheel") {
            l["_WheelTex"] = glissor + "flatWheel.svg";
            l["_CoverTex"] = glissor + "cover3.svg";
        } else if (*stage) {
            l["_CoverTex"] = glissor + stage + ".svg";
        }
        Clip(world, "Glissor", "walk1", feet, l);
    }
    const std::string sled = "art/zombies/BobsledZombie/";
    for (const char* look : {"BobsledZombie", "bucket2", "bucket3", "bare push"}) {
        eng::Vec2 feet = next(look);
        Sprite(world, sled + "shadow.svg", feet, {0.5f, 0.5f}, 5);
        Look l;
        const std::string name = look;
        if (name == "bare push") {
            l["_BucketTex"] = kNone;
            l["_ArmTex"] = sled + "arm_lost.svg";
        } else if (name != "BobsledZombie") {
            // The caption doubles as the file name, so "bucket2" loads bucket2.svg from the sled
            // folder. Renaming a caption here changes the picture.
            l["_BucketTex"] = sled + name + ".svg";
        }
        Clip(world, "BobsledZombie", name == "bare push" ? "push" : "walk1", feet, l);
    }

    // Plays all clips together in steps of 0.05 seconds. A time between two steps is rounded up:
    // 0.12 takes three steps and plays 0.15.
    for (float t = 0; t < time; t += 0.05f) world.Step(0.05f);
    bool ok = ShootWorld(world, static_cast<int>((width + 0.6f) * static_cast<float>(ppu)),
                         static_cast<int>((height + 0.6f) * static_cast<float>(ppu)), out);
    return ok ? 0 : 1;
}
