/*
 * Answers attacks from above and lightning by playing the "block" sequence, whose frames then
 * drive the rest. BlockAt asks the leaves around a cell through Block, while StruckThis also sets
 * isStruct, which turns the end of that sequence into death. FrameChangeEvent raises and restores
 * the drawing order and returns the clip to "idel".
 */
#include "plants/Umbrellaleaf.h"

#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "engine/anim/ClipPlayer.h"
#include "net/NetRecords.h"
#include "net/SocketServer.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Umbrellaleaf)

void Umbrellaleaf::OnInitForPlace() {
    // FrameChangeEvent puts this order back when the block is lowered, so it has to be read before
    // any raise.
    if (const eng::ClipPlayer* body = clipController.Get()) SortOrder = body->sortingOrder();
}

bool Umbrellaleaf::Block() {
    if (isSleeping) return false;
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("block");
    return true;
}

bool Umbrellaleaf::StruckThis() {
    const bool awake = !isSleeping;
    ++struckCount;
    if (awake) {
        isStruct = true;
        if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("block");
    }
    // Sent for a sleeping leaf too; the receiver replays the strike through OnlineSynPlant.
    SendKindRecord(0, 0);
    return awake;
}

void Umbrellaleaf::OnlineSynPlant(const SynItem& syn) {
    PlantBase::OnlineSynPlant(syn);
    if (syn.SynCode[0] == 0 && syn.SynCode[1] == 0) StruckThis();
}

void Umbrellaleaf::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    if (seq == "idel") {
        IdleBlink(clip);
        return;
    }
    if (seq != "block") return;
    const int frame = clip.currentFrame();
    if (frame == kRaiseFrame) clip.SetSortingOrder(kRaisedOrder);
    if (frame == kLowerFrame) {
        clip.SetSortingOrder(SortOrder);
        if (isStruct) {
            // Returning here keeps a dead leaf from being switched back to "idel" below.
            Dead({.deadRattle = true});
            return;
        }
    }
    if (frame == clip.frameCount() - 1) clip.SetSequence("idel");
}

bool Umbrellaleaf::BlockAt(const Grid* target) {
    const MapManager* maps = MapManager::Instance();
    if (!maps || !target) return false;
    bool blocked = false;
    for (Grid* g : maps->GetAroundGrid(target, 1)) {
        // Checks the main plant and the one it carries; a null entry simply fails the cast.
        for (PlantBase* p :
             {g->currPlantBase.Get(), g->currPlantBase ? g->currPlantBase->CarryPlant.Get() : nullptr}) {
            auto* leaf = dynamic_cast<Umbrellaleaf*>(p);
            // Every leaf is asked, so each awake one around raises its block.
            if (leaf && !leaf->isDead() && leaf->Block()) blocked = true;
        }
    }
    return blocked;
}
