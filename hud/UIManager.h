#pragma once
#include <functional>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class ConfirmPanel;
class LogPanel;
class LVStartEF;
class OverPanel;
class SetPanel;

namespace eng {
class GameObject;
class InputField;
}  // namespace eng

// The interface shell: the shared modal background that sits directly behind the focused panel,
// and the shared confirmation and message panels.
//
// Panels focused one over another form a stack. A panel counts as open while it is active and
// not scaled to 0. Whenever the focused panel closes, the background goes back behind the
// nearest panel below it that is still open, so every open dialog stays modal until it closes;
// only when none is left does the background hide. The keyboard follows: a field of a panel that
// loses the focus lets go of the keys and takes them back when its panel is focused again.
class UIManager : public eng::Behaviour {
    ENG_SINGLETON(UIManager)
public:
    // Activates the panel (none may be given: the background then blocks everything, as during
    // the adventure's opening), moves the modal background directly behind it in drawing order
    // and shows the background. The panel's scale is left alone.
    void OpenAndFocusUI(eng::GameObject* panel);
    // The focused panel is done: the background goes behind the topmost panel of the stack that
    // is still open, or hides and moves back to the first place in drawing order when none is.
    void CloseUI();
    // Whether the modal background is shown and sits directly behind this panel.
    bool IsFocused(const eng::GameObject* panel) const;
    // Active in the hierarchy and not scaled to 0.
    static bool IsOpen(const eng::GameObject* panel);

    // --- battle --------------------------------------------------------------------------
    // The pause panel (settings panel in battle mode) over the modal background.
    void ShowBattleSetPanel();
    // The settings panel in menu mode (the start scene's options sign).
    void ShowSetPanel();
    // Swaps the plant and the zombie card chooser (a bank with both currencies).
    void ChangeChooser();
    // The battle HUD once a level is loaded: the shovel button only when the profile has it.
    void OpenBattleUI();
    // Every battle reset hides the battle HUD again.
    void CloseBattleUI();
    void ShowLVStartEF();
    void StopLVStartEF();
    void ShowBigWaveEF();
    void ShowFinalWaveEF();

    // --- chat box -------------------------------------------------------------------------
    bool IsChatBoxOpen() const { return isChatBoxOpen; }
    // Opening gives the chat line the keys and swaps the compact lines for the box; closing
    // clears what was typed and swaps back.
    void SetIsChatBoxOpen(bool open);
    // The touch chat button: sends what was typed when the box is open, else opens it.
    void OpenChatBtn();

    // Keys of the battle that belong to other screens, read here so that the chat box and the
    // settings panel keep them: 1 works the shovel, 2 and 3 switch to the second and the third
    // yard. Set by the screen that owns them; empty does nothing.
    std::function<void()> ShovelKey;
    std::function<void(int yard)> YardKey;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    eng::Ref<eng::GameObject> ModalBackground;
    eng::Ref<::ConfirmPanel> ConfirmPanel;
    eng::Ref<::LogPanel> LogPanel;
    // Root of the battle HUD: scale 1 while a level is loaded, 0 otherwise. The seed bank, the
    // shovel button, the wave meter, the clock, the yard buttons, the banner and the game-over
    // panel are its children.
    eng::Ref<eng::GameObject> BattleUI;
    eng::Ref<::LVStartEF> LVStartEF;  // the child "LVEF" of BattleUI
    eng::Ref<::SetPanel> SetPanel;    // the child "SetPanel" of the canvas
    eng::Ref<::OverPanel> OverPanel;  // the child "OverPanel" of BattleUI
    // Set by their screens when they are built.
    eng::Ref<eng::GameObject> ShovelButton;
    eng::Ref<eng::GameObject> SeedChooser, ZombieChooser;

    bool isChatBoxOpen = false;
    eng::Ref<eng::InputField> chatInput;       // the chat line
    eng::Ref<eng::GameObject> ChatBox;         // the open box: input field and history
    eng::Ref<eng::GameObject> OutChatBox;      // compact lines while the box is closed
    eng::Ref<eng::GameObject> OpenChatButton;  // touch devices only

private:
    struct Focus {
        eng::Ref<eng::GameObject> panel;
        eng::Ref<eng::InputField> field;  // had the keys when the panel lost the focus
    };
    void PlaceBehind(eng::GameObject* panel);
    // Takes the keys from a field outside `panel` (any field when there is none), remembering it
    // with the stacked panel that holds it.
    void TakeKeysOutside(eng::GameObject* panel);
    void GiveKeysBack(Focus& entry);
    void Prune();
    // Focuses the topmost open panel of the stack, or hides the background.
    void Settle();

    void ReadKeys();
    void FindPanels();

    std::vector<Focus> stack_;   // the last one is focused
    bool slashPending_ = false;  // "/" goes into the chat line one physics step after opening
    bool blank_ = false;         // focused with no panel
};
