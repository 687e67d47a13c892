/*
 * Fills two small trade dialogs, one that offers an extra order and one that confirms a quick
 * dispatch. Both read what they show from `Game::tradeMgr` and hand the action back to it, so the
 * rules stay there. The quick dispatch list has to be chosen before its dialog opens, because the
 * dialog doesn't choose crews itself.
 */
#include "world/trade/ui/small_dialogs.h"

#include <algorithm>

#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "cards/ui/card_show_item.h"
#include "rewards/prop_type.h"
#include "rewards/ui/reward_item.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ad_mgr.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"
#include "world/trade/trade_mgr.h"

REGISTER_COMPONENT(TradeAddExtraDialog);
REGISTER_COMPONENT(TradeQuickDispatchDialog);

namespace {

constexpr int kStarsPerTier = 5;
constexpr int kLastTier = 5;

/// A crew's captain in the quick dispatch's list.
class TradeQuickCard : public Component {
public:
    void UpdateItem(const std::shared_ptr<Card>& card) { cardItem->InitWithInfo(card); }

private:
    Bound<CardShowItem> cardItem{this, "cardItem"};
};

}  // namespace

REGISTER_COMPONENT(TradeQuickCard);

// One more order

void TradeAddExtraDialog::Refresh() {
    textDiamond->Show(PropType::Diamond, TradeMgr::AddMoreSpendDiamond);
    const TradeMgr::ExtraStarInfo info = Game::tradeMgr->GetExtraStarInfo();
    SetStar(*textStar1, *imgStarProp1, info.low[0]);
    SetStar(*textStar2, *imgStarProp2, info.low[1]);
    SetStar(*textStar3, *imgStarProp3, info.high[0]);
    SetStar(*textStar4, *imgStarProp4, info.high[1]);
}

// Stars count from 1: star 5 shows 5 on tier 0, star 6 shows 1 on tier 1, and star 12 shows 2 on
// tier 2.
void TradeAddExtraDialog::SetStar(Text& text, Image& tier, int star) const {
    // Five stars of a colour make one of the next.
    const int level = (star - 1) / kStarsPerTier;
    tier.SetSprite(fmt::format("Cards/star{}", std::clamp(level, 0, kLastTier)));
    text.SetText(std::to_string(star - kStarsPerTier * level));
}

void TradeAddExtraDialog::OnVideoClicked() {
    AdMgr::ShowVideoAd(this, "tradeAddExtra", [this] {
        // `BuyExtraTrade` checks again once the advert is over, as the day may have changed
        // meanwhile; if it refuses, the dialog stays open.
        if (Game::tradeMgr->BuyExtraTrade(TradeMgr::ExtraPayment::Advert)) Close();
    });
}

void TradeAddExtraDialog::OnDiamondClicked() {
    if (!Game::user->IsDiamondEnough(TradeMgr::AddMoreSpendDiamond, true, false)) return;
    if (Game::tradeMgr->BuyExtraTrade(TradeMgr::ExtraPayment::Diamonds)) Close();
}

// The quick dispatch

void TradeQuickDispatchDialog::Refresh() {
    RewardList rewards;
    std::vector<std::shared_ptr<Card>> cards;
    for (const auto& trade : Game::tradeMgr->GetQuickDispatchTrades()) {
        rewards.push_back(trade->GetRewardData());
        for (int id : trade->GetSelectCardIds()) {
            // A chosen id without a card is left out of the list.
            if (auto card = Game::cardsMgr_->GetCardById(id)) cards.push_back(std::move(card));
        }
    }
    rewardListAdapter->Fill<RewardItem>(rewards);
    cardListAdapter->Fill<TradeQuickCard>(cards);
}

void TradeQuickDispatchDialog::OnDispatchClicked() {
    Game::tradeMgr->QuickDispatch();
    // Closes however many crews sailed; `QuickDispatch` shows the result itself.
    Close();
}
