// The two steps after an offer at the card exchange: confirming it, and seeing what it brought.
#include "base/ordered_map.h"
#include "cards/exchange/ui/exchange_dialog.h"
#include "cards/exchange/ui/exchange_items.h"
#include "cards/ui/card_head.h"
#include "cards/ui/card_show_item.h"
#include "rewards/recruit/ui/recruit_show_animation_page.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/ui.h"

/// Lists what a trade, its data, gives up and gets.
class ExchangeConfirmDialog : public UIPage {
    void Refresh() override;
    HANDLER(OnExchangeClicked);

    Bound<Node> copyItems{this, "copies"};
    Bound<Node> starItems{this, "starCards"};
    Bound<Node> afterItems{this, "starCardsAfter"};
    Bound<ExchangeItem> entryItem{this, "entry"};

    // Set by `Refresh`, and read on the click to decide whether to ask once more.
    int starCount = 0;
};
REGISTER_COMPONENT(ExchangeConfirmDialog);

void ExchangeConfirmDialog::Refresh() {
    // The pointer form of the cast gives null for missing or different data instead of throwing,
    // and the page then closes.
    const auto* trade = std::any_cast<CardExchange>(&data());
    if (!trade) return Close();
    entryItem->Init(trade->Entry());
    entryItem->head->SetCountText(fmt::format("x{}", trade->Count()));

    // A copy of the list, so that dropping the untouched offers leaves the trade as it is. Counts
    // of 0, 2, 0 and 1 leave two icons.
    auto copies = trade->Copies();
    std::erase_if(copies, [](const auto& offer) { return offer.count == 0; });
    Layout::Fill<ExchangeCardIcon>(*copyItems, copies, [trade](auto& icon, const auto& offer) {
        icon.Init(trade->Entry(), offer);
        // `Init` has just shown this button, as the counts here are above 0, so it has to be
        // hidden afterwards.
        icon.removeBtn->SetActive(false);
    });

    auto stars = trade->Stars();
    std::erase_if(stars, [](const auto& offer) { return !offer.isSelected; });
    starCount = std::ssize(stars);
    Layout::Fill<CardShowItem>(
        *starItems, stars, [](auto& face, const auto& offer) { face.InitWithInfo(offer.card); });
    Layout::Fill<CardShowItem>(*afterItems, stars, [](auto& face, const auto& offer) {
        // A new card built from the id alone stands for the state after the reset; the player's
        // own card is not touched by this preview.
        face.InitWithInfo(std::make_shared<Card>(offer.card->GetId()));
    });
}

// Copies alone are traded at once. Stars need a second answer, which names how many cards lose
// them. `answer` captures nothing, so it does not depend on this page, which is closed first.
void ExchangeConfirmDialog::OnExchangeClicked() {
    const auto answer = [](bool isOk) {
        if (isOk) GetPage<ExchangeDialog>()->ExchangeCard();
    };
    Close();
    if (starCount == 0) return answer(true);
    ConfirmDialog::Show(Localization::Format("ExchangeConfirmDialog_tip", starCount), answer);
}

/// Shows the `CardExchange::Result` that is its data. The cards are the player's already.
class ExchangeSuccessDialog : public UIPage {
    void Refresh() override;
    HANDLER(OnCloseClicked);

    Bound<RecyclingList> list{this, "list"};
    // Kept because the close handler needs the ids again.
    CardExchange::Result result;
};
REGISTER_COMPONENT(ExchangeSuccessDialog);

void ExchangeSuccessDialog::Refresh() {
    result = Data<CardExchange::Result>();
    OrderedMap<int, int> copies;
    // Groups repeated draws: ids 7, 3 and 7 give two faces, the one for 7 marked x2.
    for (int id : result.cardIds) ++copies[id];
    list->Fill<CardShowItem>(copies, [](CardShowItem& face, const auto& drawn) {
        face.Init(drawn.first);
        face.SetNameCountVisible(true);
        face.SetCountText(fmt::format("x{}", drawn.second));
    });
}

void ExchangeSuccessDialog::OnCloseClicked() {
    Close();
    // The ids are copied into the callback, apart from `result`. They are not grouped here, so a
    // card drawn twice flies twice.
    const auto flyHome = [this, ids = result.cardIds] {
        for (int id : ids)
            RewardFlyMgr::FlyReward(RewardData(PropType::Card, 1, id), *list->GetNode());
    };
    RecruitShowAnimationPage::ShowNewCards(result.newIds, flyHome);
}
