#include "frontend/Options.h"

#include "hud/SetPanel.h"
#include "hud/UIManager.h"

void Options::Press() {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->SetPanel) {
        Buzz();  // a scene without the settings panel
        return;
    }
    ui->ShowSetPanel();
}
