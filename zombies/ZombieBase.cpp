/*
 * Runs the shared life of a zombie: Init prepares a new or reused copy, State changes what it
 * does, and Update steps it. Numbers come from the kind's table row through Stats, unless a
 * subclass overrides the getters. Init reaches the subclass hooks in a fixed order:
 * CurrGridChangeEvent if a cell is found, NeedSynInit on a first set-up outside a guest, then
 * InitZombieHpState, and after it hit points and speed are filled. State filters a change and
 * passes it to CheckState, which sets the animator's "Change" number. A guest cannot enter Dead
 * through State; the host announces it with SendSyn.
 */
#include "zombies/ZombieBase.h"

#include <algorithm>
#include <cmath>

#include "board/MapBase.h"
#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/SocketServer.h"
#include "zombies/ZombieAnimEvent.h"
#include "zombies/ZombieRegistry.h"
#include "zombies/ZombieStats.h"

// --- hooks ----------------------------------------------------------------------------------

ZombieHooks* ZombieHooks::Find() {
    eng::World* w = eng::World::Current();
    return w ? w->FindService<ZombieHooks>() : nullptr;
}

ZombieHooks& ZombieHooks::Of(eng::World& world) { return world.Service<ZombieHooks>(); }

// --- construction ---------------------------------------------------------------------------

ZombieBase::ZombieBase() = default;
ZombieBase::~ZombieBase() = default;

void ZombieBase::Awake() {}

// --- the kind's row -----------------------------------------------------------------------------

const ZombieStats& ZombieBase::Stats() const {
    // The lookup goes by the object's dynamic type, so a subclass gets its own entry. The flag is
    // set even when nothing is found, so a class without an entry is searched for once and then
    // uses the table's defaults.
    if (!statsEntryFound_) {
        statsEntry_ = zombiereg::Find(std::type_index(typeid(*this)));
        statsEntryFound_ = true;
    }
    const auto* entry = static_cast<const zombiereg::Entry*>(statsEntry_);
    const int sub = entry && entry->subKind ? entry->subKind(*this) : 0;
    if (!statsTable_) statsTable_ = &ZombieStatTable::In(world());
    const ZombieStatTable& table = *statsTable_;
    const uint32_t gen = table.Generation();
    // The row pointer is kept between calls and fetched again when the sub-kind or the table's
    // generation number changes. Code that changes a sub-kind therefore needs no reset here, but
    // should not hold on to the old row.
    if (!statsRow_ || sub != statsSub_ || gen != statsGen_) {
        statsRow_ = entry ? &table.RowOf(entry->className, sub) : &table.Defaults();
        statsSub_ = sub;
        statsGen_ = gen;
    }
    return *statsRow_;
}

const TemplateRef& ZombieBase::Template() const { return Stats().tmpl; }
float ZombieBase::AnToSpeed() const { return Stats().AnToSpeed; }
float ZombieBase::DefSpeed() const { return Stats().speed; }
float ZombieBase::attackValue() const { return Stats().attackValue; }
int ZombieBase::MaxHP() const { return Stats().MaxHp; }

namespace {
std::vector<eng::Sprite> StageLooks(size_t count, const std::vector<eng::Sprite>& looks) {
    std::vector<eng::Sprite> out;
    // The result has exactly count entries, so it can be indexed in step with the stages. Three
    // stages with two looks give the two looks and an empty sprite; surplus looks are ignored.
    for (size_t i = 0; i < count; ++i) out.push_back(i < looks.size() ? looks[i] : eng::Sprite{});
    return out;
}
}  // namespace

void ZombieBase::FillStages(const ZombiePart& renderer, const std::vector<eng::Sprite>& looks) {
    const ZombieStats& row = Stats();
    HpState = row.stages;
    E1HpStateSprite = StageLooks(row.stages.size(), looks);
    const ZombiePart piece = renderer;  // may be EquipRenderer itself
    EquipRenderer = piece;
    if (row.stages.empty()) piece.Show(false);
}

void ZombieBase::FillDoorStages(const std::vector<eng::Sprite>& looks) {
    const ZombieStats& row = Stats();
    DoorHpState = row.doorStages;
    DoorHpStateSprite = StageLooks(row.doorStages.size(), looks);
    MaxDoorHp = row.MaxDoorHp();
}

void ZombieBase::FindParts() {
    // Parts belong to the copy, not to one life, so a reused copy keeps the ones it found first.
    // Children added later are not picked up in sprites.
    if (partsFound_) return;
    partsFound_ = true;
    eng::GameObject* go = gameObject();
    if (eng::GameObject* anim = go->FindChild("Animation")) {
        animationObj_ = anim;
        animator = anim->GetComponent<eng::Animator>();
        Sorting = anim->GetComponent<eng::SortingGroup>();
        // Remembers the drawing's resting place; Init puts it back there for each new life.
        animPos = anim->transform()->localPosition();
        sprites.clear();
        for (eng::Renderer* r : anim->GetComponentsInChildren<eng::Renderer>(true)) sprites.emplace_back(r);
        // The relay comes with the template; a template without one still gets the events.
        ZombieAnimEvent* relay = anim->GetComponent<ZombieAnimEvent>();
        animEvent_ = relay ? relay : anim->AddComponent<ZombieAnimEvent>();
    }
    if (!animator)
        animator = go->GetComponent<eng::Animator>();  // an animator on the root drives "Animation"
    capsuleCollider2D = go->GetComponentInChildren<eng::CapsuleCollider2D>(true);
    if (eng::GameObject* ice = go->FindChild("icetrap")) Icetrap = ice->GetComponent<eng::SpriteRenderer>();
    if (eng::GameObject* sh = go->FindChild("Shadow")) Shadow = sh->GetComponent<eng::SpriteRenderer>();
}

// --- small helpers --------------------------------------------------------------------------

bool ZombieBase::IsServer() {
    // Without a GameManager both this and IsClient answer false, so code guarded by !IsClient()
    // still runs while SendSyn sends nothing.
    GameManager* gm = GameManager::Instance();
    return gm && gm->isServer();
}

bool ZombieBase::IsClient() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->isClient();
}

bool ZombieBase::GameIsStart() {
    LVManager* lm = LVManager::Instance();
    return lm && lm->GameIsStart();
}

bool ZombieBase::HasSpState(int spState) {
    LV* lv = LV::Instance();
    if (!lv) return false;
    return std::find(lv->SpStates.begin(), lv->SpStates.end(), static_cast<LVSpState>(spState)) !=
           lv->SpStates.end();
}

bool ZombieBase::Invincible() const {
    ZombieHooks* h = ZombieHooks::Find();
    return h && h->zombieInvincible && h->zombieInvincible();
}

void ZombieBase::PlayAudio(const AudioClipRef& clip) const {
    if (AudioManager* am = AudioManager::Instance()) {
        eng::Vec2 p = Position();
        am->PlayEFAudio(clip, p.x, p.y);
    }
}

void ZombieBase::SendSyn(int group, int event, int value, eng::Vec2 twofloat) const {
    // Callers need no check of their own: anywhere but on the host this returns without sending.
    if (!IsServer()) return;
    SocketServer* server = SocketServer::Instance();
    if (!server) return;
    SynItem syn;
    syn.OnlineId = OnlineId;
    syn.Type = 2;
    syn.Twofloat = twofloat;
    syn.SynCode = {group, event, value, 0};
    server->SendSynBag(syn);
}

Grid* ZombieBase::LaneGridAt(int line, MapBase* map) const {
    MapManager* mm = MapManager::Instance();
    if (!mm) return nullptr;
    if (map) return mm->GetGridByWorldPos(map, Position(), line);
    return mm->GetGridByWorldPos(Position(), line);
}

eng::Vec2 ZombieBase::Position() const { return transform()->position(); }

// --- set-up -----------------------------------------------------------------------------------

void ZombieBase::Init(int lineNum, int orderNum, eng::Vec2 pos, bool IsFirst) {
    // 1. Parts of this copy, once.
    FindParts();
    inPool_ = false;
    diedThisLife_ = false;
    // 2.
    if (eng::GameObject* anim = animationObj_.Get()) anim->transform()->SetLocalPosition(animPos);
    for (const ZombiePart& s : headSprites) s.Show(true);
    for (const ZombiePart& s : legSprites) s.Show(true);
    returnFirstClick = false;
    if (ZombieAnimEvent* relay = animEvent_.Get()) relay->Bind(this, animator.Get());

    // 3. Place, yard and cell; a reused copy starts with no cell until the new one is known.
    currGrid = nullptr;
    // The cell was emptied by a direct write because CurrGrid(Grid*) ignores null. With no old
    // cell left, the assignment below counts as a change even when the copy starts on the cell
    // where it last stood.
    LaneChanged();
    nextGrid = nullptr;
    lastGrid = nullptr;
    IsFacingLeft(true);  // before the move: turning shifts the body by the shadow's offset
    SpawnPos = pos;
    transform()->SetPosition(pos);
    transform()->SetZ(0.0f);
    MapManager* mm = MapManager::Instance();
    currMap = mm ? mm->GetNearestMap(pos) : nullptr;
    // This already fires CurrGridChangeEvent, before the state, the hit points and
    // InitZombieHpState have been renewed. An override that counts cells or reads such fields
    // still sees the last life's values here.
    if (mm && currMap) CurrGrid(mm->GetGridByWorldPos(currMap.Get(), pos, lineNum));

    // 4.
    onlyBoomHurt = false;
    dontChangeState = false;
    yuckPending = false;
    anCanMove = true;
    AddSpeed = 0.0f;
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(true);
    InWater(false);
    going = false;

    // 5. Draw order in the lane band.
    if (Grid* g = CurrGrid()) {
        // Each row owns a band of 200 orders: orderNum 5 in row 3 gives 5 + 600 + 100 = 705, which
        // lies between the same slot in row 2 (505) and row 4 (905).
        SortOrder(orderNum + g->Point.y * 200 + 100);
        if (WaterMask) WaterMask->SetEnabled(false);
    }

    // 6.
    FrozenLevel(0);
    isDropArm = false;
    isDropHead = false;
    butter.Show(false);
    if (!normalHead.empty()) {
        HeadRenderer.SetPicture(normalHead);
        JawRenderer.Show(true);
    }

    // 7.
    isHypno = false;
    hypnoAttackTarget = nullptr;
    StopRoutine(changeLineRoutine);
    needHypnoPurple = false;

    // 8.
    if (Icetrap) {
        Icetrap->SetSortingOrder(SortOrder() + 1);
        Icetrap->SetEnabled(false);
    }
    if (Shadow) {
        Shadow->SetEnabled(true);
        Shadow->SetSortingOrder(10);
        Shadow->SetMaskInteraction(eng::MaskInteraction::VisibleOutsideMask);
    }

    // 9.
    SetAllBrightness(1.0f);
    float alpha = HasSpState(static_cast<int>(LVSpState::InvisibleZombie)) ? 0.0f : 1.0f;
    SetAllColor({1, 1, 1, alpha});
    if (Shadow) Shadow->SetColor({1, 1, 1, alpha});

    // 10.
    if (IsFirst && !IsClient()) NeedSynInit();

    // 11. Slot 100 is the previews' and almanac figures'.
    if (orderNum != 100) IsOVer = false;

    // 12. Written directly: this is how a pooled copy leaves Dead.
    state = ZombieState::Walk;

    // 13.
    if (isIcetrap) UnIce();
    FrozenLevel(0);
    if (isButter) UnButter();
    if (isDizzy) EndDizzy();
    ResetSpeedRate();

    // 14.
    InitZombieHpState();
    // InitZombieHpState must come before these lines: it can fill the stages and MaxDoorHp, which
    // the hit point setters and DoorHp(MaxDoorHp) build on.
    currHpState = 0;
    Hp(MaxHP());
    DoorHp(MaxDoorHp);
    // AddSpeed was zeroed in step 4, so a value here was set by one of the hooks since then, after
    // the rate was last computed.
    if (AddSpeed != 0.0f) ResetSpeedRate();
    // The state was written directly, past State(), so the walk animation has to be started by
    // hand.
    CheckState();
    Speed(DefSpeed());

    // 15. Straight into open water.
    if (Grid* g = CurrGrid()) {
        MapBase* map = CurrMap();
        if (map && map->IsWaterShow() && g->isNoIceWater() &&
            eng::Vec2::Distance(Position(), g->Position) < 2.0f) {
            DirctInWater();
            // Sinks the body by its water depth at once, since it starts in the water and does not
            // walk in from the edge.
            transform()->SetPosition(Position() - eng::Vec2{0.0f, InWaterDepth()});
        }
    }
}

void ZombieBase::CreateInit(bool inGrid, Grid* grid, bool isRat, int Spcode) {
    // Init clears IsOVer for any order but 100, so passing 100 below keeps it set. Update then
    // stops before moving or eating, and ResetAnimationSpeed leaves the animator alone.
    IsOVer = true;
    Init(0, 100, {0.0f, 0.0f}, true);
    if (grid) transform()->SetPosition(grid->Position);
    int order;
    if (inGrid) {
        // With Spcode 1 the figure sorts inside its row's band: row 2 gives 2 * 200 + 191 = 591.
        // Otherwise it gets a fixed order, one lower in the grid than outside it.
        order = (Spcode == 1 && grid) ? grid->Point.y * 200 + 191 : 2011;
        for (auto& s : sprites)
            if (s) {
                eng::Color c = s->color();
                c.a = 0.7f;
                s->SetColor(c);
            }
    } else {
        order = (Spcode == 1 && grid) ? grid->Point.y * 200 + 191 : 2012;
    }
    SortOrder(order);
    if (Shadow) Shadow->SetEnabled(false);
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
    StartIdel();
    anCanMove = false;
    if (isRat) RatThis(true);
    // Comes after StartIdel, which starts the idle clip at a random point; speed 0 then freezes
    // the figure in that pose.
    if (animator) animator->SetSpeed(0.0f);
    CreateInitZombie();
}

void ZombieBase::UpdateForCreate(Grid* grid) {
    if (grid) transform()->SetPosition(grid->Position);
}

void ZombieBase::InitForAlmanac(eng::Vec2 pos) {
    IsOVer = true;
    Init(0, 100, {0.0f, 0.0f}, true);
    // Unlike CreateInit, this does not set the animator's speed to 0 after the idle clip starts.
    StartIdel();
    transform()->SetPosition(pos);
    if (WaterMask) WaterMask->SetEnabled(false);
    if (Shadow) Shadow->SetSortingOrder(0);
    AlmanacInitZombie();
}

void ZombieBase::StartIdel() {
    if (animator) animator->SetInteger("Change", ZombieChange::Idel);
    State(ZombieState::Idel);
}

// --- state ----------------------------------------------------------------------------------

void ZombieBase::State(ZombieState s) {
    // Dead is final for this setter; Init leaves it by writing the field. Asking for the current
    // state again is not filtered out, so State(Walk) on a walking zombie runs CheckState once
    // more.
    if (state == ZombieState::Dead) return;
    // The lock holds only once the game has started, and it does not stop a death.
    if (s != ZombieState::Dead && dontChangeState && GameIsStart()) return;
    if (s == ZombieState::Dead && IsClient()) return;
    if (s == ZombieState::Dead) {
        dontChangeState = false;
        yuckPending = false;
        SendSyn(1, 0);
    }
    state = s;
    ResetAnimationSpeed();
    CheckState();
}

void ZombieBase::CheckState() {
    switch (state) {
        case ZombieState::Idel:
            if (animator) animator->Play("idel1", world().random().Range(0.0f, 1.0f));
            break;
        case ZombieState::Walk:
            SetAnimatorChange(ZombieChange::Walk);
            break;
        case ZombieState::Attack:
            SetAnimatorChange(ZombieChange::Attack);
            break;
        case ZombieState::Dead:
            if (Shadow) Shadow->SetEnabled(false);
            if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
            SetAnimatorChange(ZombieChange::Dead);
            break;
    }
}

void ZombieBase::SetAnimatorChange(int Change) {
    // After death only the numbers from DeadFirst to DeadLast pass, so a late walk or attack
    // request cannot break off the death animation.
    if (state == ZombieState::Dead && (Change < ZombieChange::DeadFirst || Change > ZombieChange::DeadLast))
        return;
    if (animator) animator->SetInteger("Change", Change);
}

void ZombieBase::ResetAnimationSpeed() {
    if (IsOVer || !animator) return;
    float rate;
    // Tested before IsHeld, so a zombie that dies while held still plays its death.
    if (state == ZombieState::Dead) {
        rate = speedRate;
    } else if (IsHeld()) {
        rate = 0.0f;
    } else if (state == ZombieState::Walk) {
        // Matches the steps to the ground covered. With speedRate 0.5, AnToSpeed 4 and speed 2 the
        // rate is 0.5 * 4 / 2 = 1; a slower speed raises it. The zero test also keeps the division
        // away from 0.
        rate = (speedRate == 0.0f || speed == 0.0f) ? 0.0f : speedRate * AnToSpeed() / std::fabs(speed);
    } else {
        rate = speedRate;
    }
    animator->SetSpeed(rate);
}

// --- position and identity ------------------------------------------------------------------

Grid* ZombieBase::CurrGrid() const { return currGrid.Get(); }

void ZombieBase::CurrGrid(Grid* grid) {
    // Null is ignored, so a zombie that leaves the known cells keeps its last one. The same cell
    // is ignored too, which lets Update call this every frame without firing the change event.
    if (!grid || grid == currGrid.Get()) return;
    const Grid* was = currGrid.Get();
    if (!was || was->Point.y != grid->Point.y) LaneChanged();
    currGrid = grid;
    MapManager* mm = MapManager::Instance();
    // The two calls pass opposite flags, so lastGrid is the neighbour behind the zombie and
    // nextGrid the one ahead; turning round swaps them.
    lastGrid = mm ? mm->GetNextGrid(grid, isFacingLeft) : nullptr;
    nextGrid = mm ? mm->GetNextGrid(grid, !isFacingLeft) : nullptr;
    ResetMoveTarget();
    // Comes last, so an override already sees the new cell, its neighbours and the new move
    // target.
    CurrGridChangeEvent(lastGrid.Get());
}

MapBase* ZombieBase::CurrMap() const { return currMap.Get(); }
void ZombieBase::CurrMap(MapBase* map) { currMap = map; }

int ZombieBase::CurrLine() const {
    Grid* g = CurrGrid();
    return g ? g->Point.y : -1;
}

void ZombieBase::IsFacingLeft(bool value) {
    if (value == isFacingLeft) return;
    isFacingLeft = value;
    eng::Vec2 dir = AttackDir();
    attackDir_ = {-dir.x, dir.y};
    eng::Transform* t = transform();
    eng::Vec2 scale = t->localScale();
    float shadowX = Shadow ? Shadow->transform()->localPosition().x : 0.0f;
    t->SetLocalScale({-scale.x, scale.y});
    // Turning breaks off an attack and goes back to walking, unless dontChangeState holds the
    // state in a started game.
    if (state != ZombieState::Dead) State(ZombieState::Walk);
    // Keeps the shadow in place while the body flips around it. At scale 1 with the shadow at
    // local x 0.3, mirroring moves the shadow from +0.3 to -0.3, so the body shifts by 2 * 0.3 =
    // 0.6; from scale -1 the shift is -0.6.
    float shift = (scale.x < 0.0f ? -2.0f : 2.0f) * shadowX;
    t->SetPosition(t->position() + eng::Vec2{shift, 0.0f});
    if (Grid* g = CurrGrid()) {
        MapManager* mm = MapManager::Instance();
        lastGrid = mm ? mm->GetNextGrid(g, isFacingLeft) : nullptr;
        nextGrid = mm ? mm->GetNextGrid(g, !isFacingLeft) : nullptr;
    }
    ResetMoveTarget();
    ChangeFacingEvent();
}

int ZombieBase::SortOrder() const { return Sorting ? Sorting->sortingOrder() : 0; }

void ZombieBase::SortOrder(int order) {
    if (Sorting) Sorting->SetSortingOrder(order);
    // Order 705 gives the mask the range 704 to 705 and puts the ice at 706, just in front of the
    // body.
    if (WaterMask) WaterMask->SetRange(order - 1, order);
    if (Icetrap) Icetrap->SetSortingOrder(order + 1);
}

eng::Transform* ZombieBase::AnimTranform() const {
    eng::GameObject* anim = animationObj_.Get();
    return anim ? anim->transform() : nullptr;
}

void ZombieBase::FaceDrawing(eng::Transform* drawing, bool isLeft) {
    eng::Transform* t = drawing ? drawing : AnimTranform();
    if (!t) return;
    eng::Vec2 s = t->localScale();
    eng::Vec2 p = t->localPosition();
    // Absolute values make the result depend on isLeft alone, so repeating a call changes nothing.
    // MirrorDrawing flips whatever is there, and a second call undoes the first.
    t->SetLocalScale({isLeft ? std::fabs(s.x) : -std::fabs(s.x), s.y});
    t->SetLocalPosition({isLeft ? -std::fabs(p.x) : std::fabs(p.x), p.y});
}

void ZombieBase::MirrorDrawing(eng::Transform* drawing) {
    eng::Transform* t = drawing ? drawing : AnimTranform();
    if (!t) return;
    eng::Vec2 s = t->localScale();
    eng::Vec2 p = t->localPosition();
    t->SetLocalScale({-s.x, s.y});
    t->SetLocalPosition({-p.x, p.y});
}

ZombiePart ZombieBase::BodySlot(const char* slot) const {
    eng::Transform* anim = AnimTranform();
    eng::ClipPlayer* clip = anim ? anim->gameObject()->GetComponent<eng::ClipPlayer>() : nullptr;
    return clip ? ZombiePart{clip, slot} : ZombiePart{};
}

eng::ClipPlayer* ZombieBase::BindBodyParts(const char* eyeSlot, bool armPieces) {
    if (bodyPartsBound_) return nullptr;
    eng::Transform* anim = AnimTranform();
    eng::ClipPlayer* clip = anim ? anim->gameObject()->GetComponent<eng::ClipPlayer>() : nullptr;
    if (!clip) return nullptr;
    // Set only once a clip is found, so a failed attempt can be repeated. Later calls return null,
    // which lets a caller use the returned clip to bind its own extra parts just once.
    bodyPartsBound_ = true;
    if (eng::GameObject* b = anim->gameObject()->FindChild("Butter"))
        butter = {b->GetComponent<eng::SpriteRenderer>(), ""};
    if (armPieces) {
        UpArmRenderer = {clip, "_Arm1Tex"};
        MidArmRenderer = {clip, "_Arm2Tex"};
        LowArmRenderer = {clip, "_Arm3Tex"};
    }
    HeadRenderer = {clip, "_HeadTex"};
    JawRenderer = {clip, "_JawTex"};
    headSprites = {HeadRenderer, JawRenderer};
    if (eyeSlot) headSprites.push_back({clip, eyeSlot});
    return clip;
}

// --- frame step -----------------------------------------------------------------------------

void ZombieBase::Update() {
    // These two run even for previews, almanac figures and held zombies; the check below stops
    // just the moving and eating.
    UpdateThis();
    ClickCheck();
    if (IsOVer || IsHeld()) return;
    switch (state) {
        case ZombieState::Attack: {
            if (hp > 0) {
                MapManager* mm = MapManager::Instance();
                MapBase* map = mm ? mm->GetCurrMap(Position()) : nullptr;
                // Looks up the cell again while eating, since the body can be shifted without
                // Move. The current line is passed along, so the lookup asks for the same lane.
                if (map && CurrGrid()) CurrGrid(mm->GetGridByWorldPos(map, Position(), CurrLine()));
            }
            EatCheck();
            // The state is read again because EatCheck may just have ended the attack.
            if (state == ZombieState::Attack && CanUseLadder() && !dontChangeState) {
                Grid* g = AttackGrid.Get();
                // A zombie facing left comes at the cell from its right side, so the ladder that
                // serves it is the right one.
                if (g && (isFacingLeft ? g->HaveRightLadder() : g->HaveLeftLadder())) UpLadder();
            }
            break;
        }
        case ZombieState::Walk: {
            Move();
            // Move can end this life or switch the object off; the border checks must not then
            // kill it a second time.
            if (state == ZombieState::Dead || !gameObject()->activeInHierarchy()) break;
            // The right-hand limit applies in every level type: at x 8.7 the zombie is removed. In
            // PvP, one within that limit is also removed when no map lies under it.
            if (Position().x > 8.6f) {
                DirectDead({});
            } else if (LV* lv = LV::Instance(); lv && lv->CurrLVType == LVType::PvP) {
                MapManager* mm = MapManager::Instance();
                if (!mm || !mm->GetCurrMap(Position())) DirectDead({});
            }
            break;
        }
        case ZombieState::Idel:
        case ZombieState::Dead:
            break;
    }
}
