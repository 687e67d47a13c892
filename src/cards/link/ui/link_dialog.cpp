/*
 * Three pages carry a link through its life: one pairs two cards and previews the gain, one undoes
 * the pair, and one lists the bonus for each star. The pages hold no rules of their own: bonuses,
 * costs and the change itself come from `Game::linkMgr` or the static methods of `LinkMgr`. In the
 * pairing page each pick replaces one of two card pointers and redraws everything from them, and
 * the cards stay untouched until the player confirms. After a link or a paid or free unlink the
 * pages close instead of redrawing.
 */
#include "cards/cards_mgr.h"
#include "cards/link/link_mgr.h"
#include "cards/link/ui/link_select_dialog.h"
#include "cards/skill/ui/card_skill_level_up_prompt_dialog.h"
#include "cards/swap/card_swap.h"
#include "cards/ui/card_dialog.h"
#include "cards/ui/card_look.h"
#include "cards/ui/card_show_item.h"
#include "cards/ui/star_level_item.h"
#include "rewards/prop_type.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

/// Pairs an SS card, its data, with an S card, and shows what the pair shares and gains.
class LinkDialog : public CardDialog {
    void OnOpened() override;
    void ShowPair();
    void ShowPreview();
    void Pick(CardList cards, std::shared_ptr<Card>& side);
    void Link();

    HANDLER(OnLeftClicked);
    HANDLER(OnRightClicked);
    HANDLER(OnLinkClicked);
    HANDLER(OnUnLinkClicked);
    HANDLER(OnInfoClicked);

    Bound<Text> titleText{this, "titleText"};
    Bound<Button> leftSlot{this, "leftSlot"};
    Bound<Button> rightSlot{this, "rightSlot"};
    Bound<CardShowItem> leftItem{this, "leftCard"};
    Bound<CardShowItem> rightItem{this, "rightCard"};
    Bound<Text> rightHint{this, "rightHint"};
    Bound<Node> detailGo{this, "detailGo"};
    Bound<Node> previewGo{this, "previewGo"};
    Bound<Text> subtitleText{this, "subtitleText"};
    Bound<StarLevelItem> starItem{this, "partnerStars"};
    Bound<Text> levelText{this, "levelText"};
    Bound<Text> maxLevelText{this, "maxLevelText"};
    Bound<Text> incomeText{this, "incomeText"};
    Bound<Text> powerText{this, "powerText"};
    Bound<Text> hpText{this, "hpText"};
    Bound<ScaleButton> linkBtn{this, "makeLinkBtn"};
    Bound<Node> unLinkBtn{this, "unLinkBtn"};

    // The S card, null until one is picked. The SS card is the inherited `card`, which a pick on
    // the left replaces.
    std::shared_ptr<Card> rightCard;
};
REGISTER_COMPONENT(LinkDialog);

// An unlinked card has no partner, so the page then starts with an empty right side.
void LinkDialog::OnOpened() {
    rightCard = card->GetPartner();
    ShowPair();
}

// Redraws the whole page from `card` and `rightCard`, so it has to run after either pointer
// changes. There are three states: linked, where both slots are locked and only unlinking is
// offered; a full pair, with the preview and an active link button; and no right card, with the
// general details and a grey button.
void LinkDialog::ShowPair() {
    const bool isLinked = card->IsLinked();
    titleText->SetText(Localization::Get(isLinked ? "LinkDialog_title2" : "LinkDialog_title1"));
    subtitleText->SetText(
        Localization::Get(isLinked ? "LinkDialog_preview_linked" : "LinkDialog_preview"));
    const char* hint = rightCard ? "LinkDialog_tap_title" : "LinkDialog_tap_title2";
    rightHint->SetText(isLinked ? "" : Localization::Get(hint));
    leftItem->InitWithInfo(card);
    rightItem->InitWithInfo(rightCard);
    leftSlot->SetInteractable(!isLinked);
    rightSlot->SetInteractable(!isLinked);
    unLinkBtn->SetActive(isLinked);
    linkBtn->SetActive(!isLinked);
    linkBtn->SetInteractableWithGray(rightCard != nullptr);
    detailGo->SetActive(!rightCard);
    previewGo->SetActive(rightCard != nullptr);
    // The preview reads the right card, so it must not run while that side is empty.
    if (rightCard) ShowPreview();
}

// Bonuses depend on the star of the S card alone. The levels are the higher of the two: cards at
// 40 and 55 show 55, and the maximum level is compared separately, so it may come from the other
// card.
void LinkDialog::ShowPreview() {
    const int star = rightCard->GetStar();
    const std::string battleBonus = "x" + Tools::ToDisplayUnit(LinkMgr::GetLinkStarBattleMul(star));
    starItem->SetStarLevel(star);
    levelText->SetText(std::to_string(std::max(card->GetLevel(), rightCard->GetLevel())));
    maxLevelText->SetText(std::to_string(std::max(card->GetMaxLevel(), rightCard->GetMaxLevel())));
    incomeText->SetText("x" + Tools::ToDisplayUnit(LinkMgr::GetLinkStarProduceMul(star)));
    powerText->SetText(battleBonus);
    hpText->SetText(battleBonus);
}

// `side` must be one of this dialog's own fields. The callback keeps a reference to it and runs
// later, when the player taps a card, long after this method has returned.
void LinkDialog::Pick(CardList cards, std::shared_ptr<Card>& side) {
    const auto take = [this, &side](std::shared_ptr<Card> picked) {
        side = std::move(picked);
        ShowPair();
    };
    ShowPage<LinkSelectDialog>(LinkSelectDialog::Choice{std::move(cards), side, take});
}

// The left list holds the owned cards for which `CanLinkOther` is true; the right one is the same
// list of candidates that a card swap uses.
void LinkDialog::OnLeftClicked() {
    Pick(Game::cardsMgr()->GetOwnedCards(&Card::CanLinkOther), card);
}
void LinkDialog::OnRightClicked() {
    Pick(CardSwap::Candidates(), rightCard);
}

void LinkDialog::OnLinkClicked() {
    ConfirmDialog::Show(Localization::Get("LinkDialog_link_warning"), [this](bool isOk) {
        if (isOk) Link();
    });
}

// Runs from the confirmation's callback, some time after the tap, so it checks the pair again
// before it changes any card.
void LinkDialog::Link() {
    if (!rightCard || card->IsLinked() || rightCard->IsLinked()) return;
    Close();
    // The order of the arguments matters: the SS card goes first. The call links the cards at
    // once, and its answer, the raised skills, goes straight to the prompt.
    CardSkillLevelUpPromptDialog::Announce(Game::linkMgr->LinkCard(*card, *rightCard));
    TipMgr::Show(Localization::Get("LinkDialog_linked_tip"));
}

void LinkDialog::OnUnLinkClicked() {
    ShowPage("UnLinkDialog", card);
}
void LinkDialog::OnInfoClicked() {
    ShowPage("LinkBonusInfoDialog");
}

/// Asks before the link of an SS card, its data, is undone, and shows what each card goes back to.
class UnLinkDialog : public CardDialog {
    void OnOpened() override;
    HANDLER(OnUnLinkClicked);

    Bound<CardShowItem> leftItem{this, "leftCard"};
    Bound<CardShowItem> rightItem{this, "rightCard"};
    Bound<Text> leftLevelText{this, "leftLevelText"};
    Bound<Text> rightLevelText{this, "rightLevelText"};
    Bound<Text> refundText{this, "refundText"};
    Bound<Node> freeBtn{this, "freeUnLinkBtn"};
    Bound<ScaleButton> paidBtn{this, "paidUnLinkBtn"};
    Bound<Price> priceText{this, "priceText"};

    std::shared_ptr<Card> rightCard;
};
REGISTER_COMPONENT(UnLinkDialog);

// Everything shown here is read before the link ends: the saved levels, the refund and the price.
// A card without a partner has nothing to undo, so the page closes at once.
void UnLinkDialog::OnOpened() {
    rightCard = card->GetPartner();
    if (!rightCard) return Close();
    const LinkMgr& links = *Game::linkMgr;
    leftItem->InitWithInfo(card);
    rightItem->InitWithInfo(rightCard);
    leftLevelText->SetText(CardLook::LevelText(links.GetCardUnLinkedLevel(card->GetId())));
    rightLevelText->SetText(CardLook::LevelText(links.GetCardUnLinkedLevel(rightCard->GetId())));
    refundText->SetText(Tools::ToDisplayUnit(links.GetUnLinkRefund(*card, *rightCard)));

    const int price = links.GetUnLinkCost();
    // Exactly one of the two buttons shows for a price of 0 or more: 0 brings up the free one, and
    // any higher price the paid one, grey when the diamonds fall short.
    freeBtn->SetActive(price == 0);
    paidBtn->SetActive(price > 0);
    paidBtn->SetInteractableWithGray(Game::user->IsDiamondEnough(price));
    priceText->Show(PropType::Diamond, price);
}

void UnLinkDialog::OnUnLinkClicked() {
    // Charge, refund and unlink happen in this one call. On false both pages stay open as they
    // were.
    if (!Game::linkMgr->BuyUnLink(*card, *rightCard)) return;
    TipMgr::Show(Localization::Get("LinkDialog_unlinked_tip"));
    Close();
    // The pairing page listens to no card events and would go on showing the pair as linked, so it
    // closes too.
    ClosePage<LinkDialog>();
}

/// What one star of the partner is worth to the SS card.
class LinkBonusItem : public Component {
public:
    // Power and hit points use the same battle factor, while income has its own.
    void UpdateItem(int star) {
        const auto factor = [](double value) { return "x" + Tools::ToDisplayUnit(float(value)); };
        starItem->SetStarLevel(star);
        incomeText->SetText(factor(LinkMgr::GetLinkStarProduceMul(star)));
        powerText->SetText(factor(LinkMgr::GetLinkStarBattleMul(star)));
        hpText->SetText(factor(LinkMgr::GetLinkStarBattleMul(star)));
    }

private:
    Bound<StarLevelItem> starItem{this, "stars"};
    Bound<Text> incomeText{this, "incomeText"};
    Bound<Text> powerText{this, "powerText"};
    Bound<Text> hpText{this, "hpText"};
};
REGISTER_COMPONENT(LinkBonusItem);

/// The table of link bonuses for the higher stars.
class LinkBonusInfoDialog : public UIPage {
    static constexpr int kFirstStar = 15;
    static constexpr int kLastStar = 30;

    // Tries the 16 stars from 15 to 30, both included, and keeps those with a bonus, so a star
    // without one leaves no row.
    void Refresh() override {
        std::vector<int> stars;
        for (int star = kFirstStar; star <= kLastStar; ++star) {
            if (LinkMgr::HasLinkBonus(star)) stars.push_back(star);
        }
        list->Fill<LinkBonusItem>(stars);
        list->ScrollToStart();
    }

    Bound<RecyclingList> list{this, "list"};
};
REGISTER_COMPONENT(LinkBonusInfoDialog);
