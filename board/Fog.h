#pragma once
#include <map>
#include <vector>

#include "core/Grid.h"
#include "core/TemplateRef.h"
#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class World;
}
class MapBase;

// Orders cell points by lane, then column (the key of the fog's tile table).
struct Vec2IntLess {
    bool operator()(const Vec2Int& a, const Vec2Int& b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
};

// The fog over the right-hand columns of one yard. It waits off the yard to the right once made,
// slides in when the fight starts, slides out when blown (and comes back 25 s later) or closed
// (its tiles then go). While it rests over the yard each tile fades out while some light reaches
// its cell and back in once none does.
class Fog : public eng::Behaviour {
public:
    // One fog tile of a cell.
    class SubFrog {
    public:
        eng::Ref<eng::SpriteRenderer> render;
        eng::Ref<Grid> grid;
        eng::Ref<::Fog> Fog2;
        float alpha = 0.9f;  // the tile's full alpha, taken at creation
        eng::RoutineHandle fade;

        int LightNum() const { return lightNum; }
        // Stores the count (0 at least) and restarts the fade: hiding while above 0, showing
        // otherwise.
        void LightNum(int value);
        // Switches the tile on at its full alpha.
        void AllDisplay();

    private:
        friend class Fog;
        Vec2Int point{};
        int lightNum = 0;
    };

    static constexpr float kFirstColumnAlpha = 0.85f;
    static constexpr float kAlpha = 0.9f;
    static constexpr float kOutOffset = 13.4f;  // OutX = this - the first tile's x
    static constexpr float kBackDelay = 25.0f;  // a blown fog's wait off the yard
    static constexpr float kSlideStep = 0.1f;   // per physics step and unit of speed
    static constexpr float kBlowSpeed = 4.0f;
    static constexpr float kFadeRate = 2.0f;  // alpha per second of a tile fade
    static constexpr int kTileOrder = 1000;   // + the cell's index
    static constexpr int kPictures = 8;       // tiles draw from the first this many sprites

    // --- fields (set by the yard template) ---------------------------------------------------
    TemplateRef subFog{"FogTile"};  // the tile (a sprite object)
    eng::Ref<MapBase> currMap;
    std::vector<eng::Sprite> sprites;
    bool isOpen = false;
    eng::RoutineHandle BackCoroutine;
    bool isNormalPos = false;
    float OutX = 0.0f;
    float velocity = 0.0f;
    eng::RoutineHandle MoveCoroutine;
    std::map<Vec2Int, SubFrog, Vec2IntLess> pairs;

    bool IsOpen() const { return isOpen; }
    void IsOpen(bool v) { isOpen = v; }

    // Covers the last FogNum columns of the yard; the fog waits off the yard until MoveIn.
    void CreateFog(int FogNum);
    // Slides in over the yard (smoothing time 1), at once.
    void MoveIn();
    // Slides out at speed 1 for good: the tiles go once it is out.
    void CloseFog();
    // Slides out at speed 4; it comes back by itself 25 s after it is out.
    void Blow();
    // Raises (isLight) or lowers the light count of every tile over the block of cells
    // pos.x - x .. pos.x + x, pos.y - y .. pos.y + y (without its corners when noCorner).
    struct LightHow {
        int x = 0;
        int y = 0;
        bool isLight = true;
        bool noCorner = false;
    };
    void LightFog(Vec2Int pos, const LightHow& how);
    // Destroys every tile.
    void ClearFog();
    // A timed routine on the fog object, and its stop (the handle is cleared).
    eng::RoutineHandle starcccc(eng::Routine routine);
    void StopCor(eng::RoutineHandle& handle);

    // The tile over a cell, or null.
    SubFrog* TileAt(Vec2Int point);

    // The yard's fog: the one its template carries, else one made from the "Fog" template and
    // hung under the yard the first time a level asks (yards without fog carry no fog object).
    static Fog* Of(MapBase* yard);

    static void RegisterClass(eng::World& world);

protected:
    // Takes the yard it hangs under and becomes that yard's fog.
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine SlideOut(float speed);
    eng::Routine Return(float delay, float smoothTime);
    eng::Routine FadeTile(Vec2Int point, bool hide);
    void StartFade(SubFrog& tile, bool hide);
    MapBase* Yard();
    float X() const;
    void SetX(float x);
};
