#include "frontend/StoreVan.h"

#include "engine/anim/Clip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Transform.h"

void StoreVan::LateUpdate() {
    eng::ClipPlayer* player = animator ? animator->player() : nullptr;
    const eng::Clip* clip = player ? player->clip() : nullptr;
    if (!clip) return;
    // A stopped clip holds its pose: set it once more, then leave the van where it stands.
    if (!player->isPlaying()) {
        if (settled_) return;
        settled_ = true;
    } else {
        settled_ = false;
    }
    int part = clip->PartIndex("drive");
    const eng::ClipSequence* seq = clip->FindSequence(player->sequenceName());
    if (part < 0 || !seq) return;
    transform()->SetPosition(rest + clip->Pose(part, seq->first + player->currentFrame()).position);
}
