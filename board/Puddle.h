#pragma once
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class World;
}
struct Grid;
class PlantBase;

// A rain puddle over one to three cells of a lane. It fades in over about 2.5 s, then hurts the
// ordinary land plants standing in it by 20 each second; it fades out over about 2 s once its
// yard lets it evaporate (or the host says so), and only then frees its cells.
class Puddle : public eng::Behaviour {
public:
    static constexpr float kHurt = 20.0f;
    static constexpr float kHurtPeriod = 1.0f;

    int OnlineId = 0;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;  // its picture (the root's renderer)
    eng::Sprite Puddle2, Puddle3;                  // the two- and three-cell pictures
    eng::RoutineHandle HurtCoroutine;
    std::vector<eng::Ref<Grid>> GridList;  // the covered cells; a retired one reads empty
    // The yard's tint; alpha is the fade.
    eng::Color color{1, 1, 1, 0};
    bool disappearing = false;

    // Covers the cells (marking them), stands at pos tinted by its yard at alpha 0, takes the
    // picture for its size and starts the fade-in. The creator lists it on the board.
    void CreateInit(std::vector<Grid*> covered, eng::Vec2 pos, int id);
    // The tint (the alpha channel is the fade's).
    void SetColor(eng::Color c);
    // Off the board's list, the host tells the guests, the damage stops and the fade-out starts.
    void StartDisappear();
    // Gone at once, cells freed (the board reset).
    void Destroy();

    // Whether the plant standing in a puddle is soaked: the ordinary land plants; carriers, the
    // cob cannon, the moon tomb, water plants and zombie plants are spared.
    static bool Soaks(const PlantBase* plant);

    bool IsHurting() const { return IsRunning(HurtCoroutine); }

    // Lets template files name Puddle ("Puddle": the one-cell picture on the root).
    static void RegisterClass(eng::World& world);

protected:
    void Awake() override;

private:
    void ApplyAlpha(float a);
    void FreeCells();
    eng::Routine FadeIn();
    eng::Routine HurtPlants();
    eng::Routine FadeOut();
    eng::RoutineHandle fade_;
};

// A raindrop's one-shot ripple or splash: it plays once, then goes back to its pool.
class RainDropEffect : public eng::Behaviour {
public:
    float Duration = 0.4f;
    float GrowTo = 1.6f;  // the last scale of the picture
    eng::Ref<eng::SpriteRenderer> spriteRenderer;

    // Back to the start of the animation (taken from the pool again).
    void Rewind() { age_ = 0.0f; }
    float Age() const { return age_; }

    static void RegisterClass(eng::World& world);

protected:
    void Awake() override;
    void OnEnable() override { Rewind(); }
    void Update() override;
    // The pool it returns to.
    virtual const class TemplateRef& Template() const = 0;

private:
    float age_ = 0.0f;
};

class RainCircle : public RainDropEffect {
protected:
    const TemplateRef& Template() const override;
};
class RainSplash : public RainDropEffect {
protected:
    const TemplateRef& Template() const override;
};
