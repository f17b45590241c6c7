// The paths that put a made zombie on the board and announce it to the guests, the wave
// weights, the preview zombies, the coin roll and the yell.
#include <algorithm>
#include <string>

#include "board/Allcoin.h"
#include "board/MapBase.h"
#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "core/PoolManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "net/SocketServer.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieOutGround.h"

namespace {
bool IsPvP() {
    LV* lv = LV::Instance();
    return lv && lv->CurrLVType == LVType::PvP;
}
// The placing player is on the local player's team (everyone is, outside player-versus-player).
bool SameTeam(const std::string& player) {
    PvPSelector* lobby = PvPSelector::Instance();
    return !lobby || lobby->IsSameTeam(player);
}
int LaneCount(const MapBase* yard) { return yard ? yard->MapGridNum().y : 0; }

// A zombie the factory made that no path could place goes back to its pool.
void Discard(ZombieBase* zombie) {
    if (!zombie) return;
    // A template that still resolves takes the object back for reuse. Otherwise it is destroyed,
    // since an object with no pool to return to would stay in the world.
    if (zombie->Template().Resolve())
        PoolManager::Instance().PushObj(zombie->Template(), zombie->gameObject());
    else
        zombie->gameObject()->world().Destroy(zombie->gameObject());
}
}  // namespace

// Last step for a zombie that is placed at once. Init takes the current order number and the
// counter moves on only afterwards, before the next zombie is set up.
void ZombieManager::SetUpInPlay(ZombieBase* zombie, int lineNum, eng::Vec2 pos, bool isFirst) {
    zombie->transform()->SetParent(transform());
    zombie->Init(lineNum, currOrderNum, pos, isFirst);
    AdvanceOrderNum();
}

// --- registration and the wave spawn -----------------------------------------------------------

bool ZombieManager::UpdateZombie(ZombieType Type, ZombieBase* zombie, eng::Vec2 pos, int UpdateLine) {
    if (!zombie) return false;
    // ServerSendZombie reads PlacePlayer from the zombie and writes its online id into it, so a
    // placing player meant for the guests has to be set before this call.
    AddZombie(zombie);
    SetUpInPlay(zombie, UpdateLine, pos, true);
    // A first code of 0 marks a zombie that stands on the board at once; 1 would send the guests
    // through OutGround. The last argument is true when there is no placing player, and makes the
    // guests call the flag meter hook with the kind's weight.
    ServerSendZombie(zombie, Type, pos, UpdateLine, {0, 0, 0, 0}, zombie->PlacePlayer.empty());
    return true;
}

bool ZombieManager::UpdateZombie(ZombieType Type, eng::Vec2 mapPos, int updateLine) {
    MapManager* maps = MapManager::Instance();
    MapBase* yard = maps ? maps->GetCurrMap(mapPos) : nullptr;
    // -1 asks for a random lane, which needs a yard to count lanes on. A given lane goes on
    // without that test and is checked by the cell lookup below.
    if (updateLine == -1) {
        // Drawn before the factory's own draws.
        if (!yard) return false;
        updateLine = world().random().Range(0, LaneCount(yard));
    }
    int factoryLine = -1;
    ZombieBase* zombie = GetSummonZombie(Type, mapPos, true, factoryLine);
    if (!zombie) return false;
    // A lane picked by the factory wins over the one asked for: with updateLine 2 and factoryLine
    // 4 the zombie enters in lane 4, and with factoryLine still -1 it enters in lane 2.
    const int lane = factoryLine != -1 ? factoryLine : updateLine;
    Grid* cell = GetPosByGridVertical(mapPos, lane);
    if (!cell) {
        Discard(zombie);
        return false;
    }
    // Only the height comes from the cell; x is CreateX, so mapPos selects the yard but not the
    // column.
    return UpdateZombie(Type, zombie, {CreateX, cell->Position.y}, lane);
}

bool ZombieManager::MapSPZombie(ZombieType Type, eng::Vec2 spawnPos, MapBase* map) {
    int line = -1;
    ZombieBase* zombie = GetSummonZombie(Type, spawnPos, true, line);
    if (!zombie) return false;
    MapManager* maps = MapManager::Instance();
    // The asked point is kept as it is and the lane comes from the cell under it. The zombie
    // already exists here, so a point without a cell has to hand it back through Discard.
    Grid* cell = maps && map ? maps->GetGridByWorldPos(map, spawnPos) : nullptr;
    if (!cell) {
        Discard(zombie);
        return false;
    }
    return UpdateZombie(Type, zombie, spawnPos, cell->Point.y);
}

eng::GameObject* ZombieManager::CreateOneZombie(const TemplateRef& tmpl, int lineNum, eng::Vec2 vector) {
    if (tmpl.name().empty()) return nullptr;
    MapManager* maps = MapManager::Instance();
    MapBase* yard = maps ? maps->GetCurrMap(vector) : nullptr;
    // Checked before the pool is asked, so a refusal has nothing to return. On a yard of five
    // lanes 0 to 4 pass; without a yard LaneCount is 0 and none does.
    if (lineNum < 0 || lineNum >= LaneCount(yard)) return nullptr;
    eng::GameObject* obj = PoolManager::Instance().GetObj(tmpl);
    if (!obj) return nullptr;
    ZombieBase* zombie = obj->GetComponent<ZombieBase>();
    if (!zombie) {
        eng::Log::Error("zombie template " + tmpl.name() + " carries no zombie");
        PoolManager::Instance().PushObj(tmpl, obj);
        return nullptr;
    }
    // This path registers and sets up the zombie but sends no spawn record, so the zombie gets no
    // online id here.
    AddZombie(zombie);
    SetUpInPlay(zombie, lineNum, vector, true);
    return obj;
}

Grid* ZombieManager::GetPosByGridVertical(eng::Vec2 pos, int verticalNum) const {
    MapManager* maps = MapManager::Instance();
    return maps ? maps->GetGridByWorldPos(pos, verticalNum) : nullptr;
}

const char* ZombieManager::SummonZombie(ZombieType /*id1*/, Grid* /*grid*/) { return kSummonAnswer; }

const char* ZombieManager::SummonZombie(ZombieType id1, int lineNum, eng::Vec2 mapPos) {
    return SummonZombie(id1, GetPosByGridVertical(mapPos, lineNum));
}

ZombieBase* ZombieManager::SummonOnCell(ZombieType kind, Grid* grid) {
    // Guests get null, since their zombies come from the host's spawn records.
    if (!grid || Role::IsClient()) return nullptr;
    int line = -1;
    ZombieBase* zombie = GetSummonZombie(kind, grid->Position, false, line);
    if (zombie && !UpdateZombie(kind, zombie, grid->Position, grid->Point.y)) return nullptr;
    return zombie;
}

// --- rising out of the ground ----------------------------------------------------------------

ZombieBase* ZombieManager::OutGround(ZombieType Type, eng::Vec2 pos, const std::string& placePlayer,
                                     bool needArm, bool isHyp, bool purple, bool synClient) {
    // A guest gets past this only with synClient set, as the spawn record path does; a call
    // without it makes nothing there.
    if (Role::IsClient() && !synClient) return nullptr;
    MapManager* maps = MapManager::Instance();
    Grid* cell = maps ? maps->GetGridByWorldPos(pos) : nullptr;
    if (!cell) return nullptr;
    ZombieBase* zombie = GetNewZombie(Type, false);
    if (!zombie) return nullptr;

    zombie->PlacePlayer = placePlayer;
    zombie->transform()->SetParent(transform());
    zombie->CreateInit(false, cell, false, 1);
    const eng::Vec2 at{pos.x, cell->Position.y};

    AddZombie(zombie);
    // The side is applied now so that it holds during the rise, and again in FinishRise because
    // Init clears it. isHyp chooses whether the zombie is turned and purple chooses the call;
    // purple without isHyp only calls PurpleZombie.
    if (isHyp) {
        if (purple)
            zombie->Hypno(true);
        else
            zombie->RatThis(true);
    } else if (purple) {
        zombie->PurpleZombie();
    }
    const bool water = cell->isNoIceWater();
    float depth = 0.0f;
    if (water) {
        // Depth is negative and lowers the end of the climb: an InWaterDepth of 0.5 gives -0.5,
        // and the zombie stops half a unit below the cell's height.
        depth = -zombie->InWaterDepth();
        zombie->DirctInWater();
        zombie->OutWaterEvent();
    }

    // Sent at the start of the rise, so guests run it alongside the host. The codes stand for
    // risen from the ground, needArm, isHyp and purple, and the guests' UpdateZombie reads them
    // back by position.
    ServerSendZombie(zombie, Type, pos, cell->Point.y, {1, needArm ? 1 : 0, isHyp ? 1 : 0, purple ? 1 : 0},
                     false);

    // The rise takes time and either object may go meanwhile, so the callback and the routine hold
    // refs and test them on use instead of keeping raw pointers.
    const eng::Ref<ZombieBase> ref(zombie);
    const eng::Ref<Grid> cellRef(cell);
    // The rising effect (hand, dirt, mask) raises it when its template is there; without one
    // the zombie climbs by itself with the same timings.
    const TemplateRef& riseTmpl = GameConf::Get().ZombieOutGround;
    if (riseTmpl.HasBuilder())
        if (eng::GameObject* obj = PoolManager::Instance().GetObj(riseTmpl)) {
            // With the component present, the effect is given the finish as a callback and the
            // plain climb is skipped. An object without it goes back to the pool and the climb
            // below takes over.
            if (auto* rise = obj->GetComponent<ZombieOutGround>()) {
                obj->transform()->SetPosition(at);  // the rise happens at the asked x
                rise->CreateInit(
                    cell, zombie,
                    [ref, cellRef, at, depth, isHyp, purple] {
                        if (ZombieManager* zm = Instance())
                            zm->FinishRise(ref, cellRef, at, depth, isHyp, purple);
                    },
                    needArm && !water);
                return zombie;
            }
            PoolManager::Instance().PushObj(riseTmpl, obj);
        }
    // Water cancels the arm here as it does for the effect, so only an arm on dry ground waits 1
    // second; other cases wait 0.4.
    const float wait = !water && needArm ? 1.0f : 0.4f;
    StartRoutine(RiseWithoutEffect(ref, cellRef, at, depth, wait, isHyp, purple));
    return zombie;
}

eng::Routine ZombieManager::RiseWithoutEffect(eng::Ref<ZombieBase> zombie, eng::Ref<Grid> cell, eng::Vec2 pos,
                                              float depth, float wait, bool isHyp, bool purple) {
    // The zombie waits 2.5 below the cell, then climbs at 6 units a second.
    if (ZombieBase* z = zombie.Get()) z->transform()->SetPosition({pos.x, pos.y - 2.5f});
    co_await eng::Wait(wait);
    // Both refs are resolved anew on each pass, because either object can go while the routine is
    // suspended. On dry ground the climb from 2.5 below takes about 0.42 seconds (2.5 / 6); a
    // depth of -0.5 leaves 2 units, about 0.33 seconds.
    for (;;) {
        ZombieBase* z = zombie.Get();
        Grid* g = cell.Get();
        if (!z || !g) co_return;
        const float top = g->Position.y + depth;
        eng::Vec2 p = z->transform()->position();
        if (p.y >= top) break;
        float dt = co_await eng::Wait(0.0f);
        z = zombie.Get();
        if (!z) co_return;
        // Read again after the wait, so a sideways move made meanwhile is kept. The cap stops an
        // overshoot: from 0.1 below top, a dt of 0.05 would otherwise add 0.3.
        p = z->transform()->position();
        z->transform()->SetPosition({p.x, std::min(top, p.y + 6.0f * dt)});
    }
    FinishRise(zombie, cell, pos, depth, isHyp, purple);
}

void ZombieManager::FinishRise(eng::Ref<ZombieBase> zombieRef, eng::Ref<Grid> cellRef, eng::Vec2 pos,
                               float depth, bool isHyp, bool purple) {
    ZombieBase* zombie = zombieRef.Get();
    Grid* cell = cellRef.Get();
    if (!zombie || !cell) return;
    zombie->SpawnPos = {pos.x, cell->Position.y + depth};
    zombie->Init(cell->Point.y, currOrderNum, zombie->SpawnPos, false);
    if (cell->isNoIceWater()) zombie->DirctInWater();
    AdvanceOrderNum();
    // Set-up cleared the side flags: they are applied again.
    if (isHyp) {
        // Drops this zombie's entry, and dead refs on the way, before it is registered and turned
        // again, so no entry from the turn in OutGround is left beside the new one.
        auto& hyp = hypnoZombies;
        hyp.erase(std::remove_if(hyp.begin(), hyp.end(),
                                 [zombie](const eng::Ref<ZombieBase>& r) { return !r || r.Get() == zombie; }),
                  hyp.end());
        AddZombie(zombie);
        if (purple)
            zombie->Hypno(true);
        else
            zombie->RatThis(true);
    } else if (purple) {
        zombie->PurpleZombie();
    }
}

// --- LAN ----------------------------------------------------------------------------------------

void ZombieManager::ServerSendZombie(ZombieBase* zombie, ZombieType zombieType, eng::Vec2 pos, int UpdateLine,
                                     std::array<int, 4> SPcode, bool upLv) {
    // Only the host goes on, so callers need no role test of their own.
    if (!zombie || !Role::IsServer()) return;
    SocketServer* server = SocketServer::Instance();
    if (!server) return;
    ZombieSpawn spawn;
    spawn.PlacePlayer = zombie->PlacePlayer;
    spawn.Type = static_cast<int>(zombieType);
    spawn.SpawnPos = pos;
    // The record carries x as the placing player's team sees it.
    if (IsPvP() && !SameTeam(zombie->PlacePlayer)) spawn.SpawnPos.x = -spawn.SpawnPos.x;
    spawn.UpdateLine = UpdateLine;
    spawn.SpCode = SPcode;
    spawn.UpLv = upLv;
    int id = 0;
    // Draws as many ids as the zombie asks for, at least one, and keeps the last. With OnlineIdNum
    // 3 the server hands out three and the zombie takes the third.
    for (int i = 0, n = std::max(1, zombie->OnlineIdNum()); i < n; ++i) id = server->ItemId();
    zombie->OnlineId = id;
    spawn.OnlineId = id;
    server->SpawnZombie(spawn);
    zombie->ServerInitInfo();
}

bool ZombieManager::UpdateZombie(const ZombieSpawn& spawnInfo) {
    // A copy, because x and the hypno code may be flipped to this guest's view below.
    ZombieSpawn info = spawnInfo;
    const ZombieType type = static_cast<ZombieType>(info.Type);
    // A record that would make no zombie, or one of an id already in play, is refused.
    if (!HasKindClass(type)) {
        LogNoKind(type);
        eng::Log::Warning("zombie spawn record refused: kind " + std::to_string(info.Type) +
                          " makes no zombie");
        return false;
    }
    if (info.OnlineId <= 0 || FindByOnlineId(info.OnlineId)) {
        eng::Log::Warning("zombie spawn record refused: bad online id " + std::to_string(info.OnlineId));
        return false;
    }
    const bool pvp = IsPvP();
    // Undoes the host's mirroring. A zombie at x 3 on the host, placed by the other team, is sent
    // as -3; guests of that team use -3, and guests on the host's team reverse it.
    if (pvp && !SameTeam(info.PlacePlayer)) info.SpawnPos = MyTool::ReverseX(info.SpawnPos);
    MapManager* maps = MapManager::Instance();
    MapBase* yard = maps ? maps->GetCurrMap(info.SpawnPos) : nullptr;
    if (!yard) {
        eng::Log::Warning("zombie spawn record refused: its point lies on no yard");
        return false;
    }

    ZombieBase* zombie = nullptr;
    if (info.SpCode[0] != 0) {
        PvPSelector* lobby = PvPSelector::Instance();
        // SpCode[2] is relative to the host's side, so a guest on the other team flips it: a
        // zombie turned for the host (1) is an ordinary one here (0), and the reverse.
        if (pvp && lobby && !lobby->IsSameTeam(lobby->hostName)) info.SpCode[2] = info.SpCode[2] == 0 ? 1 : 0;
        zombie = OutGround(type, info.SpawnPos, info.PlacePlayer, info.SpCode[1] == 1, info.SpCode[2] == 1,
                           info.SpCode[3] == 1, true);
    } else {
        // Only this route tests the lane, since OutGround derives its own from the cell under the
        // point.
        if (info.UpdateLine < 0 || info.UpdateLine >= LaneCount(yard)) {
            eng::Log::Warning("zombie spawn record refused: lane " + std::to_string(info.UpdateLine) +
                              " is not on its yard");
            return false;
        }
        int line = -1;
        zombie = GetSummonZombie(type, info.SpawnPos, false, line);
        if (zombie) {
            AddZombie(zombie);
            SetUpInPlay(zombie, info.UpdateLine, info.SpawnPos, true);
            if (info.UpLv) GameHooks::Call(&GameHooks::flagMeterUpdateHead, GetZombieWeight(type));
            // A zombie placed by this guest's own team is turned. This has to follow set-up, which
            // clears the side flags.
            if (pvp && SameTeam(info.PlacePlayer)) zombie->RatThis(true);
        }
    }
    if (!zombie) return false;
    zombie->OnlineId = info.OnlineId;
    zombie->PlacePlayer = info.PlacePlayer;
    return true;
}

// --- weights --------------------------------------------------------------------------------------

int ZombieManager::GetZombieWeight(ZombieType type) {
    // The kind's row of the zombie table; kinds without a row carry none.
    const ZombieStats& row = ZombieStatTable::Of(type);
    // Without the present test, a kind lacking a row would report the weight of the defaults row,
    // which the table file can set.
    return row.present ? row.weight : -1;
}

// --- preview zombies ------------------------------------------------------------------------------

void ZombieManager::ShowZombie() {
    MapManager* maps = MapManager::Instance();
    LV* lv = LV::Instance();
    if (!maps || !lv) return;
    // Yard i shows the kinds of ZombieTypes[i], and the loop stops at the shorter list. Kinds and
    // points pair up the same way, so three points for five kinds show three zombies.
    for (size_t i = 0; i < maps->mapList.size() && i < lv->ZombieTypes.size(); ++i) {
        MapBase* yard = maps->mapList[i].Get();
        if (!yard) continue;
        const std::vector<ZombieType>& kinds = lv->ZombieTypes[i];
        std::vector<eng::Vec2> points = yard->GetShowZombiePos(static_cast<int>(kinds.size()));
        for (size_t j = 0; j < kinds.size() && j < points.size(); ++j) {
            int line = -1;
            ZombieBase* zombie = GetSummonZombie(kinds[j], points[j], false, line);
            if (!zombie) continue;
            AddZombie(zombie);
            zombie->transform()->SetParent(transform());
            // Previews take lane 0 and their index on the yard as order number, which leaves
            // currOrderNum untouched.
            zombie->Init(0, static_cast<int>(j), points[j], true);
            if (yard->IsWaterShow()) zombie->DirctInWater();
        }
    }
    ZombieStartIdel();
}

// --- coins ------------------------------------------------------------------------------------------

const TemplateRef* ZombieManager::CoinOfRoll(int r) {
    const GameConf& conf = GameConf::Get();
    // Tested from the top down: 199 and up gives a diamond, 187 to 198 a gold coin, 167 to 186 a
    // silver one, and anything lower gives null.
    if (r >= 199) return &conf.Diamond;
    if (r >= 187) return &conf.Goldcoin;
    if (r >= 167) return &conf.Silvercoin;
    return nullptr;
}

void ZombieManager::DropCoin(eng::Vec2 pos, bool AlwaysDrop) {
    if (IsPvP()) return;
    // AlwaysDrop starts the draw at 167, the lowest roll that yields a coin, so it cannot come out
    // empty. This bound has to move together with the one in CoinOfRoll.
    const int r = world().random().Range(AlwaysDrop ? 167 : 1, 200);
    if (const TemplateRef* tmpl = CoinOfRoll(r)) InstantiateItem(*tmpl, pos);
}

eng::GameObject* ZombieManager::InstantiateItem(const TemplateRef& tmpl, eng::Vec2 pos) {
    eng::GameObject* obj = PoolManager::Instance().GetObj(tmpl);
    if (!obj) return nullptr;
    obj->transform()->SetParent(nullptr);
    Allcoin* coin = obj->GetComponent<Allcoin>();
    if (!coin) {
        eng::Log::Error("pickup template " + tmpl.name() + " carries no pickup");
        // Destroyed rather than pooled, so the next drop is not handed the same object again.
        world().Destroy(obj);
        return nullptr;
    }
    coin->InitForItem(pos.x, pos.y);
    return obj;
}

// --- the yell -----------------------------------------------------------------------------------------

void ZombieManager::Start() { yell_ = StartRoutine(DoYell()); }

eng::Routine ZombieManager::DoYell() {
    for (;;) {
        co_await eng::Wait(5.0f);
        LVManager* lvm = LVManager::Instance();
        // Dead refs go first, or a board whose zombies are all gone would still count as occupied.
        eng::PruneDead(zombies);
        if (zombies.empty() || !lvm || !lvm->GameIsStart()) continue;
        if (world().random().Range(0, 10) != 9) continue;
        eng::Vec2 p = transform()->position();
        if (AudioManager* audio = AudioManager::Instance())
            audio->PlayEFAudio(AudioConf::Get().ZombieYell, p.x, p.y, true);
    }
}
