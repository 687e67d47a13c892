/*
 * Lets the player pick two cards, shows them as they are and, once both are picked, crosswise as a
 * swap would leave them, then runs the swap after a confirmation. Picking a card leads through
 * ShowSelectCard back to ShowCards, which ends in ShowButtons. ShowButtons also runs each second
 * to move the countdown. Confirm carries the chosen way of paying, and a paid swap closes the
 * dialog and hands both cards to the success page.
 */
#include "cards/link/ui/link_select_dialog.h"
#include "cards/swap/card_swap.h"
#include "cards/ui/card_show_item.h"
#include "rewards/prop_type.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

/// A card with its spare copies and shards, or the empty place for one.
class SwapCardItem : public Component {
public:
    /// Shows the progress of `card` under the face of `wearer`, as a swap would leave it.
    void Show(const std::shared_ptr<Card>& card, const std::shared_ptr<Card>& wearer) {
        cardShowItem->Init(card);
        cardShowItem->Init(wearer, {}, true);
        cardShowItem->SetInfoVisible(true);
        // An empty place reads as 0 copies and 0 shards, since `card` may be null.
        copyCountText->SetText(Tools::ToDisplayUnit(card ? card->Count() : 0));
        fragCountText->SetText(
            Tools::ToDisplayUnit(card ? CardSwap::ShardCount(card->GetId()) : 0));
    }
    void Show(const std::shared_ptr<Card>& card) { Show(card, card); }

private:
    Bound<CardShowItem> cardShowItem{this, "face"};
    Bound<Text> copyCountText{this, "copyCountText"};
    Bound<Text> fragCountText{this, "fragCountText"};
};
REGISTER_COMPONENT(SwapCardItem);

/// Shows the two cards of its data, a `CardList`, as the swap has left them.
class SwapSuccessDialog : public UIPage {
    void Refresh() override {
        const CardList cards = Data<CardList>();
        // The indexes below need exactly two cards.
        if (cards.size() != 2) return Close();
        leftCardItem->Show(cards[0]);
        rightCardItem->Show(cards[1]);
    }

    Bound<SwapCardItem> leftCardItem{this, "leftCardItem"};
    Bound<SwapCardItem> rightCardItem{this, "rightCardItem"};
};
REGISTER_COMPONENT(SwapSuccessDialog);

/// Lets the player choose two S cards, previews their swap, and takes a ticket or diamonds for it.
class SwapDialog : public UIPage {
    void Refresh() override;
    void TickPerSecond() override { ShowButtons(); }
    void ShowCards();
    void ShowButtons();
    void ShowSelectCard(std::shared_ptr<Card>& side, const Card* other);
    void Confirm(const char* question, bool (*swap)(Card&, Card&));

    HANDLER(OnLeftSelectClicked);
    HANDLER(OnRightSelectClicked);
    HANDLER(OnSwapClicked);
    HANDLER(OnSwapCardSwapClicked);

    Bound<SwapCardItem> leftCardItem{this, "leftCardItem"};
    Bound<SwapCardItem> rightCardItem{this, "rightCardItem"};
    Bound<SwapCardItem> previewLeftCardItem{this, "previewLeftCardItem"};
    Bound<SwapCardItem> previewRightCardItem{this, "previewRightCardItem"};
    Bound<Node> detailGo{this, "detailGo"};
    Bound<Node> previewGo{this, "previewGo"};
    Bound<ScaleButton> swapBtn{this, "diamondSwapBtn"};
    Bound<Text> diamonText{this, "diamonText"};
    Bound<Price> priceText{this, "priceText"};
    Bound<ScaleButton> fakeBtn{this, "ticketSwapBtn"};
    Bound<Text> swapcardCount{this, "swapcardCount"};

    // Null while the player has not chosen a card for that side.
    std::shared_ptr<Card> leftCard;
    std::shared_ptr<Card> rightCard;
};
REGISTER_COMPONENT(SwapDialog);

void SwapDialog::Refresh() {
    leftCard = rightCard = nullptr;
    priceText->Show(PropType::Diamond, ConstDefine::CardSwapCost);
    ShowCards();
}

void SwapDialog::ShowCards() {
    leftCardItem->Show(leftCard);
    rightCardItem->Show(rightCard);
    const bool isPaired = leftCard && rightCard;
    detailGo->SetActive(!isPaired);
    previewGo->SetActive(isPaired);
    if (isPaired) {
        // The left preview keeps the left face but takes the right card's progress, and the other
        // way round.
        previewLeftCardItem->Show(rightCard, leftCard);
        previewRightCardItem->Show(leftCard, rightCard);
    }
    ShowButtons();
}

void SwapDialog::ShowButtons() {
    const bool isPaired = leftCard && rightCard;
    const int64_t leftSecond = CardSwap::CooldownSeconds();
    // Text and button share the test `leftSecond < 1`: at 0 the swap is offered, at 75 the time
    // left is shown and the button stays grey.
    diamonText->SetText(leftSecond < 1 ? Localization::Get("SwapDialog_btn")
                                       : Tools::FormatTimePvp(leftSecond));
    swapBtn->SetInteractableWithGray(isPaired && leftSecond < 1);
    swapcardCount->SetText(fmt::format("{}/1", CardSwap::TicketCount()));
    // Nothing sells tickets, so their button would only tease a player who holds none.
    fakeBtn->SetActive(CardSwap::TicketCount() > 0);
    fakeBtn->SetInteractableWithGray(isPaired);
}

void SwapDialog::ShowSelectCard(std::shared_ptr<Card>& side, const Card* other) {
    // `side` refers to leftCard or rightCard of this dialog, so the dialog must still exist when
    // the page calls back.
    const auto take = [this, &side](std::shared_ptr<Card> picked) {
        side = std::move(picked);
        ShowCards();
    };
    // The other side's card is left out of the list, so a card cannot be paired with itself.
    ShowPage<LinkSelectDialog>(LinkSelectDialog::Choice{CardSwap::Candidates(other), side, take});
}

void SwapDialog::OnLeftSelectClicked() {
    ShowSelectCard(leftCard, rightCard.get());
}
void SwapDialog::OnRightSelectClicked() {
    ShowSelectCard(rightCard, leftCard.get());
}

void SwapDialog::OnSwapClicked() {
    // Diamonds are checked before the question is asked; WithDiamonds checks them again, with the
    // cooldown, once the player has agreed.
    if (Game::user->IsDiamondEnough(ConstDefine::CardSwapCost, true)) {
        Confirm("SwapDialog_confirm2", CardSwap::WithDiamonds);
    }
}

void SwapDialog::OnSwapCardSwapClicked() {
    Confirm("SwapDialog_confirm1", CardSwap::WithTicket);
}

void SwapDialog::Confirm(const char* question, bool (*swap)(Card&, Card&)) {
    // The copies keep both cards alive and fix the choice while the question is open, even if a
    // refresh clears the members. Both must be set, as the callback dereferences them; the swap
    // buttons are interactable only for a full pair.
    const CardList pair{leftCard, rightCard};
    ConfirmDialog::Show(Localization::Get(question), [this, swap, pair](bool isOk) {
        // A declined or unpaid swap leaves the dialog open with its choice. After a paid one the
        // same two objects carry the exchanged progress, so `pair` can be shown as it is.
        if (!isOk || !swap(*pair[0], *pair[1])) return;
        Close();
        ShowPage<SwapSuccessDialog>(pair);
    });
}
