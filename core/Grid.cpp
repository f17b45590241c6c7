/*
 * Keeps one cell's flags in step with the objects and plants on it. The setters compare the new
 * value with the stored flag, create or destroy the matching object, and write the flag last. On
 * the host, gravestone and ladder changes are also sent out as records, which the ClientSyn
 * methods apply on a guest through the same setters. DesToryGrid bypasses those setters and
 * removes the contents directly.
 */
#include "core/Grid.h"

#include "board/Crater.h"
#include "board/GraveStone.h"
#include "board/Snow.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/MapManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "net/SocketServer.h"
#include "plants/PlantBase.h"

namespace {

// Kills the protecting plant before the main one, because it is reached through main's own handle.
// CarryPlant is not touched here.
void KillStack(PlantBase* main, bool synClient, bool deathrattle) {
    if (PlantBase* protect = main->ProtectPlant.Get())
        protect->Dead({.synClient = synClient, .deadRattle = deathrattle});
    main->Dead({.synClient = synClient, .deadRattle = deathrattle});
}

// Removes the object at once rather than through the deferred Destroy; null is accepted.
void DestroyNow(eng::GameObject* obj) {
    if (obj) obj->world().DestroyImmediate(obj);
}
}  // namespace

Grid::Grid(Vec2Int point, eng::Vec2 position, eng::ObjectTable* table) : Point(point), Position(position) {
    if (table) table->Register(this);
}

Grid::~Grid() { Retire(); }

void Grid::Retire() {
    if (eng::ObjectTable* table = Table()) table->Unregister(this);
}

// The identity test matters when a stone leaves late: if the cell already holds a newer one, its
// flag must stay set.
void Grid::GraveStoneGone(const ::GraveStone* stone) {
    if (stone && GraveStone.Get() == stone) haveGraveStone = false;
}

void Grid::CraterGone(const eng::GameObject* crater) {
    if (crater && Crater.Get() == crater) haveCrater = false;
}

PlantBase* Grid::CurrPlantBase() const { return currPlantBase.Get(); }
void Grid::CurrPlantBase(PlantBase* p) { currPlantBase = p; }
PlantBase* Grid::CurrFloatPlant() const { return currFloatPlant.Get(); }
void Grid::CurrFloatPlant(PlantBase* p) { currFloatPlant = p; }

int Grid::SnowLvl() const {
    const Snow* s = snow.Get();
    return s ? s->snowLvl : 0;
}

void Grid::IceRoadNum(int v) {
    // A negative count is stored as 0, and only a positive v strikes the main plant, so clearing
    // the road does no harm.
    iceRoadNum = v < 0 ? 0 : v;
    if (v > 0)
        if (PlantBase* p = currPlantBase.Get()) p->Hurt(99999.0f, {0, 0}, nullptr, true);
}

void Grid::HaveGraveStone(bool v) {
    // A new stone and the killing of the plants happen only on the change from false to true;
    // setting true again just repeats the host's record.
    if (v && !haveGraveStone) {
        if (MapManager* mm = MapManager::Instance()) GraveStone = mm->GraveStoneUp(this);
        if (PlantBase* main = currPlantBase.Get()) KillStack(main, false, true);
    }
    if (Role::IsServer()) {
        if (SocketServer* server = SocketServer::Instance()) {
            // A cell whose stone is gone (or never stood) carries sprite index 0.
            const ::GraveStone* stone = GraveStone.Get();
            // Sent before the removal below, while the handle can still supply the TypeId of a
            // stone that is about to go.
            server->SpawnGraveStone(GraveStoneSpawn{Position, v, stone ? stone->TypeId : 0});
        }
    }
    if (haveGraveStone && !v)
        if (::GraveStone* stone = GraveStone.Get()) DestroyNow(stone->gameObject());
    // Written last, since the tests above need the old value to tell a raise from a removal.
    haveGraveStone = v;
}

void Grid::HaveCrater(bool v) {
    if (v && !haveCrater) {
        if (MapManager* mm = MapManager::Instance()) Crater = mm->CreateCrater(this);
        // Only the main plant is told to die here, with its death effect; unlike a gravestone, a
        // crater does not go through KillStack.
        if (PlantBase* main = currPlantBase.Get()) main->Dead({.deadRattle = true});
    }
    // Deferred: the crater's own timer clears the flag from inside its routine.
    if (haveCrater && !v)
        if (eng::GameObject* obj = Crater.Get()) obj->world().Destroy(obj);
    haveCrater = v;
}

void Grid::SetLadderSide(bool isLeft, bool v) {
    // References pick the flag and handle of one side, so both sides share the code below and the
    // final write reaches the right member.
    bool& have = isLeft ? haveLeftLadder : haveRightLadder;
    eng::Ref<eng::GameObject>& ladder = isLeft ? LeftLadder : RightLadder;
    if (v && !have) {
        if (eng::GameObject* obj = GameConf::Get().Ladder.Instantiate()) {
            // The ladder stands 0.3 off the cell's centre: for x = 2.0 the left one is at 1.7 and
            // the right one at 2.3. Over open water it also sits 0.4 lower.
            eng::Vec2 at{Position.x + (isLeft ? -0.3f : 0.3f), Position.y};
            if (isNoIceWater()) at.y -= 0.4f;
            obj->transform()->SetPosition(at);
            if (isLeft) {
                // The left ladder is the same prefab mirrored, by negating its x scale.
                eng::Vec2 s = obj->transform()->localScale();
                obj->transform()->SetLocalScale({-s.x, s.y});
            }
            // Each lane has a band of 200 sorting orders and the ladder takes its middle: lane 3
            // gives 700.
            if (auto* r = obj->GetComponentInChildren<eng::SpriteRenderer>(true))
                r->SetSortingOrder(Point.y * 200 + 100);
            ladder = obj;
        }
    }
    if (have && !v) DestroyNow(ladder.Get());
    // Only a real change is sent. The record's first code 2 means a ladder, and the second is 1
    // for left or 2 for right, as ClientSynState reads them.
    if (v != have && Role::IsServer()) {
        if (SocketServer* server = SocketServer::Instance())
            server->SendGridState(SynGrid{Position, v, {2, isLeft ? 1 : 2, 0, 0}});
    }
    have = v;
}

void Grid::CheckLadder() {
    if (Role::IsClient() || (!haveLeftLadder && !haveRightLadder)) return;
    // Judged by maximum health, so a damaged tall plant still holds the ladder. The main,
    // protecting or carried plant is enough; with no main plant the ladders go.
    auto tall = [](const PlantBase* p) { return p && p->MaxHp() >= 1000.0f; };
    if (const PlantBase* main = currPlantBase.Get()) {
        if (tall(main) || tall(main->ProtectPlant.Get()) || tall(main->CarryPlant.Get())) return;
    }
    ClearLadder();
}

void Grid::ClearLadder() {
    // Guests leave the ladders alone here and wait for the host's records.
    if (Role::IsClient()) return;
    HaveLeftLadder(false);
    HaveRightLadder(false);
}

void Grid::SetLadder(const LadderHow& how) {
    if (Role::IsClient() && !how.synClient) return;
    SetLadderSide(how.isLeft, how.isHave);
}

void Grid::ClientSynGrave(int type, bool isHave) {
    // A repeated raise is dropped whole, so the standing stone keeps its type.
    if (haveGraveStone && isHave) return;
    if (!isHave) {
        HaveGraveStone(false);
        return;
    }
    HaveGraveStone(true);
    // The setter raises a stone without knowing the host's type, so the type is applied
    // afterwards.
    if (::GraveStone* stone = GraveStone.Get()) stone->ClientSynType(type);
}

void Grid::ClientSynState(const SynGrid& syn) {
    if (syn.SynCode[0] == 2) {
        int side = syn.SynCode[1];
        // In PvP a guest on the other team from the host sees the yard flipped, so sides swap: the
        // host's left ladder (code 1) goes up on the right here.
        bool mirrored = false;
        LV* lv = LV::Instance();
        if (lv && lv->CurrLVType == LVType::PvP) {
            PvPSelector* lobby = PvPSelector::Instance();
            mirrored = lobby && !lobby->IsSameTeam(lobby->hostName);
        }
        if (side == 2)
            SetLadderSide(mirrored, syn.isHave);
        else if (side == 1)
            SetLadderSide(!mirrored, syn.isHave);
    } else if (syn.SynCode[0] == 1) {
        if (Snow* s = snow.Get()) s->DirctClear(syn.SynCode[1], true);
    }
}

void Grid::DesToryGrid() {
    // The crater and the stone are removed through their own DestoryThis, while the ladders are
    // destroyed directly, which sends no ladder record.
    if (eng::GameObject* crater = Crater.Get())
        if (auto* c = crater->GetComponent<::Crater>()) c->DestoryThis();
    if (::GraveStone* stone = GraveStone.Get()) stone->DestoryThis();
    if (eng::GameObject* r = RightLadder.Get()) r->world().Destroy(r);
    if (eng::GameObject* l = LeftLadder.Get()) l->world().Destroy(l);
    if (PlantBase* f = currFloatPlant.Get()) f->Dead({.synClient = true});
    // The last argument turns the death effect off, so a reset does not set off what the plants
    // would do when killed in battle.
    if (PlantBase* main = currPlantBase.Get()) KillStack(main, true, false);
}
