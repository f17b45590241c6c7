/*
 * Takes the jalapeno from its "explode" clip to the burning of its lane. An awake plant in a cell
 * enters "explode" from the frame handler or from GoAwakeSpecial, the clip's last frame calls Dead
 * with deadRattle, and the deathrattle runs Boom. Boom reads the lane from the cell, so the cell
 * must still be set at that point.
 */
#include "plants/Jalapeno.h"

#include "board/Iceroad.h"
#include "core/AudioConf.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "plants/Blasts.h"
#include "plants/JalapenoBoom.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(Jalapeno)

void Jalapeno::OnInitForAll() {
    needFlatDead = false;
    if (eng::Renderer* r = REnderer.Get()) r->SetTexture("_SpecialTex", eye1);
}

void Jalapeno::GoAwakeSpecial() {
    if (eng::ClipPlayer* body = clipController.Get()) {
        body->SetTexture("_SpecialTex", eye1);
        if (currGrid()) body->SetSequence("explode");
    }
}

void Jalapeno::GoSleepSpecial() {
    if (eng::Renderer* r = REnderer.Get()) {
        r->SetTexture("_EyeTex", eng::Sprite{"", {0, 0}, {0.5f, 0.5f}});
        r->SetTexture("_SpecialTex", eye2);
    }
}

void Jalapeno::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "idel") {
        // A sleeping plant stays in "idel"; GoAwakeSpecial starts the clip for it later.
        if (frame == 1 && currGrid() && !isSleeping) clip.SetSequence("explode");
        IdleBlink(clip);
    } else if (seq == "explode") {
        if (frame == 1) Blasts::PlayAt(AudioConf::Get().reverse_explosion, transform()->position());
        if (frame == clip.frameCount() - 1) Dead({.synClient = true, .deadRattle = true});
    }
}

void Jalapeno::Boom() {
    Grid* cell = currGrid();
    if (!cell) return;
    const eng::Vec2 at = transform()->position();
    const int lane = cell->Point.y;
    Blasts::PlayAt(AudioConf::Get().Jalapenoboom, at);
    MapManager* maps = MapManager::Instance();
    if (!maps) return;

    // The lane's ice roads on this yard melt at once.
    const MapBase* yard = maps->GetCurrMap(at);
    // Roads are gathered first and killed afterwards, so the walk over maps->iceroads does not
    // depend on what Dead does to that list.
    std::vector<eng::Ref<Iceroad>> roads;
    for (auto& r : maps->iceroads)
        if (Iceroad* road = r.Get();
            road && road->CurrLine == lane && yard && maps->GetCurrMap(road->transform()->position()) == yard)
            roads.emplace_back(road);
    for (auto& r : roads)
        if (Iceroad* road = r.Get()) road->Dead();

    // Enemies burn; friends in the lane are only thawed.
    std::vector<ZombieBase*> enemies, friends;
    // The side flag is reversed between zombies and plants: with isHypno false, enemy zombies are
    // asked for with false and enemy plants with true. Friends take the opposite value in both
    // cases.
    if (const ZombieManager* zm = ZombieManager::Instance()) {
        enemies = zm->GetZombiesByLine(lane, at, kReach, isHypno, false);
        friends = zm->GetZombiesByLine(lane, at, kReach, !isHypno, false);
    }
    Blasts::HurtTargets(enemies, maps->GetLinePlant(at, lane, kReach, !isHypno), attackValue(), true);
    // Handles let the loop skip a unit that is gone by the time its turn comes.
    std::vector<eng::Ref<ZombieBase>> thawZ(friends.begin(), friends.end());
    for (auto& r : thawZ)
        if (ZombieBase* z = r.Get()) z->BurnEvent();
    std::vector<PlantBase*> own = maps->GetLinePlant(at, lane, kReach, isHypno);
    std::vector<eng::Ref<PlantBase>> thawP(own.begin(), own.end());
    for (auto& r : thawP)
        if (PlantBase* p = r.Get()) p->BurnEvent();

    Blasts::ClearCells(maps->GetLineAllGrid(at, lane));
    if (eng::GameObject* obj = GameConf::Get().JalapenoBoom.Instantiate()) {
        // The row destroys its own object when its flames are out; an instance without that
        // component would stay for good, so it is removed at once.
        if (auto* boom = obj->GetComponent<JalapenoBoom>())
            boom->CreateInit(cell, GetBulletSortOrder(0));
        else
            world().Destroy(obj);
    }
    if (CameraControl* cam = CameraControl::Instance()) cam->ShakeCamera(at);
}
