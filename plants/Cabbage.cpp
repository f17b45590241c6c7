/*
 * Dresses a cabbage's hit with a pooled splash, set 0.1 to 0.2 units right of and above the
 * projectile and drawn at the sorting order the caller passes in. The struck zombie is ignored
 * here.
 */
#include "plants/Cabbage.h"

#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

const TemplateRef& Cabbage::Prefab() const { return GameConf::Get().Cabbage; }

void Cabbage::HitEvent(ZombieBase* /*zombie*/, int sortOrder) {
    eng::Random& rng = world().random();
    const float r1 = rng.Range(0.1f, 0.2f);
    const float r2 = rng.Range(0.1f, 0.2f);
    if (eng::GameObject* p = PoolManager::Instance().GetObj(GameConf::Get().PeaParticle)) {
        p->transform()->SetPosition(position() + eng::Vec2{r1, r2});
        if (auto* group = p->GetComponent<eng::SortingGroup>()) group->SetSortingOrder(sortOrder);
    }
}
