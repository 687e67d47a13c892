#include "activities/exchange/activity_exchange_mgr.h"
#include "drive/gallery.h"
#include "drive/player.h"
#include "islands/task/task.h"
#include "shell/game.h"

// The mid-game clock stands on the second of the exchange's five task days; a save that stands
// between two exchanges shows the pages of none.

namespace {

ActivityExchangeMgr& Exchange() {
    return *Game::activityExchangeMgr;
}

void ClaimEverything() {
    for (bool claimed = true; claimed;) {
        claimed = false;
        for (const auto& [order, task] : Exchange().DictTasks()) {
            if (task->IsFinished() && !task->IsDiscard()) {
                Exchange().ClaimTask(order);
                claimed = true;
                break;
            }
        }
    }
}

}  // namespace

GALLERY_PAGE(ActivityExchangeDialog) {
    Exchange().SetTicketCount(27);
    UIPage::ShowPage("ActivityExchangeDialog");
    Player::Wait(1);
}

GALLERY_PAGE(ActivityExchangeDialog_Shopping) {
    if (Exchange().TaskEndCountDown() > 0) {
        Player::Away(double(Exchange().TaskEndCountDown() + 3600));
        Player::Wait(1.5);
        if (UIPage::IsOpen("OfflineRewardDialog")) UIPage::ClosePage("OfflineRewardDialog");
    }
    ClaimEverything();
    UIPage::ShowPage("ActivityExchangeDialog");
    Player::Wait(1);
}

GALLERY_PAGE(ActivityExchangeShopDialog) {
    Exchange().SetTicketCount(100);
    // A save between two exchanges has no goods to show.
    if (!Exchange().ShopDatas().empty()) {
        const ActivityExchangeShopData& first = Exchange().ShopDatas().front();
        while (first.IsCanBuyPropItem() && first.BuyWithTickets()) {
        }
    }
    UIPage::ShowPage("ActivityExchangeShopDialog");
    Player::Wait(1);
}

GALLERY_PAGE(ActivityExchangeShopPromptDialog) {
    UIPage::ShowPage(
        "ActivityExchangeShopPromptDialog",
        ActivityExchangeShopPrompt{.tips = ActivityExchangeShopData::MissingTicketsText(7, 210),
                                   .diamond = 210,
                                   .onBuyClicked = {}});
}
