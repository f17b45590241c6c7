/*
 * Holds a cell for a crater's lifetime: CreateInit picks the look for the ground and starts Fade,
 * which ages the look and then frees the cell. With a cell, the normal end goes through its crater
 * flag; DestoryThis is the early way out and tells the cell itself.
 */
#include "board/Crater.h"

#include "core/Grid.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"

void Crater::CreateInit(bool water, Grid* cell) {
    isWater = water;
    currGrid = cell;
    renderer1 = GetComponent<eng::SpriteRenderer>();
    if (eng::SpriteRenderer* r = renderer1.Get()) {
        // Water is tested before hard ground, and a null cell gets the plain look.
        if (water)
            r->SetSprite(WaterCrater1);
        else if (cell && cell->isHardGrid)
            r->SetSprite(HardCrater1);
        else
            r->SetSprite(Crater1);
        // Orders are 200 apart per lane: lane 3 gives 609.
        if (cell) r->SetSortingOrder(cell->Point.y * 200 + 9);
    }
    StartRoutine(Fade());
}

eng::Routine Crater::Fade() {
    co_await eng::Wait(kStageTime);
    if (eng::SpriteRenderer* r = renderer1.Get()) {
        // The picture on show tells which older look follows; one that is neither plain nor water
        // gets the hard one.
        const eng::Sprite& now = r->sprite();
        if (now == Crater1)
            r->SetSprite(Crater2);
        else if (now == WaterCrater1)
            r->SetSprite(WaterCrater2);
        else
            r->SetSprite(HardCrater2);
    }
    co_await eng::Wait(kStageTime);
    // Clearing the flag destroys this object through the cell.
    if (Grid* cell = currGrid.Get())
        cell->HaveCrater(false);
    else
        world().Destroy(gameObject());
}

void Crater::DestoryThis() {
    StopAllRoutines();
    if (Grid* cell = currGrid.Get()) cell->CraterGone(gameObject());
    world().Destroy(gameObject());
}

void Crater::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<Crater>("Crater")
        .Field("Crater1", &Crater::Crater1)
        .Field("Crater2", &Crater::Crater2)
        .Field("WaterCrater1", &Crater::WaterCrater1)
        .Field("WaterCrater2", &Crater::WaterCrater2)
        .Field("HardCrater1", &Crater::HardCrater1)
        .Field("HardCrater2", &Crater::HardCrater2);
}
