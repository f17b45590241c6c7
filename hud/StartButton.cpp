/*
 * Turns one press into an action that depends on the network role, and shows a glow while the
 * pointer is over the button. Awake finds the glow and caption children by name; with either one
 * absent the methods skip it, and Caption returns an empty string.
 */
#include "hud/StartButton.h"

#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/ChooserNet.h"
#include "hud/SeedChooser.h"
#include "hud/UiSound.h"
#include "hud/ZombieChooser.h"
#include "net/SocketServer.h"

namespace {
void ShowLight(const eng::Ref<eng::Image>& light, bool on) {
    if (eng::Image* img = light.Get()) img->gameObject()->SetActive(on);
}
}  // namespace

void StartButton::Awake() {
    if (eng::GameObject* light = gameObject()->FindChild("Light"))
        LightImage = light->GetComponent<eng::Image>();
    if (!StartText)
        if (eng::GameObject* t = gameObject()->FindChild("Text")) StartText = t->GetComponent<eng::Text>();
    ShowLight(LightImage, false);
}

void StartButton::SetCaption(const std::string& text) {
    if (eng::Text* t = StartText.Get()) t->SetText(text);
}

const std::string& StartButton::Caption() const {
    // Caption returns a reference, so the empty result has to be an object that outlives the call.
    static const std::string none;
    eng::Text* t = StartText.Get();
    return t ? t->text() : none;
}

void StartButton::OnPointerEnter() { ShowLight(LightImage, true); }
void StartButton::OnPointerExit() { ShowLight(LightImage, false); }

void StartButton::OnPointerClick() {
    PlayUiClip("ButtonClick", transform()->position());
    SeedChooser* plants = SeedChooser::Instance();
    ZombieChooser* zombies = ZombieChooser::Instance();
    if (Role::IsClient()) {
        if (ChooserNet::LocalIsSpectator()) return;
        if (plants) plants->Prepare();
        if (zombies) zombies->Prepare();
        return;
    }
    // The host goes no further until its guests are ready, then tells the server to start before
    // its own choosers do. A press in neither role falls straight through to the choosers.
    if (Role::IsServer()) {
        if (!ChooserNet::GuestsReady()) return;
        if (SocketServer* server = SocketServer::Instance()) server->StartRunLv();
    }
    if (plants) plants->StartRunLv(false);
    if (zombies) zombies->StartRunLv(false);
}
