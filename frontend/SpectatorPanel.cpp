/*
 * Shows the spectators' names on a board in the menu area and lets an online player join or leave
 * them by pressing it. The names and the local player's part in them belong to SpectatorList; a
 * press is handed to that list and UpdateNameUI then reads the result back into the labels.
 * BuildSpectatorPanel makes the list if needed, then the picture, the collider and the labels.
 */
#include "frontend/SpectatorPanel.h"

#include "core/GameManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "net/SpectatorList.h"

namespace {
bool Online() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->isOnline;
}
}  // namespace

void SpectatorPanel::UpdateNameUI() {
    SpectatorList* list = SpectatorList::Instance();
    // Without a SpectatorList the pointer is null, which blanks every slot and leaves the button
    // reading kJoin.
    const auto* names = list ? &list->SpectsList() : nullptr;
    for (size_t i = 0; i < NameList.size(); ++i)
        if (eng::TextMesh* t = NameList[i].Get()) {
            std::string want = names && i < names->size() ? (*names)[i] : std::string();
            // Text is written only when it differs, so repeated refreshes leave an unchanged label
            // alone.
            if (t->text() != want) t->SetText(want);
        }
    if (eng::TextMesh* t = JoinBtn.Get()) {
        const char* want = list && list->LocalIsSpectator() ? kLeave : kJoin;
        if (t->text() != want) t->SetText(want);
    }
}

void SpectatorPanel::Highlight() {
    if (eng::TextMesh* t = JoinBtn.Get()) t->SetColor(kHover);
    // HoverClip may return null, in which case the lettering lights up silently.
    if (const AudioClipRef* clip = HoverClip()) PlayClip(*clip);
}

void SpectatorPanel::Unhighlight() {
    if (eng::TextMesh* t = JoinBtn.Get()) t->SetColor(kNormal);
}

bool SpectatorPanel::HoverAllowed() const { return Online(); }
bool SpectatorPanel::PressAllowed() const { return Online(); }

void SpectatorPanel::Press() {
    PlayTap();
    if (SpectatorList* list = SpectatorList::Instance()) list->Press();
    // Has to follow the list's Press, so that the names and the join or leave wording reflect its
    // outcome.
    UpdateNameUI();
}

SpectatorPanel* BuildSpectatorPanel(eng::World& world, eng::Transform* area, eng::Vec2 at) {
    if (!SpectatorList::Instance()) world.CreateObject("SpectatorList")->AddComponent<SpectatorList>();
    const eng::Sprite art{"art/startscene/SpectatorPanel.svg", {3.0f, 3.4f}, {0.5f, 0.5f}};
    eng::GameObject* obj = world.CreateObject("SpectatorPanel", area);
    obj->transform()->SetPosition(at);
    auto* sr = obj->AddComponent<eng::SpriteRenderer>();
    sr->SetSprite(art);
    sr->SetSortingOrder(30);
    auto* box = obj->AddComponent<eng::BoxCollider2D>();
    // The collider takes the picture's size, so the whole board responds to the pointer, not just
    // the join lettering.
    box->SetSize(art.size);
    auto* panel = obj->AddComponent<SpectatorPanel>();
    auto label = [&](const std::string& text, eng::Vec2 pos, eng::Vec2 board, int size, eng::Color color) {
        eng::GameObject* o = world.CreateObject("Label", obj->transform());
        // Label positions are local to the board, so they move with it.
        o->transform()->SetLocalPosition(pos);
        auto* mesh = o->AddComponent<eng::TextMesh>();
        mesh->SetText(text);
        mesh->SetFontSize(size);
        mesh->SetBoard(board);
        mesh->SetColor(color);
        mesh->SetSortingOrder(40);
        return mesh;
    };
    const eng::Color ink{0.28f, 0.16f, 0.06f, 1.0f};
    // Slots in the picture's units (300 x 340, y down), as world offsets from its centre.
    auto y = [](float svgY) { return (170.0f - svgY) / 100.0f; };
    // For example, y(45) is (170 - 45) / 100 = 1.25, above the centre.
    label("旁观者", {0.0f, y(45)}, {2.4f, 0.5f}, 36, ink);
    // Slots step 64 picture units down: the first is at y(116) = 0.54, the second at y(180) =
    // -0.10.
    for (size_t i = 0; i < panel->NameList.size(); ++i)
        panel->NameList[i] =
            label("", {0.0f, y(116.0f + 64.0f * static_cast<float>(i))}, {2.4f, 0.42f}, 30, ink);
    panel->JoinBtn = label(SpectatorPanel::kJoin, {0.0f, y(303)}, {1.6f, 0.4f}, 32, SpectatorPanel::kNormal);
    return panel;
}
