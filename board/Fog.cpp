/*
 * Lays one tile on each covered cell and moves them all together through the x of the fog object:
 * 0 is at rest over the yard, OutX is off it to the right. MoveCoroutine holds the current slide
 * and BackCoroutine the delayed return after a blow. While isNormalPos is true, light changes fade
 * a tile gradually; otherwise they switch it at once. When a return ends, each tile takes its
 * light count again from its cell.
 */
#include "board/Fog.h"

#include <algorithm>

#include "board/MapBase.h"
#include "engine/base/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace {
constexpr float kSmoothStop = 1.0f;  // the smoothed return hands over to a steady creep here
constexpr float kCreepStep = 0.04f;  // per physics step and unit of smoothing time
constexpr float kNoMaxSpeed = 1.0e9f;
}  // namespace

// --- tiles ---------------------------------------------------------------------------------------

void Fog::SubFrog::LightNum(int value) {
    // Lowering a count that is already 0 leaves it at 0, so a surplus removal cannot cancel a
    // later light.
    lightNum = std::max(0, value);
    if (::Fog* fog = Fog2.Get()) {
        fog->StartFade(*this, value > 0);
        return;
    }
    if (eng::SpriteRenderer* r = render.Get()) r->SetEnabled(value <= 0);
}

void Fog::SubFrog::AllDisplay() {
    if (eng::SpriteRenderer* r = render.Get()) {
        r->SetEnabled(true);
        eng::Color c = r->color();
        r->SetColor({c.r, c.g, c.b, alpha});
    }
}

// Stops the tile's earlier fade, so hiding and showing never pull on its alpha together.
void Fog::StartFade(SubFrog& tile, bool hide) {
    StopCor(tile.fade);
    tile.fade = starcccc(FadeTile(tile.point, hide));
}

Fog::SubFrog* Fog::TileAt(Vec2Int point) {
    auto it = pairs.find(point);
    return it == pairs.end() ? nullptr : &it->second;
}

// Looks its tile up at every step: the tile may be gone (ClearFog) while the fade runs.
eng::Routine Fog::FadeTile(Vec2Int point, bool hide) {
    for (;;) {
        SubFrog* tile = TileAt(point);
        eng::SpriteRenderer* r = tile ? tile->render.Get() : nullptr;
        if (!r) co_return;
        // Away from its resting place the tile is switched without a fade, and its alpha stays as
        // it was.
        if (!isNormalPos) {
            r->SetEnabled(!hide);
            break;
        }
        // A fade starts from the present alpha, so an interrupted one turns round without a jump.
        // At 2 per second, 0.9 to 0 takes about 0.45 s.
        eng::Color c = r->color();
        if (hide) {
            if (c.a <= 0.0f) {
                r->SetEnabled(false);
                break;
            }
        } else {
            r->SetEnabled(true);
            if (c.a >= tile->alpha) break;
        }
        float dt = co_await eng::FixedStep();
        tile = TileAt(point);
        r = tile ? tile->render.Get() : nullptr;
        if (!r) co_return;
        c = r->color();
        float a = hide ? std::max(0.0f, c.a - kFadeRate * dt) : std::min(tile->alpha, c.a + kFadeRate * dt);
        r->SetColor({c.r, c.g, c.b, a});
    }
    if (SubFrog* tile = TileAt(point)) tile->fade = {};
}

// --- the fog -------------------------------------------------------------------------------------

void Fog::Awake() { Yard(); }

Fog* Fog::Of(MapBase* yard) {
    if (!yard) return nullptr;
    if (Fog* fog = yard->fog.Get()) return fog;
    static const TemplateRef kFog{"Fog"};
    eng::GameObject* obj = kFog.Instantiate();
    Fog* fog = obj ? obj->GetComponent<Fog>() : nullptr;
    if (!fog) {
        // A template without a Fog component is of no use here, so its object is removed at once.
        if (obj) obj->world().DestroyImmediate(obj);
        return nullptr;
    }
    obj->transform()->SetParent(yard->transform(), false);
    // The object was made before it hung under this yard, so the links in both directions are set
    // here instead of relying on Awake to find the yard.
    fog->currMap = yard;
    yard->fog = fog;
    return fog;
}

MapBase* Fog::Yard() {
    if (!currMap)
        if (eng::Transform* up = transform()->parent())
            if (MapBase* map = up->gameObject()->GetComponentInParent<MapBase>()) currMap = map;
    MapBase* map = currMap.Get();
    // The first fog to claim a yard keeps it.
    if (map && !map->fog) map->fog = this;
    return map;
}

float Fog::X() const { return transform()->position().x; }

void Fog::SetX(float x) {
    eng::Vec2 p = transform()->position();
    transform()->SetPosition({x, p.y});
}

eng::RoutineHandle Fog::starcccc(eng::Routine routine) { return StartRoutine(std::move(routine)); }

void Fog::StopCor(eng::RoutineHandle& handle) { StopRoutine(handle); }

void Fog::CreateFog(int FogNum) {
    isOpen = true;
    ClearFog();
    isNormalPos = false;
    MapBase* map = Yard();
    float yardY = map ? map->Position().y : transform()->position().y;
    // The fog must stand at x 0 while the tiles are laid, because they take their cells' world
    // positions; the final SetX then shifts them all together.
    transform()->SetPosition({0.0f, yardY});
    if (!map) return;

    const int columns = map->MapGridNum().x;
    // On nine columns a FogNum of 4 gives 5, so columns 5 to 8 are covered. A FogNum above the
    // column count gives a negative number and covers every cell.
    const int first = columns - FogNum;
    const std::vector<Grid*>& cells = map->GridList();
    const int pictures = std::min(kPictures, static_cast<int>(sprites.size()));
    bool firstTile = true;
    for (size_t k = 0; k < cells.size(); ++k) {
        Grid* g = cells[k];
        if (!g || g->Point.x < first) continue;
        eng::GameObject* obj = subFog.Instantiate();
        if (!obj) continue;
        obj->transform()->SetParent(transform(), false);
        obj->transform()->SetPosition(g->Position);
        SubFrog tile;
        tile.point = g->Point;
        tile.grid = g;
        tile.Fog2 = this;
        tile.alpha = g->Point.x == first ? kFirstColumnAlpha : kAlpha;
        if (eng::SpriteRenderer* r = obj->GetComponent<eng::SpriteRenderer>()) {
            if (pictures > 0) r->SetSprite(sprites[static_cast<size_t>(world().random().Range(0, pictures))]);
            r->SetSortingOrder(static_cast<int>(k) + kTileOrder);
            r->SetColor({1, 1, 1, tile.alpha});
            tile.render = r;
        }
        if (firstTile) {
            // Puts the first tile at x 13.4 when the fog is out: a tile at 1.4 gives an OutX of
            // 12. If no tile is made, OutX keeps its old value.
            OutX = kOutOffset - g->Position.x;
            firstTile = false;
        }
        pairs.insert_or_assign(g->Point, std::move(tile));
    }
    SetX(OutX);
}

void Fog::MoveIn() {
    if (!isOpen) return;
    StopCor(MoveCoroutine);
    MoveCoroutine = starcccc(Return(0.0f, 1.0f));
}

void Fog::CloseFog() {
    if (!isOpen) return;
    // Cleared before the slide starts, since SlideOut reads it at the end to choose between
    // removing the tiles and planning a return.
    isOpen = false;
    StopCor(MoveCoroutine);
    StopCor(BackCoroutine);  // a pending return must not bring a closed fog back
    MoveCoroutine = starcccc(SlideOut(1.0f));
}

void Fog::Blow() {
    if (!isOpen) return;
    StopCor(MoveCoroutine);
    StopCor(BackCoroutine);  // a return already under way would pull against the slide
    MoveCoroutine = starcccc(SlideOut(kBlowSpeed));
}

// A block with x 1 and y 1 around (4, 2) covers columns 3 to 5 and lanes 1 to 3, nine cells, or
// five without corners. Cells without a tile are skipped.
void Fog::LightFog(Vec2Int pos, const LightHow& how) {
    const int x = how.x, y = how.y;
    for (int cx = pos.x - x; cx <= pos.x + x; ++cx)
        for (int cy = pos.y - y; cy <= pos.y + y; ++cy) {
            bool corner = (cx == pos.x - x || cx == pos.x + x) && (cy == pos.y - y || cy == pos.y + y);
            // In a 0 by 0 block the only cell counts as a corner, so it is exempted or it would
            // never be lit.
            if (how.noCorner && corner && (x != 0 || y != 0)) continue;  // as MapManager::LightGrid
            if (SubFrog* tile = TileAt({cx, cy})) tile->LightNum(tile->LightNum() + (how.isLight ? 1 : -1));
        }
}

void Fog::ClearFog() {
    for (auto& [point, tile] : pairs) {
        StopCor(tile.fade);
        if (eng::SpriteRenderer* r = tile.render.Get()) world().Destroy(r->gameObject());
    }
    pairs.clear();
}

eng::Routine Fog::SlideOut(float speed) {
    isNormalPos = false;
    // With OutX at 12, a blown fog needs about 30 physics steps and a closing one about 120.
    while (X() < OutX) {
        co_await eng::FixedStep();
        SetX(std::min(OutX, X() + kSlideStep * speed));
    }
    MoveCoroutine = {};
    if (!isOpen) {
        ClearFog();
        co_return;
    }
    StopCor(BackCoroutine);
    BackCoroutine = starcccc(Return(kBackDelay, 1.0f));
    // Tiles are shown in full while the fog is away, whatever light they had; Return applies the
    // light again once the fog rests.
    for (auto& [point, tile] : pairs) {
        StopCor(tile.fade);
        tile.AllDisplay();
    }
}

eng::Routine Fog::Return(float delay, float smoothTime) {
    if (delay > 0.0f) co_await eng::Wait(delay);
    // Smoothing slows down as it nears 0, so the last unit is covered at a steady pace: 0.04 a
    // step with smoothing time 1, about 25 steps.
    while (X() > kSmoothStop) {
        float dt = co_await eng::FixedStep();
        SetX(eng::Mathf::SmoothDamp(X(), 0.0f, velocity, smoothTime, kNoMaxSpeed, dt));
    }
    while (X() > 0.0f) {
        co_await eng::FixedStep();
        SetX(std::max(0.0f, X() - kCreepStep * smoothTime));
    }
    // SmoothDamp keeps its speed here between calls, so it is reset for the next return.
    velocity = 0.0f;
    // Must come before the light counts are applied, or FadeTile would switch the tiles off at
    // once instead of fading them.
    isNormalPos = true;
    // The cell's count includes lights that changed while the fog was away. A tile whose cell is
    // gone keeps its own count.
    for (auto& [point, tile] : pairs)
        if (Grid* g = tile.grid.Get()) tile.LightNum(g->LightNum);
}

void Fog::OnDestroy() { pairs.clear(); }

void Fog::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<Fog>("Fog").Field("sprites", &Fog::sprites);
}
