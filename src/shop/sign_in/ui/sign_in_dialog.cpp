/*
 * Shows the 28-day calendar as a page, and its entry on the home screen. Neither keeps any
 * progress: both read the sign-in manager again whenever one of its events arrives. A claim made
 * here goes through the item view to the manager, whose events then update the button, the texts,
 * the scroll position and the entry's dot. The page listens only between `Refresh` and `Hide`, the
 * entry from its creation.
 */
#include "shell/game.h"
#include "shell/user.h"
#include "shop/sign_in/sign_in_mgr.h"
#include "shop/sign_in/ui/sign_in_item_view.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/home/home_func_entry_mgr.h"
#include "ui/ui.h"

namespace {

constexpr float kWeekScrollSeconds = 0.3f;

/// The calendar, a week to a row, opened at the week that is being claimed.
class SignInDialog : public UIPage {
    void Refresh() override;
    void Hide() override;

    HANDLER(OnGetRewardClicked);
    HANDLER(OnInfoClicked);
    void ResetShow();
    void ResetBtnStatus();
    // The manager has already moved to the next day when this arrives: after day 7 the current day
    // is 8, so the list glides to the second week.
    void OnWeekClaimFinished() { ScrollToCurrentWeek(kWeekScrollSeconds); }
    void ScrollToCurrentWeek(float seconds);

    Bound<RecyclingList> days{this, "days"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<Node> objNoReward{this, "objNoReward"};
    Bound<Node> objBtnGetReward{this, "objBtnGetReward"};
    Bound<Text> textRewardCount{this, "textRewardCount"};
    Bound<Text> textLoginAccum{this, "textLoginAccum"};
    Subscriptions events;
};

void SignInDialog::Refresh() {
    SignInMgr& signIn = *Game::signInMgr;
    // `Refresh` may run again on an open page. Clearing first keeps each handler from being
    // subscribed twice.
    events.Clear();
    events.On(signIn, SignInMgr::Event::CanClaimDayNumChange, this, &SignInDialog::ResetBtnStatus);
    events.On(signIn, SignInMgr::Event::WeekClaimFinished, this,
              &SignInDialog::OnWeekClaimFinished);
    events.On(signIn, SignInMgr::Event::SignInRewardChange, this, &SignInDialog::ResetShow);
    ResetShow();
}

void SignInDialog::Hide() {
    events.Clear();
    UIPage::Hide();
    HomeFuncEntryMgr::PlayEntryEffect(PageName());
}

void SignInDialog::ResetShow() {
    // `iota` leaves out its upper bound, hence the + 1: the cells receive days 1 to 28.
    days->Fill<SignInItemView>(std::views::iota(1, SignInMgr::MaxSignInDay + 1));
    ResetBtnStatus();
    ScrollToCurrentWeek(0);
}

void SignInDialog::ResetBtnStatus() {
    const int claimable = Game::signInMgr->GetCanClaimDayNum();
    const int loginDays = Game::user->LoginAccumDay();
    objBtnGetReward->SetActive(claimable > 0);
    objNoReward->SetActive(claimable <= 0);
    textRewardCount->SetText(fmt::format(" {}", claimable));
    textLoginAccum->SetText(fmt::format(" {}", loginDays));
    textDesc->SetText(fmt::format("{}  {}        {}  {}", Localization::Get("SignInDialog_desc1"),
                                  loginDays, Localization::Get("SignInDialog_desc2"), claimable));
}

void SignInDialog::ScrollToCurrentWeek(float seconds) {
    // Once all is claimed the current day is 29, so it is clamped to 28. Index 27 then gives 27 -
    // 6 = 21, the start of the last week; day 10 gives index 9 and scrolls to 7.
    const int index = std::clamp(Game::signInMgr->GetCurDay(), 1, SignInMgr::MaxSignInDay) - 1;
    days->ScrollIndexToStart(index - index % SignInMgr::kDaysInWeek, seconds);
}

void SignInDialog::OnGetRewardClicked() {
    // The list may have no cell for the current day, for instance when it is scrolled away. The
    // effects then start from the list itself.
    Node* cell = days->CellAt(Game::signInMgr->GetCurDay() - 1);
    SignInItemView::ClaimFrom(cell ? *cell : *days->GetNode());
}

void SignInDialog::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("function_signin"),
                            Localization::Get("SignInDialog_detail"));
}

/// The way to the calendar from the home screen, with a dot while a day can be claimed.
class SignInEntry : public Component {
    void OnCreate() override {
        SignInMgr& signIn = *Game::signInMgr;
        signIn.On(SignInMgr::Event::CanClaimDayNumChange, this, &SignInEntry::CheckShow);
        // The stage is watched as well as the count, because passing the unlock stage has to bring
        // a hidden entry back.
        Game::user->On(User::Event::StageChange, this, &SignInEntry::CheckShow);
        CheckShow();
    }
    void CheckShow() {
        redPointGo->SetActive(Game::signInMgr->GetCanClaimDayNum() > 0);
        // The entry is also hidden while the player's calendar is missing from the tables, since
        // that counts as locked.
        SetActive(Game::signInMgr->IsUnLockSignIn());
    }

    HANDLER(OnClicked);

    Bound<Node> redPointGo{this, "redPointGo"};
};

void SignInEntry::OnClicked() {
    UIPage::ShowPage<SignInDialog>();
}

}  // namespace

REGISTER_COMPONENT(SignInDialog);
REGISTER_COMPONENT(SignInEntry);
