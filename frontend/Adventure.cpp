/*
 * Runs the menu sign's start sequence: a press sets the flash flags and launches a routine that
 * times the hand, the sounds and the level start, while Update animates the sign's colour until
 * the routine clears the flag.
 */
#include "frontend/Adventure.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/scene/World.h"
#include "frontend/AdventureHand.h"
#include "frontend/LevelSelector.h"
#include "hud/UIManager.h"

bool Adventure::PressAllowed() const {
    GameManager* gm = GameManager::Instance();
    if (gm && gm->isClient()) return false;  // a guest follows the host's levels
    // Refuses a second press while the routine runs, so the level cannot be started twice by one
    // sequence.
    return !sequencing();
}

void Adventure::Press() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenAndFocusUI(nullptr);
    isSparkle = true;
    isToDark = true;
    sequence_ = StartRoutine(PlayZombieHand());
    PlayClip(AudioConf::Get().GraveButton);
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBgAudio();
}

eng::Routine Adventure::PlayZombieHand() {
    if (AdventureHand* hand = AdventureHand::Instance()) hand->StartPlay();
    PlayClip(AudioConf::Get().DirtRise);
    PlayClip(AudioConf::Get().GameOver);
    co_await eng::Wait(kLaughDelay);
    PlayClip(AudioConf::Get().EvilLaugh);
    co_await eng::Wait(kStartDelay);
    if (LevelSelector* selector = LevelSelector::Instance()) selector->StartGame();
    isSparkle = false;
    if (AdventureHand* hand = AdventureHand::Instance()) hand->transform()->SetLocalScale({0.0f, 0.0f});
    if (UIManager* ui = UIManager::Instance()) ui->CloseUI();
    // The flash can stop at any shade, so the sign is put back to full white.
    if (REnderer) REnderer->SetColor({1, 1, 1, 1});
}

void Adventure::Update() {
    if (!isSparkle || !REnderer) return;
    // The current colour is the only state of the flash; red stands for all three channels because
    // they are written equal.
    float c = REnderer->color().r;
    float dt = world().time().deltaTime;
    if (isToDark) {
        // The limit is tested before the step, so the shade may overshoot a little: at 0.61 with a
        // 0.02 s frame it drops to 0.53, and the next frame only turns the direction. One way
        // takes about (1 - 0.6) / 4 = 0.1 s.
        if (c > kDarkest)
            c -= kFlashRate * dt;
        else
            isToDark = false;
    } else {
        if (c < 1.0f)
            c += kFlashRate * dt;
        else
            isToDark = true;
    }
    REnderer->SetColor({c, c, c, 1.0f});
}
