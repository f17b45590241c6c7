#include "frontend/StoreVan.h"

#include "engine/anim/Clip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/Transform.h"

void StoreVan::LateUpdate() {
    eng::ClipPlayer* player = animator ? animator->player() : nullptr;
    const eng::Clip* clip = player ? player->clip() : nullptr;
    if (!clip) return;
    int part = clip->PartIndex("drive");
    const eng::ClipSequence* seq = clip->FindSequence(player->sequenceName());
    if (part < 0 || !seq) return;
    transform()->SetPosition(rest + clip->Pose(part, seq->first + player->currentFrame()).position);
}
