/*
 * Builds the two world stones of the menu area and answers the pointer on them. BuildWayStones
 * fills each stone's renderer, lit look and map sprite before Start notes the plain look to go
 * back to. Hover only swaps sprites and plays a sound. A press turns SeriesId into a place in
 * SelectMap's Stones and hands the choice to that stone, so nothing about locks or progress is
 * decided here.
 */
#include "frontend/WayStone.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "frontend/LevelSelector.h"
#include "frontend/SelectMap.h"
#include "frontend/SwampStone.h"
#include "frontend/YardStone.h"

namespace {
// Plays the clip at the behaviour's own world position. Without an AudioManager the call does
// nothing, so a hover still lights the stone, just silently.
void PlayAt(const eng::Behaviour* at, const AudioClipRef& clip) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio || !at) return;
    eng::Vec2 p = at->transform()->position();
    audio->PlayEFAudio(clip, p.x, p.y, true);
}
}  // namespace

// Asked afresh at each hover and press. A missing Input counts as a pointer off the interface, and
// a missing GameManager as offline, so neither blocks the stones.
bool WayStone::Ignored() {
    eng::Input* input = eng::Input::Instance();
    if (input && input->IsPointerOverUI()) return true;
    GameManager* gm = GameManager::Instance();
    return gm && gm->isOnline;
}

// Keeps a renderer that was already assigned and looks on its own object only when there is none.
void WayStone::Awake() {
    if (!REnderer) REnderer = gameObject()->GetComponent<eng::SpriteRenderer>();
}

// The plain look is read from the renderer, so it must have its unlit sprite by now; a lit one
// would be kept as the look to return to. SwampStone overrides Start and has to call this one as
// well.
void WayStone::Start() {
    if (REnderer) sprite = REnderer->sprite();
}

void WayStone::OnPointerEnter() {
    if (Ignored()) return;
    if (REnderer) REnderer->SetSprite(LightSprite);
    PlayAt(this, AudioConf::Get().Bleep);
}

// Does not ask Ignored: a stone lit before a panel covered it or before the game went online must
// still go dark when the pointer leaves.
void WayStone::OnPointerExit() {
    if (REnderer) REnderer->SetSprite(sprite);
}

void WayStone::OnPointerDown() {
    if (Ignored()) return;
    SelectMap* map = SelectMap::Instance();
    // Series count from 1 and Stones from 0: the swamp's 2 becomes index 1. A series of 0 would
    // wrap to the largest size_t and fail the size check below, so the press would simply do
    // nothing.
    const size_t index = static_cast<size_t>(SeriesId() - 1);
    MapStoneBase* stone = map && index < map->Stones.size() ? map->Stones[index].Get() : nullptr;
    if (!stone) return;
    // The picker's own stone chooses the world, so the board, its lock and the loaded progress
    // stay what that stone would have made them.
    stone->SelectThis();
    eng::Log::Debug("way stone " + std::to_string(SeriesId()) +
                    (map->BoardOpen() ? ": world open" : ": world closed"));
}

// --- the scene ----------------------------------------------------------------------------

namespace {
// The kind names both the object and its art: "Yard" gives YardStone.svg, YardStoneLight.svg and
// MapYard.svg, so a new kind needs all three files. The pivot {0.5, 0} is the bottom centre, which
// puts the stone's feet at the given world position. The plain and lit sprites share size and
// pivot, so the stone does not shift when it lights.
template <class T>
T* MakeWayStone(eng::World& world, eng::GameObject* parent, const std::string& kind, eng::Vec2 feet,
                const std::string& name) {
    const std::string art = "art/startscene/";
    // Drawn 1.1 x 1.35; shown a little larger so a finger finds it on a phone.
    const eng::Vec2 size{1.25f, 1.53f};
    eng::GameObject* obj = world.CreateObject(kind + "Stone", parent ? parent->transform() : nullptr);
    obj->transform()->SetPosition(feet);
    auto* sr = obj->AddComponent<eng::SpriteRenderer>();
    sr->SetSprite({art + kind + "Stone.svg", size, {0.5f, 0.0f}});
    sr->SetSortingOrder(32);
    auto* box = obj->AddComponent<eng::BoxCollider2D>();
    box->SetSize({0.98f, 1.38f});
    box->SetOffset({0.0f, 0.75f});
    auto* stone = obj->AddComponent<T>();
    stone->REnderer = sr;
    stone->LightSprite = {art + kind + "StoneLight.svg", size, {0.5f, 0.0f}};
    stone->MapSprite = {art + "Map" + kind + ".svg", {3.6f, 2.3f}, {0.5f, 0.5f}};
    // The world's name on the face below the carving.
    eng::GameObject* label = world.CreateObject("Label", obj->transform());
    label->transform()->SetLocalPosition({kind == "Swamp" ? 0.035f : 0.0f, 0.48f});
    auto* mesh = label->AddComponent<eng::TextMesh>();
    mesh->SetText(name);
    mesh->SetFontSize(34);
    mesh->SetBoard({0.7f, 0.34f});
    mesh->SetColor({0.20f, 0.24f, 0.22f, 1.0f});
    mesh->SetSortingOrder(40);
    return stone;
}
}  // namespace

// The offsets are in world units from the centre: with a centre of (0, -30) the yard stone's feet
// stand at (-1.35, -32.9) and the swamp stone's at (1.4, -33.05).
void BuildWayStones(eng::World& world, eng::GameObject* parent, eng::Vec2 menuCentre) {
    MakeWayStone<YardStone>(world, parent, "Yard", menuCentre + eng::Vec2{-1.35f, -2.9f}, "庭院");
    auto* swamp =
        MakeWayStone<SwampStone>(world, parent, "Swamp", menuCentre + eng::Vec2{1.4f, -3.05f}, "沼泽");
    // The padlock is a child of the stone, placed locally, so it moves with it. SwampStone scales
    // it between 0 and 1 through the Lock reference set at the end. Order 36 draws it over the
    // stone (32) and under the name (40).
    eng::GameObject* lock = world.CreateObject("Lock", swamp->transform());
    lock->transform()->SetLocalPosition({0.41f, 1.27f});
    auto* sr = lock->AddComponent<eng::SpriteRenderer>();
    sr->SetSprite({"art/startscene/MapLock.svg", {0.4f, 0.47f}, {0.5f, 0.5f}});
    sr->SetSortingOrder(36);
    swamp->Lock = lock;
}
