/*
 * Asks on the shared confirmation panel and requests the quit only from its confirm callback; with
 * no panel it buzzes and nothing closes.
 */
#include "frontend/Quit.h"

#include "engine/platform/Application.h"
#include "hud/ConfirmPanel.h"
#include "hud/UIManager.h"

void Quit::Press() {
    PlayTap();
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->ConfirmPanel) {
        Buzz();
        return;
    }
    ui->ConfirmPanel->InitEvent(
        [] {
            if (eng::Application* app = eng::Application::Instance()) app->RequestQuit();
        },
        "确定退出游戏？", "你即将退出游戏。", "", nullptr);
}
