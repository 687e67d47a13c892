/*
 * Runs the pack shop's tab bar and opens the page of the chosen tab. The buttons are made once
 * from the registered tabs, and a tick each second updates their visibility and time left.
 * Requests go through OnChangeSelect, which settles on a button, and clicks go straight to Select;
 * both end in Select, which closes the old page before opening the new one. The selected button
 * and the open page are set there and cleared together in CloseOther.
 */
#include "shop/packs/ui/pack_bottom_page.h"

#include "engine/widgets/scroll_view.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "ui/home/home_func_entry_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(PackTabButton);
REGISTER_COMPONENT(PackBottomPage);

namespace {

constexpr float kScrollSeconds = 0.3f;

}  // namespace

void PackTabButton::Show(const PackTab& shown) {
    tab = &shown;
    GetNode()->SetName(fmt::format("packTab{}", int(shown.type)));
    tabIcon->SetSprite(Theme::FindSprite(shown.icon));
    tabText->SetText(Localization::Get(shown.text));
    // The badge is added on each call, so Show is meant to run once for a button, as OnCreate
    // does.
    if (!shown.badge.empty()) Layout::Instantiate(Layout::PathOf(shown.badge), tabBadge.Get());
    SetSelected(false);
    Refresh();
}

void PackTabButton::Refresh() {
    GetNode()->SetActive(tab->IsShown());
    // A tab without a timeLeft function counts as 0, which hides its clock, as does a time that
    // has run out.
    const int64_t left = tab->timeLeft ? tab->timeLeft() : 0;
    tabTime->SetActive(left > 0);
    if (left > 0) tabTimeText->SetText(Tools::FormatTimeDayMinuteSecDesc(left));
}

void PackTabButton::SetSelected(bool isSelected) {
    off->SetActive(!isSelected);
    on->SetActive(isSelected);
}

void PackBottomPage::OnCreate() {
    Layout::Fill<PackTabButton>(*btnGos, PackTabs::All(),
                                [this](PackTabButton& button, const PackTab& tab) {
                                    button.Show(tab);
                                    buttons.push_back(&button);
                                });
}

void PackBottomPage::Refresh() {
    const auto requested = Data<PackFuncType>(PackFuncType::None);
    // Clearing the selection first lets Select open the page again even for the tab shown last
    // time; with the same button still selected it would return early.
    CloseOther();
    for (const PackTab& tab : PackTabs::All()) {
        if (tab.shopShown) tab.shopShown();
    }
    RefreshTabs();
    // The shop opens on the new-player packs unless it was asked for another tab.
    OnChangeSelect(requested == PackFuncType::None ? PackFuncType::PackNewPlayer : requested);
    // This comes after OnChangeSelect, which has asked the bar to centre on the chosen tab.
    if (requested == PackFuncType::None) scrollRect->ScrollToStart();
}

void PackBottomPage::Hide() {
    CloseOther();
    UIPage::Hide();
    HomeFuncEntryMgr::PlayEntryEffect(PageName());
}

void PackBottomPage::TickPerSecond() {
    RefreshTabs();
}

void PackBottomPage::RefreshTabs() {
    // The buttons must be updated before a replacement is sought, because
    // GetFirstShowEntryFuncType reads their active state.
    for (PackTabButton* button : buttons) button->Refresh();
    // A tab whose offer has just run out gives way to the first that still has one.
    if (curSelectedGo && !curSelectedGo->Tab()->IsShown()) {
        OnChangeSelect(GetFirstShowEntryFuncType());
    }
}

void PackBottomPage::OnChangeSelect(PackFuncType funcType) {
    if (funcType == PackFuncType::None) return;
    if (funcType == PackFuncType::FirstPurchase) funcType = PackFuncType::Vip;
    PackTabButton* button = ButtonOf(funcType);
    // An offer without a tab, or new-player packs that are all bought, leave the first tab shown.
    const bool isLadderDone =
        funcType == PackFuncType::PackNewPlayer && button && !button->Tab()->IsShown();
    if (!button || isLadderDone) button = ButtonOf(GetFirstShowEntryFuncType());
    // Reached without a button when no tab shows and the VIP cards have no button either; the
    // selection then stays as it was.
    if (!button) return;
    Select(*button);
    // Tabs may have just appeared or vanished, so the bar is laid out anew before the button's
    // place is used for centring.
    Layout::Rebuild(*scrollRect->GetNode());
    scrollRect->CenterOn(*button->GetNode(), kScrollSeconds);
}

PackFuncType PackBottomPage::GetFirstShowEntryFuncType() const {
    for (const PackTabButton* button : buttons) {
        if (button->GetNode()->IsActiveSelf()) return button->Tab()->type;
    }
    return PackFuncType::Vip;
}

PackFuncType PackBottomPage::Selected() const {
    return curSelectedGo ? curSelectedGo->Tab()->type : PackFuncType::None;
}

void PackBottomPage::OnTabClicked(PackTabButton* button) {
    if (!button || button == curSelectedGo) return;
    AudioMgr::PlaySound(SoundDefine::HomeBottomBtn);
    Select(*button);
}

void PackBottomPage::Select(PackTabButton& button) {
    if (&button == curSelectedGo) return;
    CloseOther();
    curSelectedGo = &button;
    for (PackTabButton* each : buttons) each->SetSelected(each == &button);
    const PackTab& tab = *button.Tab();
    if (tab.before) tab.before();
    curPage = UIPage::ShowPage(tab.page);
    if (tab.after) tab.after();
}

void PackBottomPage::CloseOther() {
    // The pointer is cleared before the page closes, so code run by the closing finds no current
    // page to close again.
    if (UIPage* page = std::exchange(curPage, nullptr)) UIPage::ClosePage(page);
    if (curSelectedGo) curSelectedGo->SetSelected(false);
    curSelectedGo = nullptr;
}

PackTabButton* PackBottomPage::ButtonOf(PackFuncType type) const {
    const auto button =
        std::ranges::find_if(buttons, [type](auto* each) { return each->Tab()->type == type; });
    return button == buttons.end() ? nullptr : *button;
}
