/*
 * Runs the first-purchase gift from its home entry to the claimed card. The entry listens for
 * stage, task, purchase and claim events, updates its visibility and red point, and may open the
 * dialog by itself. The dialog shows a group of items, and choosing one asks for confirmation
 * before PackNewPlayerMgr claims the card. The manager's state change then comes back as an event,
 * on which the entry updates itself and closes the dialog.
 */
#include "shop/packs/ui/first_purchase.h"

#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "cards/ui/card_detail_dialog.h"
#include "cards/ui/card_show_item.h"
#include "islands/island_mgr.h"
#include "islands/task/task_mgr.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/packs/pack_new_player_mgr.h"
#include "shop/packs/ui/pack_tabs.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/guide/guide_mgr.h"
#include "ui/home/home_func_entry_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(FirstPurchaseItem);
REGISTER_COMPONENT(FirstPurchaseItemGroup);
REGISTER_COMPONENT(FirstPurchaseDialog);
REGISTER_COMPONENT(FirstPurchaseEntry);

namespace {

constexpr float kAutoShowDelay = 1;
/// How often a dialog that waits for the guide looks again.
constexpr float kGuideRecheckDelay = 0.2F;

}  // namespace

// The index reads the card ids and the values in parallel, so it must lie within both arrays.
// Refresh calls this again on the same item, which updates the choose button after a purchase or a
// claim.
void FirstPurchaseItem::Init(int index) {
    cardId = PackNewPlayerMgr::firstPurchaseCardIds[index];
    textValue->SetText(fmt::format("T{}", PackNewPlayerMgr::firstPurchaseValues[index]));
    cardItem->InitWithInfo(Game::cardsMgr()->GetCardById(cardId), [id = cardId](CardShowItem&) {
        CardDetailDialog::ShowFullLevelCardDetailById(id);
    });
    chooseGo->SetActive(Game::packNewPlayerMgr->IsCanClaimFirstPurchaseReward());
}

void FirstPurchaseItem::OnChooseClicked() {
    const std::shared_ptr<Card> card = Game::cardsMgr()->GetCardById(cardId);
    if (!card) return;
    // The answer arrives later, so the callback takes a copy of the id and touches no member of an
    // item that may be gone by then.
    const int chosen = cardId;
    ConfirmDialog::Show(Localization::Format("FirstPurchase_choose_prompt", card->GetName()),
                        [chosen](bool isYes) {
                            if (isYes) Game::packNewPlayerMgr->ClaimFirstPurchaseReward(chosen);
                        });
}

void FirstPurchaseItemGroup::Show() {
    GetNode()->SetActive(Game::packNewPlayerMgr->IsCanShowFirstPurchaseReward());
    Refresh();
    events.On(*Game::user, User::Event::PurchaseTimesChange, this,
              &FirstPurchaseItemGroup::Refresh);
    events.On(*Game::packNewPlayerMgr, PackNewPlayerMgr::Event::FirstPurchaseStateChange, this,
              &FirstPurchaseItemGroup::Refresh);
}

// Dropping the subscriptions keeps a closed group from refreshing its cards on later purchases.
void FirstPurchaseItemGroup::Hide() {
    GetNode()->SetActive(false);
    events.Clear();
}

// The order of the children decides which gift a cell shows: the first child gets index 0.
void FirstPurchaseItemGroup::Refresh() {
    const std::vector<FirstPurchaseItem*> cells = GetNode()->GetAllInChildren<FirstPurchaseItem>();
    for (int i = 0; i < std::ssize(cells); ++i) cells[i]->Init(i);
}

void FirstPurchaseDialog::Refresh() {
    firstPurchaseItemGroup->Show();
    // The button leads to the packs, so it goes away once a first purchase has been made.
    btnGotoGo->SetActive(Game::user->PurchaseTimes() < 1);
    UIPage::ShowUIScaleAnimation(contentGo.Get());
}

void FirstPurchaseDialog::Hide() {
    firstPurchaseItemGroup->Hide();
    UIPage::Hide();
    HomeFuncEntryMgr::PlayEntryEffect(PageName());
}

void FirstPurchaseDialog::OnGotoPackClicked() {
    EventAnalyticsMgr::LogEvent("first_purchase_go_to");
    Close();
    PackTabs::Open(PackFuncType::PackNewPlayer);
}

bool FirstPurchaseEntry::IsCanShowEntry() {
    const int stage = Game::user->Stage();
    if (stage < UnlockStage) return false;
    // The task count matters on the unlock stage alone. Stage 2 with 6 tasks done gives false,
    // while stage 2 with 7, or stage 3 with none, leaves the answer to the manager.
    if (stage == UnlockStage && Game::islandMgr->taskManager->TaskCompletedCount() < UnlockTask) {
        return false;
    }
    return Game::packNewPlayerMgr->IsCanShowFirstPurchaseEntry();
}

void FirstPurchaseEntry::OnCreate() {
    Game::user->On(User::Event::StageChange, this, &FirstPurchaseEntry::OnStageOrTask);
    Game::user->On(User::Event::PurchaseTimesChange, this, &FirstPurchaseEntry::OnPurchase);
    Game::islandMgr->taskManager->On(TaskMgr::Event::TaskCompletedCountChange, this,
                                     &FirstPurchaseEntry::OnStageOrTask);
    Game::packNewPlayerMgr->On(PackNewPlayerMgr::Event::FirstPurchaseStateChange, this,
                               &FirstPurchaseEntry::OnClaimed);
    // A newly created entry does not open the dialog by itself, even if the player already stands
    // at the unlock task; that takes a stage or task event.
    CheckShow(false);
}

void FirstPurchaseEntry::OnClaimed() {
    CheckShow(false);
    UIPage::ClosePage<FirstPurchaseDialog>();
}

void FirstPurchaseEntry::CheckShow(bool isCanAutoShow) {
    redPoint->SetActive(Game::packNewPlayerMgr->IsCanClaimFirstPurchaseReward());
    SetActive(IsCanShowEntry());
    // The count is compared for equality, so the dialog opens by itself at 7 tasks on stage 2 and
    // not at 8, though the entry still shows.
    const bool isTheTask = Game::islandMgr->taskManager->TaskCompletedCount() == UnlockTask &&
                           Game::user->Stage() == UnlockStage;
    if (isCanAutoShow && isTheTask) {
        Tools::DelayTime(this, kAutoShowDelay, [this] { AutoShow(); });
    }
}

void FirstPurchaseEntry::AutoShow() {
    // The guide's speech box lies above every page: an offer opened under it would have its
    // buttons covered, and a newcomer would tap the words away without seeing it.
    if (GuideMgr::Instance().IsGuideing) {
        // The check schedules itself again instead of blocking, and repeats until the guide has
        // finished.
        Tools::DelayTime(this, kGuideRecheckDelay, [this] { AutoShow(); });
        return;
    }
    UIPage::ShowPage<FirstPurchaseDialog>();
}

void FirstPurchaseEntry::OnEntryClicked() {
    UIPage::ShowPage<FirstPurchaseDialog>();
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type", "FirstPurchase");
}
