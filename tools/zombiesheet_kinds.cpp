// Contact sheet of the newspaper reader, the pole vaulter, the football players, the yeti, the
// ice resurfacer with its ice road, the bobsled team on its sled and the two lane cleaners, each
// taken from the pool under its own template and set up by its own code, then worn down or
// posed the way it looks in play.
//   zombiesheet_kinds [out.png] [pixels-per-unit]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "board/Iceroad.h"
#include "board/LawnMower.h"
#include "board/Sled.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/GameRoot.h"
#include "tools/SheetKit.h"
#include "tools/ShootWorld.h"
#include "zombies/BobsledZombie.h"
#include "zombies/FootballZombie.h"
#include "zombies/Glissor.h"
#include "zombies/PaperZombie.h"
#include "zombies/Polevaulter.h"
#include "zombies/Yeti.h"

namespace {
using sheet::Label;
using sheet::Sprite;
// Eight columns and two rows make a sheet of 19.2 by 5.8 units; at the default 48 pixels per unit
// the picture is 950 by 307 with its margin.
constexpr float kTileW = 2.4f, kTileH = 2.9f;
constexpr int kCols = 8, kRows = 2;

// Takes a figure from the pool and sets it up at the given feet point. The before hook runs ahead
// of InitForAlmanac, so a field such as Type already has its value when the setup runs. Returns
// null if the pool gives nothing or the object has no K, so callers test the result before using
// it.
template <class K>
K* Figure(const TemplateRef& tmpl, eng::Vec2 feet, std::function<void(K&)> before = {}) {
    eng::GameObject* go = PoolManager::Instance().GetObj(tmpl);
    K* z = go ? go->GetComponent<K>() : nullptr;
    if (!z) return nullptr;
    if (before) before(*z);
    z->InitForAlmanac(feet);
    return z;
}
// Accepts a null figure or one without an animator and then does nothing.
void Pose(ZombieBase* z, const char* state) {
    if (z && z->animator) z->animator->Play(state, 0.25f);
}
}  // namespace

// Exits with 2 for a bad scale, 1 if the picture fails and 0 on success. A figure that cannot be
// made does not stop the run; its tile just stays empty.
int main(int argc, char** argv) {
    std::string out = argc > 1 ? argv[1] : "zombies-kinds2.png";
    int ppu = argc > 2 ? std::atoi(argv[2]) : 48;
    if (ppu <= 0) {
        std::fprintf(stderr, "usage: zombiesheet_kinds [out.png] [pixels-per-unit]\n");
        return 2;
    }
    const float width = kCols * kTileW, height = kRows * kTileH;
    eng::World world;
    world.MakeCurrent();
    RegisterGame(world);
    eng::GameObject* camObj = world.CreateObject("Main Camera");
    camObj->AddComponent<eng::Camera>()->SetOrthographicSize(height / 2.0f + 0.3f);
    Sprite(world, "art/ui/ListBox.svg", {0, 0}, {0.5f, 0.5f}, -200, {width + 0.4f, height + 0.4f});

    // Tile (c, r): its caption row and the feet point of its figure.
    auto tile = [&](int c, int r, const std::string& caption, float span = 1.0f) {
        // A span above 1 centres the strip over several columns. The sled team starts at column 4
        // with span 2: x = -9.6 + 2.4 * (4 + 1) = 2.4, which covers columns 4 and 5, so the next
        // free column is 6.
        const float x = -width / 2 + kTileW * (static_cast<float>(c) + 0.5f * span);
        const float y = height / 2 - kTileH * static_cast<float>(r + 1);
        Sprite(world, "art/ui/ListRow.svg", {x, y + 0.35f}, {0.5f, 0.5f}, -100, {kTileW * span - 0.08f, 0.7f},
               {0.45f, 0.75f, 0.35f});
        Label(world, caption, {x, y + 0.12f});
        return eng::Vec2{x + 0.2f, y + 0.75f};
    };
    const GameConf& conf = GameConf::Get();

    // Row 1: the paper and its rage, the vaulter, the helmets.
    Figure<PaperZombie>(conf.PaperZombie, tile(0, 0, "newspaper"));
    if (auto* z = Figure<PaperZombie>(conf.PaperZombie, tile(1, 0, "paper torn")))
        z->Hurt(110, {1, 0}, false, false);
    if (auto* z = Figure<PaperZombie>(conf.PaperZombie, tile(2, 0, "enraged"))) {
        z->Hurt(150, {1, 0}, false, false);
        // The rage event is called by hand after the damage, without waiting for an animation to
        // raise it; the walking state is chosen last.
        z->SpecialAnimEvent1();
        Pose(z, "walk2");
    }
    if (auto* z = Figure<Polevaulter>(conf.Polevaulter, tile(3, 0, "pole run"))) Pose(z, "run");
    if (auto* z = Figure<Polevaulter>(conf.Polevaulter, tile(4, 0, "after the vault"))) Pose(z, "walk1");
    Figure<FootballZombie>(conf.Zombie_Football, tile(5, 0, "football"));
    if (auto* z = Figure<FootballZombie>(conf.Zombie_Football, tile(6, 0, "helmet worn")))
        z->Hurt(1000, {1, 0}, false, false);
    Figure<FootballZombie>(conf.Zombie_BlackFootball, tile(7, 0, "black football"),
                           [](FootballZombie& z) { z.Type = FootballZombieType::Black; });

    // Row 2: the yeti, the resurfacer and its road, the sled team, the cleaners.
    Figure<Yeti>(conf.Yeti, tile(0, 1, "yeti"));
    if (auto* z = Figure<Yeti>(conf.Yeti, tile(1, 1, "yeti armless"))) z->Hurt(1200, {1, 0}, false, false);
    if (auto* g = Figure<Glissor>(conf.GlissorZombie, tile(2, 1, "ice resurfacer"))) {
        if (eng::GameObject* obj = conf.Iceroad.Instantiate())
            if (auto* road = obj->GetComponent<Iceroad>()) {
                road->CreateInit(g->Position() + eng::Vec2{1.1f, 0.0f}, 0, true);
                // The road is created 1.1 to the right of the resurfacer and then given the
                // resurfacer's own x, so that it reaches from behind up to the machine.
                road->ChangeLong(g->Position().x);
            }
    }
    if (auto* g = Figure<Glissor>(conf.GlissorZombie, tile(3, 1, "worn, burst roller"))) {
        g->Hurt(1000, {1, 0}, false, false);
        // The burst roller is put on directly as a picture, separately from the damage that wears
        // the cover.
        g->wheelRenderer.SetPicture(g->flatWheel);
    }
    // Riders stand 0.5 up, in the sled.
    const eng::Vec2 team = tile(4, 1, "bobsled team", 2.0f) + eng::Vec2{-1.4f, 0.5f};
    // The sled and the other riders depend on the leader: without it, none of them is made.
    if (auto* leader = Figure<BobsledZombie>(conf.BobsledZombie, team)) {
        if (eng::GameObject* obj = conf.Sled.Instantiate()) {
            // The sled hangs on the leader, so its position is an offset from him, and it takes
            // his sort order to be layered with him.
            obj->transform()->SetParent(leader->transform(), false);
            obj->transform()->SetLocalPosition({0.6f, -0.6f});
            if (auto* s = obj->GetComponent<Sled>()) s->CreateInit(leader->SortOrder());
        }
        Pose(leader, "push");
        // Three more riders follow at steps of 0.7 to the right. With the leader at x = 1.2 they
        // stand at 1.9, 2.6 and 3.3, inside the double tile. Their templateType is set before the
        // setup, which sets them apart from the leader.
        for (int i = 1; i <= 3; ++i)
            if (auto* f = Figure<BobsledZombie>(conf.BobsledZombie,
                                                team + eng::Vec2{0.7f * static_cast<float>(i), 0.0f},
                                                [](BobsledZombie& z) { z.templateType = 1; }))
                Pose(f, "push");
    }
    for (auto [col, tmpl, caption] :
         {std::tuple{6, &conf.LawnMover, "lawn mower"}, std::tuple{7, &conf.PoolCleaner, "pool cleaner"}}) {
        eng::GameObject* obj = PoolManager::Instance().GetObj(*tmpl);
        // The tile is drawn only once the cleaner is found, so a missing one leaves no strip or
        // caption, unlike the figures above.
        if (auto* m = obj ? obj->GetComponent<LawnMower>() : nullptr) m->Init(nullptr, tile(col, 1, caption));
    }
    // Plays 1.5 seconds so that the setups, hits and poses take effect before the picture.
    for (int i = 0; i < 30; ++i) world.Step(0.05f);
    bool ok = ShootWorld(world, static_cast<int>((width + 0.6f) * static_cast<float>(ppu)),
                         static_cast<int>((height + 0.6f) * static_cast<float>(ppu)), out);
    return ok ? 0 : 1;
}
