/*
 * Plays the blast's shake at its first frame and layers its pictures around one given sorting
 * order. RegisterClass binds the references a template fills in, and those used here are checked
 * first, so a missing picture or animator is passed over.
 */
#include "plants/PotatoParticle.h"

#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"

void PotatoParticle::OnFirstFrame() {
    if (eng::Animator* a = animator.Get()) a->Play("PotatoShake");
}

void PotatoParticle::CreateInit(int sortOrder) {
    if (auto* g = gameObject()->GetComponent<eng::SortingGroup>()) g->SetSortingOrder(sortOrder + 1);
    if (eng::SpriteRenderer* m = mashed.Get()) m->SetSortingOrder(sortOrder);
    if (eng::SpriteRenderer* s = sproing.Get()) s->SetSortingOrder(sortOrder + 1);
}

void PotatoParticle::RegisterClass(eng::World& world) {
    // Ps belongs to PoolParticle but is bound here too, under this class's own name.
    world.templates()
        .RegisterBehaviour<PotatoParticle>("PotatoParticle")
        .Field("Ps", &PoolParticle::Ps)
        .Field("mashed", &PotatoParticle::mashed)
        .Field("sproing", &PotatoParticle::sproing)
        .Field("animator", &PotatoParticle::animator);
}
