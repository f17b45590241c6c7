#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Grid.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

class Fog;
class LawnMower;
class ZombieBase;
struct SynMap;

// A colour of four 8-bit channels.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    constexpr eng::Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

// Base of every yard kind: a grid of cells stacked 30 units apart by the yard registry, its end
// line, its day/sunset/night looks with cross-fades driven by the clock, its lamps and its lane
// cleaners. Each kind lays out its own cells and states its constants by overriding the
// properties below.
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

    // --- virtual properties and hooks, in slot order -------------------------------------------
    // (columns, lanes).
    virtual Vec2Int MapGridNum() const = 0;
    // Half width and half height of the yard's rectangle around its centre.
    virtual eng::Vec2 MapHalfLengthWidth() const = 0;
    // The cells, lane by lane from the top lane, columns ascending within a lane.
    virtual const std::vector<Grid*>& GridList() const = 0;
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
    // Where raindrops land, as offsets from the yard's centre; a water region gets ripples in
    // place of splashes. Default: none (the yard gets no drops).
    struct RainRegion {
        eng::Vec2 min, max;
        bool water = false;
    };
    virtual std::vector<RainRegion> RainRegions() const { return {}; }
    // Drops per renewal are multiplied by this. Default: 1.
    virtual int RainSplashFactor() const { return 1; }

    // --- shared operations -------------------------------------------------------------------
    // Lamps burn at night or when the global light is below 0.5; the first lamp stands for all.
    void LightOpenClose();
    // The lamps' day window: minute 341..1139.
    bool GetIsDay() const;
    // A host yard record on a guest: code 1 starts cleaner SynCode[1]; then the kind's part.
    void SynMap(const ::SynMap& Syn);

    eng::Vec2 Position() const;
    // The yard's own renderer (base look).
    eng::SpriteRenderer* BaseRenderer() const { return GetComponent<eng::SpriteRenderer>(); }

protected:
    // The time-of-day look (cross-fades at 300, 900 and 1020) with the snow overlay if any.
    void TimeLook(int time, eng::SpriteRenderer* snowOverlay);
    // The look without a fade.
    void TimeInitLook(int time, eng::SpriteRenderer* snowOverlay);
    // Every board puddle on this yard takes puddleColor, alpha kept.
    void TintPuddles();
    // Host weather rolls shared by the kinds.
    void GraveRollSpending();
    void Evaporation();
    // At rain level 3 up, one chance in max(10, 60 - 5 x level) to lay a puddle over one to three
    // free cells of a lane (the host tells the guests).
    void NewPuddle();
    // The raindrops' routine every kind starts in InitMap: every 0.3 s while the camera shows the
    // yard in rain of level r, (max(r, 5) - 5 .. r - 1) x RainSplashFactor drops, each a pooled
    // splash (or ripple on water) at a random point of a random region.
    eng::Routine RenewRain();
    // Makes and owns a cell of this yard; the kinds append it to their lists.
    Grid* NewGrid(Vec2Int point, eng::Vec2 position);

private:
    std::vector<std::unique_ptr<Grid>> gridStore_;
};
