/*
 * Sells the login pack and pays it out over three rows: one claim at once, then the daily ones,
 * then the last. The claim count in Game::packLoginMgr drives the page: CurrentRow() turns it into
 * a row, and ResetBtnShow() sets the buttons, glows and finished marks from it. ResetShow() fills
 * the rows first and sets their state afterwards, since filling a cell clears its glow and mark.
 * Buying and claiming go through the manager, and the page then draws itself again. The home
 * screen entry follows the manager's countdown event and opens the same tab.
 */
#include "shop/packs/ui/pack_login_page.h"

#include "rewards/ui/prop_item.h"
#include "shell/common_event.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/offers/ui/coming_soon_prompt.h"
#include "shop/packs/pack_login_mgr.h"
#include "shop/packs/pack_vo.h"
#include "shop/packs/ui/pack_tabs.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/badges/red_point_base.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/effects/looping.h"
#include "ui/ui.h"

namespace {

/// Shows while a claim of the bought pack is due.
class PackLoginRedPoint : public RedPointBase {
    void Bind() override { Watch(*Game::packLoginMgr, PackLoginMgr::Event::ClaimStateChange); }
    void UpdateShow() override { SetShowRedPoint(Game::packLoginMgr->IsCanClaimReward()); }
};

}  // namespace

REGISTER_COMPONENT(PackLoginRedPoint);
REGISTER_COMPONENT(PackLoginRewardItem);
REGISTER_COMPONENT(PackLoginPage);
REGISTER_COMPONENT(PackLoginEntry);
REGISTER_PACK_TAB({.type = PackFuncType::PackLogin,
                   .order = 30,
                   .page = "PackLoginPage",
                   .icon = "PackIcon/pack_login",
                   .text = "PackLoginPage_tab",
                   .isShown = [] { return Game::packLoginMgr->IsCanShowEntry(true); },
                   .timeLeft =
                       [] {
                           // Zero stands for no time to show: a bought pack has no deadline for
                           // buying left to count down.
                           const PackLoginMgr& login = *Game::packLoginMgr;
                           return login.IsActive() && !login.IsBuyTag() ? login.GetCoundown() : 0;
                       },
                   .badge = "PackLoginRedPoint"});

// Leaves the cell without glow or finished mark, so a cell that is filled again carries nothing
// over. ResetBtnShow() has to run after this to put the right marks back.
void PackLoginRewardItem::InitItem(const RewardData& reward) {
    propItem->InitPropItem(reward.propType, reward.param);
    propItem->SetPropNum(BigDouble(reward.propNum));
    // The name is read from propItem, so InitPropItem() has to come first.
    textName->SetText(propItem->GetName());
    textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
    SetEffect(false);
    SetFinished(false);
}

void PackLoginRewardItem::SetEffect(bool isEffect) {
    // A reward that can be claimed pulses under its turning glow; at rest it is back to its size.
    glowGo->SetActive(isEffect);
    bhvScale->SetPlaying(isEffect);
}

void PackLoginRewardItem::SetFinished(bool isFinished) {
    finishedGo->SetActive(isFinished);
}

void PackLoginRewardItem::ShowFlyEffect() const {
    propItem->ShowFlyEffect();
}

void PackLoginRewardItem::OnItemClicked() {
    propItem->ShowPropInfoDialog();
}

void PackLoginPage::Refresh() {
    ResetShow();
    // Refresh() can run again without a Hide() between, and clearing first keeps the claim-all
    // handler from being bound twice.
    events.Clear();
    events.On(*Game::packLoginMgr, PackLoginMgr::Event::ClaimAllReward, this,
              &PackLoginPage::OnClaimAllReward);
}

void PackLoginPage::Hide() {
    events.Clear();
    UIPage::Hide();
}

// Draws the whole page. When the pack isn't active, only the coming-soon prompt is shown and the
// rows are left unfilled behind the hidden info node.
void PackLoginPage::ResetShow() {
    PackLoginMgr& login = *Game::packLoginMgr;
    comingSoonInfo = login.GetComingSoonInfo();
    const bool isHeld = login.IsActive();
    infoGo->SetActive(isHeld);
    if (!isHeld) {
        btnBuy->SetActive(false);
        comingSoonPrompt->Show(comingSoonInfo);
        return;
    }
    btnBuy->SetActive(true);
    textPrice->SetText(IAPMgr::DollarText(login.GetPrice()));
    // A row whose rewards are absent is filled from an empty list, the same as a row that pays
    // nothing.
    const auto fill = [](Node& row, const std::optional<RewardList>& rewards) {
        Layout::Fill<PackLoginRewardItem>(
            row, rewards.value_or(RewardList{}),
            [](PackLoginRewardItem& item, const RewardData& reward) { item.InitItem(reward); });
    };
    fill(*immediatrlyRewardItems, login.GetImmediatrlyRewardDatas());
    fill(*dailyRewardItems, login.GetDailyRewardDatas());
    fill(*accumRewardItems, login.GetAccumRewardDatas());
    ResetShowState();
    ResetBtnShow();
    comingSoonPrompt->Hide();
}

void PackLoginPage::ResetShowState() {
    const PackLoginMgr& login = *Game::packLoginMgr;
    textDesc2->SetText(
        Localization::Format("PackLoginPage_desc_2", login.GetCanClaimDailyRewardCount()));
    textDesc3->SetText(Localization::Format("PackLoginPage_desc_3", login.GetAccumRewardDay()));
}

// Maps the claim count to a row. With an accumulated reward on day 7, count 0 is row 1, counts 1
// to 6 are row 2, and 7 or more is row 3.
int PackLoginPage::CurrentRow() const {
    const PackLoginMgr& login = *Game::packLoginMgr;
    const int claimed = login.GetClaimCount();
    if (claimed == 0) return 1;
    // A pack whose last reward comes more than a day after the daily ones pays those days too in
    // the daily row.
    return claimed < login.GetAccumRewardDay() ? 2 : 3;
}

// Returns the cells in use in a row, passing over inactive children. Any row number other than 1
// or 2 means the last row.
std::vector<PackLoginRewardItem*> PackLoginPage::ItemsOf(int row) const {
    Node& items = row == 1   ? *immediatrlyRewardItems
                  : row == 2 ? *dailyRewardItems
                             : *accumRewardItems;
    std::vector<PackLoginRewardItem*> shown;
    for (PackLoginRewardItem* item : items.GetAllInChildren<PackLoginRewardItem>()) {
        if (item->GetNode()->IsActiveSelf()) shown.push_back(item);
    }
    return shown;
}

// Puts the buttons, texts and glows of all three rows back to rest, then changes just the row that
// is current. Starting from rest matters because a claim can move the current row on, and the row
// left behind must lose its button and glow.
void PackLoginPage::ResetBtnShow() {
    const PackLoginMgr& login = *Game::packLoginMgr;
    const bool isBought = login.IsBuyTag();
    btnBuyGo->SetActive(!isBought);
    boughtGo->SetActive(isBought);
    const std::array claims{&btClaimGo1, &btClaimGo2, &btClaimGo3};
    const std::array greys{&btnClaimGrayGo1, &btnClaimGrayGo2, &btnClaimGrayGo3};
    const std::array<Node*, 3> descs{textDescGo1.Get(), textDesc2->GetNode(), textDesc3->GetNode()};
    for (int i = 0; i < 3; ++i) {
        (*claims[i])->SetActive(false);
        (*greys[i])->SetActive(false);
        descs[i]->SetActive(true);
    }
    const int claimed = login.GetClaimCount();
    // The first claim pays the immediate row and doesn't count as a day. With 3 claims made and 7
    // daily rewards, the text reads "2-7"; the max keeps it at 0 before the first claim.
    const int done = std::max(claimed - 1, 0);
    textClaimCount2->SetText(fmt::format("{}-{}", done, login.GetDailyRewardDay()));
    textClaimCount3->SetText(fmt::format("{}-{}", done, login.GetAccumRewardDay()));
    ResetShowFinishedMasks();
    for (int row = 1; row <= 3; ++row) {
        for (PackLoginRewardItem* item : ItemsOf(row)) item->SetEffect(false);
    }
    if (!login.IsActive()) return;

    const bool isCanClaim = login.IsCanClaimReward();
    const int row = CurrentRow();
    for (PackLoginRewardItem* item : ItemsOf(row)) item->SetEffect(isCanClaim);
    // Between one day's claim and the next midnight nothing is due, and every row says what it
    // pays.
    const bool isWaitingADay = !isCanClaim && ((row == 2 && claimed == 1) ||
                                               (row == 3 && claimed == login.GetAccumRewardDay()));
    // The wait applies just after the first claim and when the last row has been reached but isn't
    // due. In the middle of the daily row, say at 3 claims of 7, the grey button shows instead.
    if (!isBought || isWaitingADay) return;
    (*claims[row - 1])->SetActive(isCanClaim);
    (*greys[row - 1])->SetActive(!isCanClaim);
    // The button takes the place of the row's description, so the two don't show together.
    descs[row - 1]->SetActive(false);
}

void PackLoginPage::ResetShowFinishedMasks() {
    const PackLoginMgr& login = *Game::packLoginMgr;
    const int claimed = login.GetClaimCount();
    // Each threshold allows for the immediate claim. With 6 daily rewards, the daily row is
    // finished at 7 claims, which is more than 6, and not at 6.
    itemFinishedGo1->SetActive(claimed > 0);
    itemFinishedGo2->SetActive(claimed > login.GetDailyRewardDay());
    itemFinishedGo3->SetActive(claimed > login.GetAccumRewardDay());
    // The day's rewards are marked once they are claimed, until the next day's are due.
    const bool isTodayClaimed = claimed >= 1 && claimed <= login.GetDailyRewardDay() &&
                                !login.IsCanClaimReward() &&
                                Game::user->PackLoginVo().claimDateKey == Tools::GetDateKey();
    // The mark needs a claim made under today's date key and nothing more due. It goes on the
    // daily row even when the claim made today was the immediate one, as a count of 1 already
    // passes.
    for (PackLoginRewardItem* item : ItemsOf(2)) item->SetFinished(isTodayClaimed);
}

void PackLoginPage::OnBuyClicked() {
    // The purchase may finish after the page is gone, so the callback holds a handle and not the
    // page itself. The cast gives null in that case and nothing is drawn.
    Game::packLoginMgr->Buy([page = Handle<UIPage>(this)] {
        if (auto* shown = dynamic_cast<PackLoginPage*>(page.Get())) shown->ResetBtnShow();
    });
}

void PackLoginPage::OnClaimClicked() {
    PackLoginMgr& login = *Game::packLoginMgr;
    if (!login.IsCanClaimReward()) {
        return TipMgr::Show(Localization::Get("PackLoginPage_prompt"));
    }
    // The effect has to start before ClaimReward(), because CurrentRow() depends on the claim
    // count. After a first claim it would answer 2, and the wrong row's rewards would fly.
    for (PackLoginRewardItem* item : ItemsOf(CurrentRow())) item->ShowFlyEffect();
    login.ClaimReward();
    ResetBtnShow();
    ResetShowState();
}

void PackLoginPage::OnClaimAllReward() {
    ConfirmDialog::ShowOnlyOkBtn(Localization::Get("PackLoginPage_prompt1"), [](bool) {});
    // The whole page is drawn again, not just its buttons, since a fully claimed pack may no
    // longer be active and the prompt then takes over.
    ResetShow();
}

void PackLoginPage::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("PackLoginPage_title"),
                            Localization::Get("PackLoginPage_desc"));
}

void PackLoginEntry::OnCreate() {
    Game::packLoginMgr->On(CommonEvent::Countdonw, this, &PackLoginEntry::Refresh);
    Refresh();
}

// Runs once at creation and again on each countdown event, so the entry appears and disappears
// with the pack without the home screen asking.
void PackLoginEntry::Refresh() {
    const PackLoginMgr& login = *Game::packLoginMgr;
    SetActive(login.IsActive());
    if (!login.IsActive()) return;
    // A bought pack still pays past its window, without a time to show: its name stands under
    // the picture already, and the time's slot has no room for it.
    const int64_t left = login.GetCoundown();
    textTime->GetNode()->SetActive(left >= 1);
    if (left >= 1) textTime->SetText(Tools::FormatTimeDayMinuteSecDesc(left));
}

void PackLoginEntry::OnEntryClicked() {
    PackTabs::Open(PackFuncType::PackLogin);
}
