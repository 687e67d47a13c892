/*
 * Serves as the component behind every control of the cheat panel. Each control except the on/off
 * button enters itself in `buttons`, through which opening and hiding reach them all. Presses that
 * change the game or call the server pass `MayCheat` before going on to `GmCheats` or `GMTools`.
 * Text typed into the fields is kept as it stands and judged only when a command uses it, apart
 * from the mail's receiver, which is parsed at once.
 */
#include "devtools/ui/gm_button.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "devtools/gm_cheats.h"
#include "devtools/gm_tools.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_attributes.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/input_field.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "shell/const_define.h"
#include "shell/stored_keys.h"
#include "ui/tip_mgr.h"

REGISTER_COMPONENT(GMButton);

namespace {

constexpr const char* kAccountIndexKey = "gm_account";
constexpr const char* kAccountFieldName = "GM_Acount";

KeyValueStore& Store() {
    return Platform::PlainStore();
}

}  // namespace

void GMButton::Configure(LayoutAttributes& attributes) {
    // `OnCreate` branches on this flag, so it has to be read before then.
    attributes.Read("isGmOnOffBtn", isGmOnOffBtn);
}

void GMButton::OnCreate() {
    // Being left out of `buttons`, the on/off button is not hidden here with the others and can
    // still take the taps that open the panel.
    if (isGmOnOffBtn) return;
    // Built while the panel is shut, a control waits for it to open, whatever the layout shows.
    if (!IsOpenGM) SetActive(false);
    buttons.push_back(this);

    if (auto* list = GetNode()->GetInChildren<Dropdown>())
        list->SetValue(Store().GetInt(kAccountIndexKey));
    // The field shows the stored account only: the device's own id logs in, and stays unseen.
    if (Node* field = GetNode()->Find(kAccountFieldName))
        if (auto* input = field->GetInChildren<InputField>())
            input->SetText(Store().GetString(StoredKeys::GmAccountId));
}

void GMButton::OnDestroy() {
    // The panel lives for the run; only a test that builds it again gets here.
    std::erase(buttons, this);
}

void GMButton::OnGmBtnClicked() {
    // Taps count in any build, but only a debug one opens the panel. Nothing here sets the count
    // back, so past the threshold each further tap opens it again.
    ++counter;
    if (counter >= kTapsToOpen && ConstDefine::IsDebug) ShowGm();
}

void GMButton::ShowGm() {
    TipMgr::Show("GM is Opened");
    // The loop reaches only the controls already registered; one created later finds this flag set
    // and stays visible.
    IsOpenGM = true;
    for (GMButton* button : buttons) button->SetActive(true);
}

void GMButton::OnHideGM() {
    SetActive(false);
    for (GMButton* button : buttons) button->SetActive(false);
    IsOpenGM = false;
}

// Tested at each press rather than once at opening, so a handler that is called while the panel is
// shut does nothing.
bool GMButton::MayCheat() {
    return ConstDefine::IsDebug && IsOpenGM;
}

// Takes a plain function without arguments. A cheat that needs one, such as `UnlockAllCard`, has
// to test `MayCheat` in its own handler.
void GMButton::Cheat(void (*cheat)()) {
    if (MayCheat()) cheat();
}

void GMButton::StageChange(const std::string& str) {
    // Kept as raw text, since it may be half typed; `JumpToStage` parses it and checks the range
    // when the button is pressed.
    stage = str;
    Log::Info("StageChange  = {}", str);
}

void GMButton::OnJumpStageClicked() {
    if (!MayCheat()) return;
    // An empty answer means that the jump was made, so only a refusal puts up a tip.
    if (const std::string why = GmCheats::JumpToStage(stage); !why.empty())
        TipMgr::Show("No jump: " + why);
}

void GMButton::OnAccountChanged(int value) {
    Log::Info("OnAccountChanged=>{}", value);
    // Only the position in the list is stored, for `OnCreate` to select again; the account id has
    // a key of its own.
    Store().SetInt(kAccountIndexKey, value);
}

void GMButton::OnInputAccountChanged(const std::string& str) {
    Log::Info("OnInputAccountChanged  = {}", str);
    Store().SetString(StoredKeys::GmAccountId, str);
}

void GMButton::OnGmAccountSetClicked() {
    const std::string stored = Store().GetString(StoredKeys::GmAccountId);
    // Works as a switch: any stored id other than `gmUserId` is replaced by it, and the next press
    // replaces that with the device's id.
    Store().SetString(StoredKeys::GmAccountId,
                      stored != gmUserId ? gmUserId : Platform::DeviceId());
    TipMgr::Show("The account changes at the next start");
}

void GMButton::AddRum() {
    Cheat(GmCheats::AddRum);
}
void GMButton::AddCoin() {
    Cheat(GmCheats::AddCoin);
}
void GMButton::AddDiamon() {
    Cheat(GmCheats::AddDiamon);
}
void GMButton::CopyUseData() {
    Cheat(GmCheats::CopyUseData);
}
void GMButton::RecoveUseData() {
    Cheat(GmCheats::RecoveUseData);
}
void GMButton::AddIslandCoin() {
    Cheat(GmCheats::AddIslandCoin);
}
void GMButton::AddApples() {
    Cheat(GmCheats::AddApples);
}
void GMButton::UnlockAllCard() {
    if (MayCheat()) GmCheats::UnlockAllCard(false);
}
void GMButton::UnlockAllCardFull() {
    if (MayCheat()) GmCheats::UnlockAllCard(true);
}
void GMButton::AddAllEquips() {
    Cheat(GmCheats::AddAllEquips);
}
void GMButton::AddAllPropTypes() {
    Cheat(GmCheats::AddAllPropTypes);
}
void GMButton::AddAllTreatrue() {
    Cheat(GmCheats::AddAllTreatrue);
}
void GMButton::VipClicked() {
    Cheat(GmCheats::VipClicked);
}
void GMButton::SVipClicked() {
    Cheat(GmCheats::SVipClicked);
}
void GMButton::UnlockDungeonDebug() {
    Cheat(GmCheats::UnlockDungeonDebug);
}
void GMButton::UnlockOccupyDebug() {
    Cheat(GmCheats::UnlockOccupyDebug);
}
void GMButton::OnClearClicked() {
    // Clears on the first press; no confirmation is asked for here.
    Cheat(GmCheats::ClearUseData);
}
void GMButton::OnPvpTokenScoreClicked() {
    Cheat(GmCheats::AddPvpTokenScore);
}
void GMButton::ResetPvpDaily() {
    Cheat(GmCheats::ResetPvpDaily);
}
void GMButton::OnGmImmediateEndNewWorldClicked() {
    Cheat(GmCheats::ImmediateEndNewWorld);
}
void GMButton::AddEventTrickPropClicked() {
    Cheat(GmCheats::AddEventTrickProps);
}

// Keeps the player in two forms: the text, which blocking and account info parse when pressed, and
// the number that the mail uses. Text that is no number sets the mail's receiver to 0.
void GMButton::OnTargetPlayerChanged(const std::string& text) {
    targetPlayer = text;
    GMTools::mailTargetId = ParseLong(text).value_or(0);
}

void GMButton::OnSendMailClicked() {
    if (MayCheat()) GMTools::ExcuteSendMail();
}

void GMButton::OnBlockAccountClicked() {
    if (!MayCheat()) return;
    // A parsed id ends the method here, so the warning is reached only when the text is no number
    // and nothing was sent.
    if (const auto id = ParseLong(targetPlayer)) return GMTools::ExcuteBlockAccount(*id);
    Log::Warn("GM: \"{}\" is no player id", targetPlayer);
}

// The answer goes to the log alone; the panel itself shows nothing.
void GMButton::OnAccountInfoClicked() {
    if (!MayCheat()) return;
    if (const auto id = ParseLong(targetPlayer)) return GMTools::ExcuteGmAccountInfo(*id);
    Log::Warn("GM: \"{}\" is no player id", targetPlayer);
}
