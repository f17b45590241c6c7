#include "frontend/LevelSelector.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "hud/LogPanel.h"
#include "hud/UIManager.h"

void LevelSelector::StartGame() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayEFAudio(AudioConf::Get().Buzzer, 0.0f, 0.0f, true);
    }
    // A moment later, so that whoever started the level has closed its own modal background.
    Invoke("ShowNotOpen", 0.0f, [] {
        // No level starts, so the menu music that the adventure sign paused goes on.
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayBgAudio();
        UIManager* ui = UIManager::Instance();
        if (ui && ui->LogPanel) ui->LogPanel->DisplayLog(kNotOpenText, nullptr);
    });
}
