/*
 * Shows a glow while the pointer is over the button and, on a click, moves the plant chooser one
 * page on or back, leaving the range to the chooser's CurrPage setter.
 */
#include "hud/SeedCChangePage.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "hud/SeedChooser.h"
#include "hud/UiSound.h"

void SeedCChangePage::Awake() {
    if (eng::GameObject* light = gameObject()->FindChild("Light"))
        LightImage = light->GetComponent<eng::Image>();
    // Without a "Light" child the reference stays empty and hovering does nothing.
    if (eng::Image* img = LightImage.Get()) img->gameObject()->SetActive(false);
}

void SeedCChangePage::OnPointerEnter() {
    if (eng::Image* img = LightImage.Get()) img->gameObject()->SetActive(true);
}

void SeedCChangePage::OnPointerExit() {
    if (eng::Image* img = LightImage.Get()) img->gameObject()->SetActive(false);
}

void SeedCChangePage::OnPointerClick() {
    PlayUiClip("ButtonClick", transform()->position());
    if (SeedChooser* chooser = SeedChooser::Instance())
        chooser->CurrPage(chooser->CurrPage() + (isNextPage ? 1 : -1));
}
