#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The battle banner, a child of the battle HUD named "LVEF": the ready-set-plant banner whose
// end starts the fight, the huge-wave banner and the final-wave banner. Each banner is a short
// timeline on scaled time (so it stands still while the game is paused) named like its state;
// reaching the end of one calls its end event: "LVStartEF" -> LVStartShowOver, "BigWave" ->
// BigWaveShowOver, "LastWave" -> CloseLast. Active only while a banner plays.
class LVStartEF : public eng::Behaviour {
public:
    // Lengths in seconds of the three banners.
    static constexpr float kStartLength = 2.4f;
    static constexpr float kBigWaveLength = 2.5f;
    static constexpr float kLastWaveLength = 2.0f;
    // The start banner's end event comes this long before its picture has faded.
    static constexpr float kStartEventAt = 2.0f;

    // The ready-set-plant banner with its sound; its end event may start the fight.
    void Show();
    // End event of the start banner: starts the fight once (LVManager.LVStartEFOver).
    void LVStartShowOver();
    // Every battle reset: hides the banner, and a start banner cut short starts nothing.
    void StopAll();
    void ShowBigWave();
    // The huge-wave banner, then the final-wave banner.
    void ShowFinalWave();
    // End event of the huge-wave banner.
    void BigWaveShowOver();
    // End event of the final-wave banner.
    void CloseLast();

    // The state playing ("LVStartEF", "BigWave", "LastWave"; empty when none) and how far it has
    // played, 0..1 (1 and above once it has played to its end).
    const std::string& currentState() const { return state_; }
    float normalizedTime() const;

    bool showFinal = false;
    bool isStart = false;
    bool startOverEvent = false;

    // The banner's pictures: the three start words, the huge-wave and the final-wave signs.
    eng::Ref<eng::GameObject> ReadyWord, SetWord, PlantWord;
    eng::Ref<eng::GameObject> BigWaveSign, LastWaveSign;

    void Awake() override;
    void Update() override;

private:
    void Play(const std::string& state, float length, float eventAt);
    void Pose();
    std::string state_;
    float length_ = 0.0f;
    float eventAt_ = 0.0f;
    float elapsed_ = 0.0f;
    bool eventFired_ = false;
};
