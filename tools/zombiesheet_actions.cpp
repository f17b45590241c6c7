// Film strips of the basic zombie's actions, frame by frame as the clips play them: eating a
// wall-nut (lean in, bite, chew back), dying (the head drops, the body topples and bounces),
// burning (the charred corpse blinks and crumbles to ash) and rising out of the ground (the game's
// own rising effect: the hand claws out of the dirt, then the zombie climbs through the ground
// line behind the mask).
//   zombiesheet_actions [out.png] [pixels-per-unit]
// With --yard it draws instead a battle of the real game on the front yard at the reference
// screen's size, each lane's kind caught midway through its special act (the bungee zombie's
// snatch, the ladder climb, the giant's blow and its imp throw, the catapult's lob), every act
// started that long before the shot:
//   zombiesheet_actions --yard [out.png] [width] [height]
// With --tricks it draws instead two battles on the front yard at the reference screen's size,
// each at a moment midway through the kinds' own acts: by day the pogo leaping over a wall-nut,
// the balloon popped by the cactus's high thorn, the jack-in-the-box's jester out of its box, the
// digger breaking out of the ground and a lone dancer raising its arms; at night the dance king in
// its spotlight pointing while its troupe climbs out of the ground.
//   zombiesheet_actions --tricks [tricks.png] [troupe.png]
// With --swamp it draws a battle on the back swamp at the reference screen's size with the swamp
// kinds midway through their acts: the swamp giant's crocodile in the air, a crocodile lunging
// at a wall-nut on the bank, a ghost solid in a plantern's light beside one translucent in the
// dark, a pail knocked off a swamp zombie with a door, and a stool zombie and a straw hat swimming.
//   zombiesheet_actions --swamp [swamp.png]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "board/Placement.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/PoolManager.h"
#include "core/SkyManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/World.h"
#include "game/GameRoot.h"
#include "tools/BattleScene.h"
#include "tools/SheetKit.h"
#include "tools/ShootWorld.h"
#include "zombies/BalloonZombie.h"
#include "zombies/BungiZombie.h"
#include "zombies/CatapultZombie.h"
#include "zombies/Crocodile.h"
#include "zombies/DancerZombie.h"
#include "zombies/DiggerZombie.h"
#include "zombies/Ghost.h"
#include "zombies/JackboxZombie.h"
#include "zombies/LadderZombie.h"
#include "zombies/PogoZombie.h"
#include "zombies/SwampGargantuar.h"
#include "zombies/SwampZombie.h"
#include "zombies/VortelZombie.h"
#include "zombies/Zombie.h"
#include "zombies/ZombieOutGround.h"

namespace {
using sheet::Label;
using sheet::Sprite;
constexpr int kColumns = 9;
constexpr float kTileW = 2.1f, kTileH = 2.7f;
const std::string kNone = "art/zombies/shared/None.svg";

eng::ClipPlayer* Frame(eng::World& world, const std::string& clip, const std::string& seq, int frame,
                       eng::Vec2 pos, int order) {
    eng::GameObject* o = world.CreateObject(clip);
    o->transform()->SetPosition(pos);
    auto* p = o->AddComponent<eng::ClipPlayer>();
    p->SetClip(clip);
    p->SetSequence(seq);
    p->SetCurrentFrame(frame);
    p->SetPlayRate(0.0f);
    p->SetSortingOrder(order);
    return p;
}

// The plain zombie: no headgear, door or flag.
void Plain(eng::ClipPlayer* p) {
    for (const char* s :
         {"_ConeTex", "_BucketTex", "_DoorTex", "_DoorArmTex", "_DoorArmRTex", "_FlagTex", "_FlagArmTex"})
        p->SetTexture(s, {kNone, {0, 0}, {0.5f, 0.5f}});
}
// One lane's act in the yard shot: its set-up, run that many seconds before the shot.
struct Act {
    const char* what;
    float before;
    void (*start)(battle::Scene& s);
};

// The bungee zombie drops onto a peashooter and is caught climbing away with it.
void BungeeAct(battle::Scene& s) {
    Grid* cell = s.Cell(0, 3, 1);
    s.Plant(PlantType::PeaShooter, cell);
    if (ZombieBase* z = s.zombies->GetNewZombie(ZombieType::BungiZombie))
        s.zombies->UpdateZombie(ZombieType::BungiZombie, z, cell->Position, 1);
}

// The ladder carrier has leaned its ladder on a wall-nut and is caught climbing over it.
void LadderAct(battle::Scene& s) {
    Grid* cell = s.Cell(0, 5, 0);
    s.Plant(PlantType::WallNut, cell);
    if (ZombieBase* z = s.zombies->GetNewZombie(ZombieType::LadderZombie))
        s.zombies->UpdateZombie(ZombieType::LadderZombie, z, cell->Position + eng::Vec2{1.2f, 0.0f}, 0);
}

// The catapult lobs a basketball over a wall-nut at the peashooter behind it: the ball is caught
// coming down.
void CatapultAct(battle::Scene& s) {
    s.Plant(PlantType::PeaShooter, s.Cell(0, 1, 4));
    s.Plant(PlantType::WallNut, s.Cell(0, 3, 4));
    Grid* cell = s.Cell(0, 7, 4);
    if (ZombieBase* z = s.zombies->GetNewZombie(ZombieType::CatapultZombie))
        s.zombies->UpdateZombie(ZombieType::CatapultZombie, z, cell->Position, 4);
}

// The giant swings its weapon down on a wall-nut.
void GiantSmashAct(battle::Scene& s) {
    Grid* cell = s.Cell(0, 4, 2);
    s.Plant(PlantType::WallNut, cell);
    if (ZombieBase* z = s.zombies->GetNewZombie(ZombieType::Gargantuar))
        s.zombies->UpdateZombie(ZombieType::Gargantuar, z, cell->Position + eng::Vec2{1.45f, 0.0f}, 2);
}

// A giant at half its hit points throws its imp: the imp is caught in the air.
void GiantThrowAct(battle::Scene& s) {
    Grid* cell = s.Cell(0, 7, 3);
    if (ZombieBase* z = s.zombies->GetNewZombie(ZombieType::Gargantuar)) {
        s.zombies->UpdateZombie(ZombieType::Gargantuar, z, cell->Position, 3);
        z->Hurt(z->Hp() / 2, {1.0f, 0.0f}, false, false);
    }
}

const Act kActs[] = {
    {"giant smash", 1.2f, GiantSmashAct}, {"giant throws the imp", 1.0f, GiantThrowAct},
    {"catapult lob", 1.9f, CatapultAct},  {"ladder climb", 2.2f, LadderAct},
    {"bungee snatch", 6.3f, BungeeAct},
};

int YardActs(const std::string& out, int w, int h) {
    eng::World world;
    battle::Scene s(world);
    float total = 0.0f;
    for (const Act& a : kActs) total = a.before > total ? a.before : total;
    bool started[sizeof kActs / sizeof kActs[0]] = {};
    for (float t = 0.0f; t <= total + 1e-4f; t += 0.01f) {
        for (size_t i = 0; i < sizeof kActs / sizeof kActs[0]; ++i) {
            if (started[i] || t + 1e-4f < total - kActs[i].before) continue;
            started[i] = true;
            kActs[i].start(s);
            std::printf("started: %s\n", kActs[i].what);
        }
        world.Step(0.01f);
    }
    world.Step(0.0f);
    return ShootWorld(world, w, h, out) ? 0 : 1;
}

// --- the kinds' own acts on a yard ------------------------------------------------------------------

// A zombie of the kind from the factory, standing on the cell (dx to its right).
template <class K>
K* SpawnAt(battle::Scene& s, ZombieType kind, int column, int lane, float dx = 0.0f) {
    Grid* g = s.Cell(0, column, lane);
    ZombieBase* z = g ? s.zombies->GetNewZombie(kind) : nullptr;
    if (!z) return nullptr;
    s.zombies->UpdateZombie(kind, z, g->Position + eng::Vec2{dx, 0.0f}, lane);
    return dynamic_cast<K*>(z);
}

// Holds a zombie where its act has got to: its animation and clips stand, its own steps stop.
void Freeze(ZombieBase* z) {
    if (z->animator) z->animator->SetSpeed(0.0f);
    z->SetEnabled(false);
}

float StateTime(ZombieBase* z, const char* state) {
    return z->animator && z->animator->IsInState(state) ? z->animator->normalizedTime() : -1.0f;
}

int TrickActs(const std::string& tricksOut, const std::string& troupeOut) {
    bool ok = true;
    {
        eng::World world;
        battle::Scene s(world);
        // No shooter stands in the lanes of the acts that take no hit: the pop needs one.
        s.Plant(PlantType::WallNut, s.Cell(0, 4, 0));
        s.Plant(PlantType::Cactus, s.Cell(0, 0, 1));
        s.Plant(PlantType::PeaShooter, s.Cell(0, 1, 3));
        s.Plant(PlantType::WallNut, s.Cell(0, 5, 4));
        auto* dancer = SpawnAt<DancerZombie>(s, ZombieType::DancerZombie, 7, 0);
        auto* balloon = SpawnAt<BalloonZombie>(s, ZombieType::BalloonZombie, 7, 1);
        auto* box = SpawnAt<JackboxZombie>(s, ZombieType::JackboxZombie, 3, 2);
        auto* digger = SpawnAt<DiggerZombie>(s, ZombieType::DiggerZombie, 2, 3);
        auto* pogo = SpawnAt<PogoZombie>(s, ZombieType::PogoZombie, 7, 4);
        if (!pogo || !balloon || !box || !digger || !dancer) return 1;
        bool held[5] = {};
        float t = 0.0f;
        for (; t < 40.0f && !(held[0] && held[1] && held[2] && held[3] && held[4]); t += 0.01f) {
            world.Step(0.01f);
            if (!held[0] && pogo->jumpNum == PogoZombie::kLeap && pogo->HopHeight() > 1.7f)
                Freeze(pogo), held[0] = true;
            if (!held[1] && StateTime(balloon, "pop") >= 0.3f) Freeze(balloon), held[1] = true;
            if (!held[2] && t > 2.0f && !box->animator->IsInState("open")) box->PopClip();
            if (!held[2] && StateTime(box, "open") >= 0.72f) Freeze(box), held[2] = true;
            if (!held[3] && digger->mask && digger->mask->enabled() &&
                digger->anim->localPosition().y > 0.6f) {
                Freeze(digger);
                if (eng::ClipPlayer* dirt = digger->dirtRenderer.Get()) dirt->SetPlayRate(0.0f);
                held[3] = true;
            }
            if (!held[4] && StateTime(dancer, "armraise") >= 0.45f) Freeze(dancer), held[4] = true;
        }
        std::printf("the acts held after %.2f s (%d%d%d%d%d)\n", static_cast<double>(t), held[0], held[1],
                    held[2], held[3], held[4]);
        world.Step(0.01f);
        ok = ShootWorld(world, 1920, 1080, tricksOut) && ok;
    }
    {
        eng::World world;
        battle::Scene s(world);
        if (SkyManager* sky = SkyManager::Instance()) sky->DirectSetTime(0, false);
        s.zombies->ZombieInvincible = true;
        s.Plant(PlantType::WallNut, s.Cell(0, 3, 2));
        auto* king = SpawnAt<VortelZombie>(s, ZombieType::VortelZombie, 5, 2);
        if (!king) return 1;
        float t = 0.0f;
        for (; t < 30.0f && StateTime(king, "point") < 0.7f; t += 0.01f) world.Step(0.01f);
        std::printf("the king points after %.2f s, %zu dancers rising\n", static_cast<double>(t),
                    king->dancers.size());
        ok = ShootWorld(world, 1920, 1080, troupeOut) && ok;
    }
    return ok ? 0 : 1;
}
int SwampActs(const std::string& out) {
    eng::World world;
    battle::Scene s(world, 1, TemplateRef("BackSwamp"));
    s.zombies->ZombieInvincible = false;
    // Lane 0: a swamp zombie with a door and a pail on the bank, its pail knocked off; a stool
    // zombie swims. Lane 5: a straw hat swims.
    auto* doorPail = SpawnAt<SwampZombie>(s, ZombieType::SwampDoorAndBucket, 1, 0);
    auto* stool = SpawnAt<SwampZombie>(s, ZombieType::StoolZombie, 5, 0);
    auto* hat = SpawnAt<SwampZombie>(s, ZombieType::SwampNormal, 3, 5);
    // Lane 4: a crocodile out of the water lunging at the wall-nut on the bank.
    s.Plant(PlantType::WallNut, s.Cell(0, 5, 4));
    auto* croc = SpawnAt<Crocodile>(s, ZombieType::Crocodile, 7, 4, 0.2f);
    // Lane 3: a plantern's light with a ghost in it, solid. Lane 5: a ghost over the dark water.
    s.Plant(PlantType::Plantern, s.Cell(0, 4, 3));
    auto* litGhost = SpawnAt<Ghost>(s, ZombieType::Ghost, 5, 3);
    auto* darkGhost = SpawnAt<Ghost>(s, ZombieType::Ghost, 7, 5);
    // Lane 2: a swamp giant at half its hit points on the dry ground, throwing its crocodile.
    auto* giant = SpawnAt<SwampGargantuar>(s, ZombieType::SwampGargantuar, 7, 2);
    if (!croc || !giant || !litGhost || !darkGhost || !doorPail || !stool || !hat) return 1;
    giant->Hurt(giant->Hp() - 2300, {1.0f, 0.0f}, false, false);
    bool held[4] = {};
    float t = 0.0f;
    eng::Ref<Crocodile> thrown;
    for (; t < 12.0f && !(held[0] && held[1] && held[2] && held[3]); t += 0.01f) {
        world.Step(0.01f);
        if (!thrown)
            for (auto& r : s.zombies->zombies)
                if (auto* c = dynamic_cast<Crocodile*>(r.Get()); c && c != croc && c->needMove) thrown = c;
        if (!held[0] && thrown && thrown->Position().x < giant->Position().x - 3.2f) {
            Freeze(thrown.Get());
            Freeze(giant);
            held[0] = true;
        }
        if (!held[1] && StateTime(croc, "attack") >= 0.34f) Freeze(croc), held[1] = true;
        if (!held[2] && t > 1.0f && litGhost->isLight) Freeze(litGhost), Freeze(darkGhost), held[2] = true;
        if (t > 0.5f && doorPail->EquipRenderer.Shown())
            doorPail->Hurt(doorPail->Hp() - 270, {0.0f, 0.0f}, false, false);
        if (!held[3] && t > 0.78f && !doorPail->EquipRenderer.Shown()) Freeze(doorPail), held[3] = true;
    }
    Freeze(stool);
    Freeze(hat);
    std::printf(
        "the swamp acts held after %.2f s (%d%d%d%d), the stool zombie %s, the ghost in the light %s\n",
        static_cast<double>(t), held[0], held[1], held[2], held[3], stool->InWater() ? "swims" : "walks",
        litGhost->isLight ? "solid" : "faint");
    world.Step(0.0f);
    return ShootWorld(world, 1920, 1080, out) ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--swamp")
        return SwampActs(argc > 2 ? argv[2] : "zombies-swamp.png");
    if (argc > 1 && std::string(argv[1]) == "--yard") {
        const int w = argc > 3 ? std::atoi(argv[3]) : 1920;
        const int h = argc > 4 ? std::atoi(argv[4]) : 1080;
        if (w <= 0 || h <= 0) {
            std::fprintf(stderr, "usage: zombiesheet_actions --yard [out.png] [width] [height]\n");
            return 2;
        }
        return YardActs(argc > 2 ? argv[2] : "zombies-acts.png", w, h);
    }
    if (argc > 1 && std::string(argv[1]) == "--tricks")
        return TrickActs(argc > 2 ? argv[2] : "zombies-tricks.png",
                         argc > 3 ? argv[3] : "zombies-troupe.png");
    std::string out = argc > 1 ? argv[1] : "zombies-actions.png";
    int ppu = argc > 2 ? std::atoi(argv[2]) : 48;
    if (ppu <= 0) {
        std::fprintf(stderr, "usage: zombiesheet_actions [out.png] [pixels-per-unit]\n");
        return 2;
    }
    const int rows = 4;
    const float width = kColumns * kTileW, height = rows * kTileH;
    eng::World world;
    world.MakeCurrent();
    RegisterGame(world);
    eng::GameObject* camObj = world.CreateObject("Main Camera");
    camObj->AddComponent<eng::Camera>()->SetOrthographicSize(height / 2.0f + 0.3f);
    Sprite(world, "art/ui/ListBox.svg", {0, 0}, {0.5f, 0.5f}, -200, {width + 0.4f, height + 0.4f});

    // Tile (row, col): a strip of lawn with the feet on it; returns the feet.
    auto tile = [&](int row, int col, const std::string& label) {
        float x = -width / 2 + kTileW * (static_cast<float>(col) + 0.5f);
        float y = height / 2 - kTileH * static_cast<float>(row + 1);
        Sprite(world, "art/ui/ListRow.svg", {x, y + 0.35f}, {0.5f, 0.5f}, -100, {kTileW - 0.08f, 0.7f},
               {0.45f, 0.75f, 0.35f});
        if (!label.empty()) Label(world, label, {x, y + 0.12f});
        return eng::Vec2{x + 0.2f, y + 0.6f};
    };
    auto shadow = [&](eng::Vec2 feet) {
        Sprite(world, "art/zombies/Zombie/shadow.svg", feet, {0.5f, 0.5f}, 5);
    };

    // eating a wall-nut: the bite lands on frame 14
    const int eat[] = {0, 4, 8, 12, 14, 16, 19, 22};
    Label(world, "eat", tile(0, 0, "").operator+({-0.2f, 0.8f}));
    for (int i = 0; i < 8; ++i) {
        eng::Vec2 feet = tile(0, i + 1, "frame " + std::to_string(eat[i]));
        Frame(world, "WallNut", "idel", 0, {feet.x - 0.75f, feet.y}, 8);
        shadow(feet);
        Plain(Frame(world, "Zombie", "eat", eat[i], feet, 10));
    }
    // dying: the head drops at frame 4, the body lands at 24 and bounces
    const int dead[] = {0, 4, 8, 12, 18, 24, 28, 36};
    Label(world, "dead1", tile(1, 0, "").operator+({-0.2f, 0.8f}));
    for (int i = 0; i < 8; ++i) {
        eng::Vec2 feet = tile(1, i + 1, "frame " + std::to_string(dead[i]));
        feet.x -= 0.45f;  // it falls back, away from the lawn it faced
        shadow(feet);
        Plain(Frame(world, "Zombie", "dead1", dead[i], feet, 10));
    }
    // burnt: the corpse stands at the zombie's feet + its offset
    const int burn[] = {0, 6, 12, 15, 18, 21, 25, 35};
    Label(world, "burnt", tile(2, 0, "").operator+({-0.2f, 0.8f}));
    for (int i = 0; i < 8; ++i) {
        eng::Vec2 feet = tile(2, i + 1, "frame " + std::to_string(burn[i]));
        Frame(world, "CharredZombie", "charred", burn[i], {feet.x - 0.66f, feet.y + 1.426f}, 10);
    }
    // rising, as the game plays it: a zombie from the pool set up as a rising figure and the
    // rising effect on a cell of its own per tile (its own lane, so each mask hides one zombie),
    // each started that long before the picture is taken
    Label(world, "rise", tile(3, 0, "").operator+({-0.2f, 0.8f}));
    const float ago[] = {0.15f, 0.45f, 0.75f, 0.98f, 1.12f, 1.22f, 1.32f, 1.6f};
    std::vector<std::unique_ptr<Grid>> cells;
    for (int i = 0; i < 8; ++i) {
        char caption[32];
        std::snprintf(caption, sizeof caption, "%.2f s", static_cast<double>(ago[i]));
        eng::Vec2 feet = tile(3, i + 1, caption);
        cells.push_back(std::make_unique<Grid>(Vec2Int{i, i}, feet, &world.table()));
    }
    const float total = ago[0] > ago[7] ? ago[0] : ago[7];
    bool started[8] = {};
    for (float t = 0.0f; t <= total + 1e-4f; t += 0.01f) {
        for (int i = 0; i < 8; ++i) {
            if (started[i] || t + 1e-4f < total - ago[i]) continue;
            started[i] = true;
            eng::GameObject* zo = PoolManager::Instance().GetObj(GameConf::Get().Zombie);
            eng::GameObject* ro = PoolManager::Instance().GetObj(GameConf::Get().ZombieOutGround);
            if (!zo || !ro) return 1;
            auto* z = zo->GetComponent<Zombie>();
            z->Type = NormalZombieType::Normal;
            z->CreateInit(true, cells[static_cast<size_t>(i)].get(), false, 1);
            // Once up, the spawner makes the figure a fighting zombie; here it only stands opaque.
            ro->GetComponent<ZombieOutGround>()->CreateInit(
                cells[static_cast<size_t>(i)].get(), z,
                [z] {
                    z->SetAllColor({1, 1, 1, 1});
                },
                true);
        }
        world.Step(0.01f);
    }

    world.Step(0.0f);
    bool ok = ShootWorld(world, static_cast<int>((width + 0.6f) * static_cast<float>(ppu)),
                         static_cast<int>((height + 0.6f) * static_cast<float>(ppu)), out);
    return ok ? 0 : 1;
}
