// Escape goes back, as a phone's back key does, and Enter says yes.

#include "engine/input/input.h"
#include "engine/widgets/button.h"
#include "shell/tools.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/guide/guide_pointer.h"
#include "ui/ui.h"
#include "ui/ui_root.h"

namespace {

/// A finger of its own, so that the key's tap never mixes with the mouse's.
constexpr int kBackFinger = Input::kMouseFinger + 0x4000000;

/// A red button, or the veil of a dialog that a tap beside it closes: a prompt or a reward with
/// no red button of its own then goes as a tap on its veil does. Over everything, the guide's
/// speech goes on as a tap does: a newcomer who presses the key to skip a line means just that,
/// and is not to be asked whether to leave.
bool ClosesPage(const Node& node) {
    if (node.Name() == "closeBtn" || node.Name() == "closeListBtn") return true;
    if (node.Name() == "guideTalk") return true;
    return node.Name() == "backdrop" && node.Get<Button>();
}

/// Presses the red button of whatever lies on top: the uppermost one that a finger could reach
/// now, so that a button under a veil or the guide is never pressed. With none, the home screen
/// asks whether to quit; any other screen has its own way on, and the key does nothing there. Nor
/// does it while the guide's arrow waits on the player: a newcomer pressing it to hurry the guide
/// along would be asked to leave.
class BackKey : public Component {
public:
    void Update() override {
        if (!Input::BackPressed()) return;
        const std::vector<ReachableControl> controls = Input::ReachableControls();
        for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
            if (!ClosesPage(*control->node)) continue;
            Input::PointerDown(kBackFinger, control->point);
            Input::PointerUp(kBackFinger, control->point);
            return;
        }
        if (UIPage::UnfixedPagesShowing() || GuidePointer::IsPointing()) return;
        ConfirmDialog::Show(Localization::Get("kit_quit_ask"), [](bool isOk) {
            if (isOk) Tools::Quit();
        });
    }
};

REGISTER_COMPONENT(BackKey);

/// Marks a dialog's confirming button, which Enter presses: `<Button class="PressedByEnter"/>`.
class PressedByEnter : public Component {};

REGISTER_COMPONENT(PressedByEnter);

/// Enter presses the confirming button of whatever lies on top, as Escape presses its red one:
/// the uppermost marked button that a finger could reach now. Nothing else answers the key, so a
/// page of many Buy buttons buys nothing by it.
class ConfirmKey : public Component {
public:
    void Update() override {
        if (!Input::ConfirmPressed()) return;
        const std::vector<ReachableControl> controls = Input::ReachableControls();
        for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
            if (!control->node->Get<PressedByEnter>()) continue;
            Input::PointerDown(kBackFinger, control->point);
            Input::PointerUp(kBackFinger, control->point);
            return;
        }
    }
};

REGISTER_COMPONENT(ConfirmKey);

}  // namespace

void UIRoot::ListenForBackKey() {
    if (!root->Get<BackKey>()) root->Add<BackKey>();
    if (!root->Get<ConfirmKey>()) root->Add<ConfirmKey>();
}
