/*
 * Puts a configurable zombie and a plant on a front yard and records what the zombie reports back.
 * The constructor makes the managers, registers the zombie's builder under its template name and
 * points the zombie hooks at lambdas over the fixture's own vectors. Spawn takes a zombie from the
 * pool, runs Init on it and enters it in live, where the nearest-in-line search looks. The removal
 * and hypnosis hooks then take it out of the lists or move it between them, so a test can read the
 * outcome from the vectors and from the zombie's counters.
 */
#pragma once
#include <string>
#include <vector>

#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "plants/PlantBase.h"
#include "support/WorldFixture.h"
#include "zombies/ZombieBase.h"

namespace test {

// A plain plant to be eaten: a kind of its own hit points and edibility and nothing else.
class MealPlant : public PlantBase {
public:
    float maxHp = 300.0f;
    bool edible = true;
    // The type does not decide the hit points; those come from maxHp.
    PlantType plantType() const override { return PlantType::WallNut; }
    float MaxHp() const override { return maxHp; }
    bool ZombieCanEat() const override { return edible; }
};

// A minimal zombie kind: stats set by the test, hooks counted.

class TestZombie : public ZombieBase {
public:
    // The constructor registers the builder and Spawn asks the pool under this one name, so the
    // two cannot drift apart.
    static inline const TemplateRef kTemplate{"TestZombie"};

    int maxHp = 270;
    float defSpeed = 4.7f;
    float bite = 50.0f;
    // Copied into HpState by InitZombieHpState, and Spawn runs Init before it returns: a list
    // changed on a spawned zombie counts only from the next InitZombieHpState call.
    std::vector<int> equipStages;  // worn equipment thresholds, e.g. {640, 520, 400, 270}
    std::vector<int> doorStages;   // shield thresholds, e.g. {1100, 760, 360, 0}

    // Nothing in this class sets the counters or the two logs back, so a zombie reused from the
    // pool carries on from its old values.
    int hpReduced = 0, doorReduced = 0, deaths = 0, hypnoEvents = 0;
    std::vector<std::string> clicks;
    std::vector<std::string> stageSprites;  // the sprite path of every stage change ("" = gone)

    const TemplateRef& Template() const override { return kTemplate; }
    float AnToSpeed() const override { return 4.7f; }
    float DefSpeed() const override { return defSpeed; }
    float attackValue() const override { return bite; }
    int MaxHP() const override { return maxHp; }
    void InitZombieHpState() override {
        HpState = equipStages;
        E1HpStateSprite.clear();
        // One sprite per threshold at the same index, the last one empty: {640, 520, 400, 270}
        // gives equip0, equip1, equip2 and no picture. The list is cleared first because a pooled
        // zombie may come through here again.
        for (size_t i = 0; i < equipStages.size(); ++i)
            E1HpStateSprite.push_back(i + 1 < equipStages.size() ? eng::Sprite{"equip" + std::to_string(i)}
                                                                 : eng::Sprite{});
        DoorHpState = doorStages;
        DoorHpStateSprite.clear();
        for (size_t i = 0; i < doorStages.size(); ++i)
            DoorHpStateSprite.push_back(i + 1 < doorStages.size() ? eng::Sprite{"door" + std::to_string(i)}
                                                                  : eng::Sprite{});
        // The first threshold is the full door, 1100 for {1100, 760, 360, 0}; front() may not be
        // called on an empty list, hence the zero for a zombie without a door.
        MaxDoorHp = doorStages.empty() ? 0 : doorStages.front();
    }
    void HpReduceEvent(bool, bool) override { ++hpReduced; }
    void DoorHpReduceEvent() override { ++doorReduced; }
    void ZombieOnDead(bool) override { ++deaths; }
    void HypnoEvent() override { ++hypnoEvents; }
    void ClickEvent(const std::string& player) override { clicks.push_back(player); }
    void SpriteChangeEvent(const eng::Sprite& s) override { stageSprites.push_back(s.path); }

    // The body's clip: every slot part is drawn by it.
    eng::ClipPlayer* body() const { return AnimTranform()->gameObject()->GetComponent<eng::ClipPlayer>(); }
};

// The front yard with its registry and clock, the level definition, the zombie template (a root
// with the collider, "Animation" with the basic zombie's animator and clip, the head and jaw, a
// door renderer, "icetrap" and "Shadow") and a stand-in for the zombie registry.
struct ZombieFixture : WorldFixture {
    FrontYard* yard = nullptr;

    // The registry stand-in.
    std::vector<eng::Ref<ZombieBase>> live, hypno;
    std::vector<eng::Vec2> coins;
    std::vector<ZombieBase*> removed;
    // Read at each hook call, so a test can switch it while zombies are alive.
    bool invincible = false;
    std::vector<eng::Vec2> gameOvers;

    ZombieFixture() {
        Make<SkyManager, GobalLight, LVManager, LV, MapManager, CameraControl>();
        FrontYard::RegisterClass(h.world());
        h.world().templates().Register(TestZombie::kTemplate.name(),
                                       [](eng::World& w) { return BuildZombie(w); });
        // The lambdas capture this, so the fixture has to stay at one address for as long as the
        // hooks can be called.
        ZombieHooks& hooks = ZombieHooks::Of(h.world());
        // Logs the zombie even if it was in neither list, as one spawned with registerIt false is.
        hooks.removeZombie = [this](ZombieBase* z) {
            removed.push_back(z);
            std::erase_if(live, [z](auto& r) { return r.Get() == z; });
            std::erase_if(hypno, [z](auto& r) { return r.Get() == z; });
        };
        // Expects isHypno to hold the new side already: true moves the zombie from live to hypno,
        // false moves it back. An unregistered zombie gets listed by this too.
        hooks.zombieHypno = [this](ZombieBase* z) {
            auto& from = z->isHypno ? live : hypno;
            auto& to = z->isHypno ? hypno : live;
            std::erase_if(from, [z](auto& r) { return r.Get() == z; });
            to.emplace_back(z);
        };
        hooks.dropCoin = [this](float x, float y, bool) { coins.push_back({x, y}); };
        hooks.zombieInvincible = [this] { return invincible; };
        hooks.gameOver = [this](float x, float y) { gameOvers.push_back({x, y}); };
        hooks.getZombieByLineMinDistance = [this](int line, eng::Vec2 p, bool getLeft, bool getHyp,
                                                  bool needCapsule) -> ZombieBase* {
            ZombieBase* best = nullptr;
            // Also the search limit: a zombie 10000 units away or farther is not found, and the
            // result is then null.
            float bestD = 10000.0f;
            for (auto& r : getHyp ? hypno : live) {
                ZombieBase* z = r.Get();
                if (!z || z->CurrLine() != line || z->hp <= 0) continue;
                if (needCapsule && !(z->capsuleCollider2D && z->capsuleCollider2D->enabled())) continue;
                eng::Vec2 q = z->Position();
                // A zombie exactly at p.x passes for either side. With p.x 3 and zombies at 1, 2.5
                // and 4 on the same height, getLeft finds 2.5 and its opposite finds 4.
                if (getLeft ? q.x > p.x : q.x < p.x) continue;
                float d = eng::Vec2::Distance(p, q);
                // Strictly nearer, so of two at equal distance the one earlier in the list wins.
                if (d < bestD) bestD = d, best = z;
            }
            return best;
        };
        h.StepFrames(1);
        yard = FrontYards();
    }

    static eng::GameObject* BuildZombie(eng::World& w) {
        eng::GameObject* root = w.CreateObject("TestZombie");
        root->AddComponent<TestZombie>();
        auto* col = root->AddComponent<eng::CapsuleCollider2D>();
        (void)col;
        eng::GameObject* anim = w.CreateObject("Animation", root->transform());
        anim->AddComponent<eng::SortingGroup>();
        anim->AddComponent<eng::ClipPlayer>();
        auto* animator = anim->AddComponent<eng::Animator>();
        animator->SetController("Zombie");
        auto part = [&](const char* name, eng::Transform* parent) {
            eng::GameObject* o = w.CreateObject(name, parent);
            auto* r = o->AddComponent<eng::SpriteRenderer>();
            r->SetSprite(eng::Sprite{std::string("art/test/") + name + ".svg"});
            return r;
        };
        // The pieces are parts of the basic zombie's clip, reached by their slots; the butter
        // is a sprite of its own.
        auto* z = root->GetComponent<TestZombie>();
        // These pieces share one renderer and differ only by slot; the equipment pictures go to
        // the cone's slot.
        eng::Ref<eng::Renderer> body = anim->GetComponent<eng::ClipPlayer>();
        z->HeadRenderer = {body, "_HeadTex"};
        z->JawRenderer = {body, "_JawTex"};
        z->DoorRenderer = {body, "_DoorTex"};
        z->EquipRenderer = {body, "_ConeTex"};
        z->UpArmRenderer = {body, "_Arm1Tex"};
        z->MidArmRenderer = {body, "_Arm2Tex"};
        z->LowArmRenderer = {body, "_Arm3Tex"};
        // Copies the head and jaw parts, so both have to be assigned above.
        z->headSprites = {z->HeadRenderer, z->JawRenderer, {body, "_EyeTex"}};
        z->butter = {part("Butter", anim->transform()), ""};
        part("icetrap", root->transform());
        auto* shadow = part("Shadow", root->transform());
        shadow->transform()->SetLocalPosition({0.3f, -0.5f});
        eng::GameObject* mask = w.CreateObject("WaterMask", root->transform());
        z->WaterMask = mask->AddComponent<eng::SpriteMask>();
        return root;
    }

    Grid* Cell(int column, int lane) const {
        // Cells run lane by lane, nine to a lane: column 3 in lane 2 is index 21. The column has
        // to be 0 to 8, since 9 would land in the next lane.
        return yard->GridList()[static_cast<size_t>(lane * 9 + column)];
    }

    // A zombie from the pool, set up at the cell's centre (or dx off it) as a wave zombie.
    TestZombie* Spawn(int lane, float x, int slot = 1, bool registerIt = true) {
        eng::GameObject* go = PoolManager::Instance().GetObj(TestZombie::kTemplate);
        auto* z = go->GetComponent<TestZombie>();
        // Only the height comes from the cell; x is kept as given, and without a cell the height
        // is 0.
        Grid* g = maps->GetGridByWorldPos(yard, {x, 0.0f}, lane);
        z->Init(lane, slot, {x, g ? g->Position.y : 0.0f}, true);
        // Listed only after Init, so a search made during Init does not find this zombie.
        if (registerIt) live.emplace_back(z);
        return z;
    }
    TestZombie* SpawnAt(Grid* g, float dx = 0.0f, int slot = 1) {
        return Spawn(g->Point.y, g->Position.x + dx, slot);
    }

    MealPlant* Plant(Grid* g, float hp = 300.0f, bool isHypno = false) {
        auto* p = h.Make<MealPlant>("Plant");
        p->maxHp = hp;
        // Set along with maxHp so that the plant starts at full health.
        p->hp = hp;
        p->isHypno = isHypno;
        // Plant and cell each refer to the other, so both links are set here.
        p->currGrid(g);
        g->CurrPlantBase(p);
        return p;
    }
};

}  // namespace test
