/*
 * Opens the trade dialogs with orders from Game::tradeMgr brought into the state a page needs. The
 * helpers return null when no order fits, and the main dialog then opens without that state.
 */
#include "base/clock.h"
#include "drive/gallery.h"
#include "shell/game.h"
#include "world/trade/trade_mgr.h"

namespace {

std::shared_ptr<Trade> FreeOrder(int skip = 0) {
    for (const auto& trade : Game::tradeMgr->GetShowTrades()) {
        // The decrement is reached only for free orders, so skip = 1 passes over one free order
        // and returns the second.
        if (trade->GetStatus() == TradeStatus::Free && skip-- == 0) return trade;
    }
    return nullptr;
}

/// Sends a crew on an order, if one can be found.
std::shared_ptr<Trade> Send(int skip = 0) {
    const auto trade = FreeOrder(skip);
    if (!trade || trade->AutoSelectCards().empty() || !trade->Dispatch()) return nullptr;
    return trade;
}

}  // namespace

GALLERY_PAGE(TradeDialog) {
    Send();
    if (const auto back = Send()) {
        // An end time one second in the past lets the tick find this order finished at once.
        back->GetCellVo().endTime = Clock::NowSeconds() - 1;
        back->TickPerSecond();
    }
    UIPage::ShowPage("TradeDialog");
}

GALLERY_PAGE(TradeDispatchDialog) {
    const auto trade = FreeOrder();
    UIPage::ShowPage("TradeDispatchDialog", trade);
    Player::Wait(0.2);
    if (trade) trade->AutoSelectCards();
}

GALLERY_PAGE(TradeAddExtraDialog) {
    UIPage::ShowPage("TradeAddExtraDialog");
}

GALLERY_PAGE(TradeQuickDispatchDialog) {
    Game::tradeMgr->QuickDispatchSelectCards();
    UIPage::ShowPage("TradeQuickDispatchDialog");
}
