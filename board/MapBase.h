#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "board/Fog.h"
#include "core/Grid.h"
#include "core/TemplateRef.h"
#include "engine/base/Object.h"
#include "engine/base/Random.h"
#include "engine/base/Vec2.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class World;
}
class LawnMower;
class Snow;
class ZombieBase;
struct SynMap;

// A colour of four 8-bit channels.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    constexpr eng::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// Base of every yard kind: a grid of cells stacked 30 units apart by the yard registry, its end
// line, its day/sunset/night looks with cross-fades driven by the clock, its lamps, its lane
// cleaners, and on the host the weather rolls of each minute (snow scene, gravestones, puddles).
// Each kind lays out its own cells, states its constants by overriding the properties below and
// picks the shared steps it runs from the protected helpers.
class MapBase : public eng::Behaviour {
public:
    // --- fields (set by the template or the level hooks) -------------------------------------
    float endLine_ = -7.6f;
    bool isWaterShow_ = false;
    Color32 splashColor_{};
    eng::Ref<::Fog> fog;
    eng::Ref<eng::SpriteRenderer> ChangeSprite;  // overlay over the yard's own renderer
    eng::Sprite Day, Sunset, Night;
    eng::Sprite GotoSprite;
    int GraveStoneNum = 0;
    int GraveStoneLine = 0;
    eng::Color puddleColor{1, 1, 1, 1};
    std::vector<eng::Ref<eng::GameObject>> MapLights;
    // The lane cleaners in lane order; a launched cleaner that is gone reads empty.
    std::vector<eng::Ref<LawnMower>> mowers;

    // --- what the yards with a lawn share (empty where a kind has none) ----------------------
    // The cells in list order, filled by the kind's InitMap.
    std::vector<Grid*> gridList;
    bool SnowScenceOpen = false;
    eng::RoutineHandle SnowCoroutine;          // the running snow-scene routine, or none
    eng::Ref<eng::SpriteRenderer> SnowScence;  // snow overlay over the whole yard
    std::vector<eng::Ref<Snow>> SnowsList;     // the snow tiles, laid once per yard
    eng::Ref<eng::GameObject> FlyGrass;        // blades of grass shown while the wind blows

    // --- virtual properties and hooks, in slot order -------------------------------------------
    // (columns, lanes).
    virtual Vec2Int MapGridNum() const = 0;
    // Half width and half height of the yard's rectangle around its centre.
    virtual eng::Vec2 MapHalfLengthWidth() const = 0;
    // The cells, lane by lane from the top lane, columns ascending within a lane.
    virtual const std::vector<Grid*>& GridList() const { return gridList; }
    // The cells of GridList() whose lane (Point.y) is lane, in list order; null where they are not
    // kept apart (a kind that lists its cells elsewhere): walk GridList() then.
    const std::vector<Grid*>* LaneCells(int lane) const;
    // World x a zombie walking left must not pass. Default: the field (-7.6).
    virtual float EndLine() const { return endLine_; }
    // Preview zombies stand in water. Default: the field (false).
    virtual bool IsWaterShow() const { return isWaterShow_; }
    // Tint of water splashes on this yard. Default: the field (opaque white).
    virtual Color32 SplashColor() const { return splashColor_; }
    // Called once by the registry after all yards exist: lay out the cells, start the routines.
    virtual void InitMap() = 0;
    // Sets the look for a minute without a fade (direct clock sets); TimeChange follows.
    virtual void TimeInitMap(int time) = 0;
    // Each clock tick and each rain or snow level set: lamps, looks, weather rolls.
    virtual void TimeChange(int time) = 0;
    // A live enemy zombie left the battle (host or offline). Default: nothing.
    virtual void ZombieDeadEvent(ZombieBase* zombie) { (void)zombie; }
    // Lays the lane cleaners after InitMap. Default: nothing.
    virtual void SpawnMower() {}
    // PosNum preview positions, highest first. Default: x + [9.5, 13], y + [-5, 3.2].
    virtual std::vector<eng::Vec2> GetShowZombiePos(int PosNum);
    // Raises GraveStoneNum stones at once (level hooks). Default: nothing.
    virtual void SpawnAllGraveStone() {}
    // After a direct snow-level set. Default: nothing.
    virtual void SnowInit() {}
    // After a wind change. Default: nothing.
    virtual void WindScaleReset() {}
    // The kind's part of a host yard record on a guest. Default: nothing.
    virtual void OwnerSynMap(const ::SynMap& Syn) { (void)Syn; }
    // A wave zombie of this yard spawned in a special way. Default: none (false).
    virtual bool SpSpawnZombie(eng::Vec2& pos, int& SPCode);

    // --- the kind's numbers for the shared steps (defaults: the front yard's) -----------------
    // One raindrop of a renewal: its offset from the yard's centre and whether it lands on water
    // (a ripple in place of a splash). Default: false, the yard gets no drops.
    virtual bool RainDrop(eng::Random& rnd, eng::Vec2& offset, bool& water) const;
    // Drops per renewal are multiplied by this. Default: 1.
    virtual int RainSplashFactor() const { return 1; }
    // Where gravestones may rise, besides column >= GraveStoneLine and no stone yet. Default: any.
    virtual bool GraveCell(const Grid* g) const {
        (void)g;
        return true;
    }
    // The new-puddle roll: one chance in max(10, chanceBase - 5 x rain level); no new puddle
    // while the board holds more than maxOnBoard; it stands drop below the cells' centre.
    struct PuddleRule {
        int chanceBase = 60;
        size_t maxOnBoard = 4;
        float drop = 0.3f;
    };
    virtual PuddleRule PuddleNumbers() const { return {}; }
    // A cell a new puddle may be drawn on (it also must hold none). Default: any.
    virtual bool PuddleCell(const Grid* g) const {
        (void)g;
        return true;
    }
    // Snow tiles: which cells get one, and the kind's per-lane or per-column adjustments.
    virtual bool SnowCell(const Grid* g) const {
        (void)g;
        return true;
    }
    virtual void AdjustSnowTile(Snow& tile, const Grid& g) {
        (void)tile;
        (void)g;
    }
    // The snow scene's extras: right after the tiles are laid when it opens (and on a direct
    // snow level above 0), before the overlay fades out when it closes (and on a direct 0).
    virtual void SnowOpenExtra() {}
    virtual void SnowCloseExtra() {}
    // How far the ground of a lane lies above the lane's lowest part at world x: a straight shot
    // in the lane keeps its height over that ground, so it meets the zombies on a raised part of
    // the lane as on the low part. Default: 0 (the lane is level for shots; the roof's slope and
    // ridge stand in their way).
    virtual float LaneRise(int lane, float x) const {
        (void)lane;
        (void)x;
        return 0.0f;
    }

    // --- shared operations -------------------------------------------------------------------
    // Lamps burn at night or when the global light is below 0.5; the first lamp stands for all.
    void LightOpenClose();
    // The lamps' day window: minute 341..1139.
    bool GetIsDay() const;
    // A host yard record on a guest: code 1 starts cleaner SynCode[1]; then the kind's part.
    void SynMap(const ::SynMap& Syn);
    // Lays the snow tiles once per yard (Fade 1: they fade in).
    void SpawnSnow(int Fade);
    // The snow scene: after its wait lays the tiles and fades the overlay in, or fades it out.
    eng::Routine SnowScenceSt();

    eng::Vec2 Position() const;
    // The yard's own renderer (base look).
    eng::SpriteRenderer* BaseRenderer() const { return GetComponent<eng::SpriteRenderer>(); }

    // Binds the fields every yard template may set to a kind's class name.
    template <class Kind, class Binder>
    static Binder& BindFields(Binder& b) {
        return b.Field("Day", &Kind::Day)
            .Field("Sunset", &Kind::Sunset)
            .Field("Night", &Kind::Night)
            .Field("GotoSprite", &Kind::GotoSprite)
            .Field("ChangeSprite", &Kind::ChangeSprite)
            .Field("MapLights", &Kind::MapLights)
            .Field("GraveStoneNum", &Kind::GraveStoneNum)
            .Field("GraveStoneLine", &Kind::GraveStoneLine)
            .Field("SnowScence", &Kind::SnowScence)
            .Field("FlyGrass", &Kind::FlyGrass)
            .Field("fog", &Kind::fog);
    }
    // The board objects every yard lays (snow tiles, cleaners, puddles, gravestones, craters).
    static void RegisterBoardClasses(eng::World& world);
    // A yard template's GotoSprite as its file sets it, without building the yard (the level
    // selector shows it for each yard of a level); empty when the file names none.
    static eng::Sprite GotoSpriteOf(eng::World& world, const std::string& yard);

protected:
    // Makes and owns a cell of this yard and appends it to gridList.
    Grid* NewGrid(Vec2Int point, eng::Vec2 position);
    // The time-of-day look (cross-fades at 300, 900 and 1020) with the snow overlay if any.
    void TimeLook(int time);
    // The minute of an open yard (front and back): lamps, look, puddle tint, snow tiles, then the
    // host's weather rolls.
    void OpenYardTimeChange(int time);
    // The look without a fade.
    void TimeInitLook(int time);
    // Every board puddle on this yard takes puddleColor, alpha kept.
    void TintPuddles();
    // Each snow tile ticks and takes the snow overlay's colour.
    void TickSnowTiles();
    // Starts the rain splashes and, on the yards that get them, the sky suns (which snow may
    // hold back).
    void StartYardRoutines(bool skySuns, bool snowStopsSuns = true);
    // The host's weather rolls (host or offline, while fighting).
    bool HostWeatherDue() const;
    void SnowSceneSwitch();
    void GraveRollSpending();
    void GraveRollCapped();
    void Evaporation();
    void NewPuddle();
    // Gravestones at once on drawn distinct candidates (host or offline).
    void SpawnGraves();
    // Direct snow level: tiles without fade, opaque overlay and the opening extra; or at 0 a
    // transparent overlay after the closing extra.
    void DirectSnow();
    // FlyGrass shows exactly while the wind blows.
    void FlyGrassWind();
    // One cleaner per lane at the leftmost cell: the kind names the template and the place.
    template <class KindOf, class PlaceOf>
    void LayMowers(KindOf&& kindOf, PlaceOf&& placeOf) {
        for (int lane = 0; lane < MapGridNum().y; ++lane) {
            Grid* cell = LeftmostCell(lane);
            if (!cell) continue;
            const TemplateRef& kind = kindOf(*cell);
            if (!LayMower(kind, *cell, placeOf(*cell, lane), lane)) return;
        }
    }
    // On the host, tells the guests to lay the cleaners ([0] = 2, [1] = code).
    void SendMowerRecord(int code);
    // The raindrops' routine every kind starts in InitMap.
    eng::Routine RenewRain();

private:
    Grid* LeftmostCell(int lane) const;
    bool LayMower(const TemplateRef& kind, Grid& cell, eng::Vec2 at, int lane);
    bool GraveCandidate(const Grid* g) const;
    std::vector<std::unique_ptr<Grid>> gridStore_;
    eng::RoutineHandle rainRoutine_;
    // gridList split by lane, made again when the list has grown.
    mutable std::vector<std::vector<Grid*>> laneCells_;
    mutable size_t laneCellsOf_ = 0;  // the size of gridList they were made from
};
