/*
 * Runs the page on which a player pays for a card's next star. OnOpened starts a fresh StarUpPlan,
 * shows the card now and one star on, and lists candidates for the first slot that needs them.
 * Taps on candidates go through the plan's Toggle, after which ShowPlan redraws the slots, the
 * list and the upgrade button from the plan. The upgrade button commits the plan and closes the
 * page. A side panel shows the price of the star after that.
 */
#include "cards/cards_mgr.h"
#include "cards/star/star_up_plan.h"
#include "cards/ui/card_dialog.h"
#include "cards/ui/card_head.h"
#include "cards/ui/star_level_item.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"

/// A slot of a star's price, or a card that could fill one.
class StarCostCardItem : public ScaleButton {
public:
    /// Shows what the slot accepts, and who fills it if anyone does.
    void ShowSlot(const Card& raised, const StarCost& cost, int slot, const Card* payer) {
        // The own slot shows the raised card whether or not it has enough copies; other slots show
        // their payer, or with none just the quality and the country or manager type they ask for.
        const bool isOwn = slot == StarCost::kOwnSlot;
        // A slot that costs nothing is hidden.
        SetActive(cost.copies[slot] != 0);
        head->Show(isOwn ? &raised : payer, isOwn ? raised.GetQulity() : cost.quality,
                   StarCost::IsContrySlot(slot) ? raised.GetContry() : Contry::None,
                   StarCost::IsTypeSlot(slot) ? raised.GetManagerType() : ManagerType::None);
    }

    void ShowCandidate(const Card& candidate) {
        head->Show(&candidate, candidate.GetQulity(), candidate.GetContry(),
                   candidate.GetManagerType());
        lockedGo->SetActive(candidate.IsStarCostLocked());
        GetNode()->SetName(fmt::format("payer{}", candidate.GetId()));
    }

    Bound<CardHead> head{this, "costHead"};
    // Marks the slot whose candidates are listed, while upSelectedGo marks the candidate chosen
    // for that slot.
    Bound<Node> selectedGo{this, "costSelected"};
    Bound<Node> upSelectedGo{this, "costChosen"};
    Bound<Node> lockedGo{this, "costLocked"};
    // Lit on an empty slot that some owned card has enough free copies to fill.
    Bound<Node> redGo{this, "costDot"};
};
REGISTER_COMPONENT(StarCostCardItem);

/// Compares a card with itself one star on, and lets the player choose the copies that pay for it.
class CardUpgradeStarDialog : public CardDialog {
    void OnOpened() override;
    void ShowComparison();
    void ShowPlan();
    void ShowCandidate(StarCostCardItem& item, const std::shared_ptr<Card>& candidate);
    void OnCandidateClicked(const std::shared_ptr<Card>& candidate);
    void ReportStarUp() const;
    /// The card as it would be, bare of equipment and talents, with that many more stars.
    Card Preview(int moreStars) const;

    HANDLER(ShowList, int);
    HANDLER(OnUpgradeClicked);
    HANDLER(OnInfoClicked);

    Bound<StarLevelItem> curStarItem{this, "curStarItem"};
    Bound<StarLevelItem> nextStarItem{this, "nextStarItem"};
    Bound<Node> comparison{this, "comparison"};
    Bound<Node> slots{this, "slots"};
    Bound<RecyclingList> candidates{this, "candidates"};
    Bound<ScaleButton> upgradeBtn{this, "starUpBtn"};
    Bound<Node> nextBtnGo{this, "nextStarBtn"};
    Bound<Node> nextStarRequireTf{this, "nextStarPanel"};
    Bound<StarLevelItem> nextLvLeftStarItem{this, "nextLvLeftStarItem"};
    Bound<StarLevelItem> nextLvRightStarItem{this, "nextLvRightStarItem"};
    Bound<Node> nextSlots{this, "nextSlots"};

    // Empty until OnOpened creates it, because it needs the card; the drawing and tapping methods
    // rely on it being there.
    std::optional<StarUpPlan> plan;
    /// The slot whose candidates are listed.
    int listedSlot = 0;
};
REGISTER_COMPONENT(CardUpgradeStarDialog);

void CardUpgradeStarDialog::OnOpened() {
    // At the top star there is nothing to compare or pay for.
    if (card->GetStar() >= card->GetMaxStar()) return Close();
    // Replaces any earlier plan, so choices do not carry over from one opening to the next.
    plan.emplace(card);
    nextStarRequireTf->SetActive(false);
    // The panel is about the star after the next, so two must remain: with a maximum of 5 it is
    // offered at star 3 but not at 4.
    nextBtnGo->SetActive(card->GetMaxStar() >= card->GetStar() + 2);
    ShowComparison();
    // Start on the first slot that wants other cards, if there is one.
    ShowList(plan->NextUnfilledSlot(StarCost::kOwnSlot).value_or(StarCost::kOwnSlot));
}

Card CardUpgradeStarDialog::Preview(int moreStars) const {
    return Card(CardVo::Make(card->GetId(), card->GetStar() + moreStars, card->GetLevel()), true);
}

void CardUpgradeStarDialog::ShowComparison() {
    const auto show = [this](const Card& state, StarLevelItem& stars, const char* column) {
        stars.SetStarLevel(state.GetStar());
        // The order must match the rows of the comparison node, as each value goes to the child
        // with the same index.
        const std::string values[] = {
            std::to_string(state.GetMaxLevel()), Tools::ToDisplayUnit(state.GetProduce()),
            Tools::ToDisplayUnit(state.GetPower()), Tools::ToDisplayUnit(state.GetHp())};
        for (int row = 0; const std::string& value : values) {
            comparison->Child(row++)->Find(column)->Get<Text>()->SetText(value);
        }
    };
    // Both columns use bare previews at the same level, so the difference between them comes from
    // the star alone. Comparing with the real card would mix in its equipment and talents.
    show(Preview(0), *curStarItem, "now");
    show(Preview(1), *nextStarItem, "next");
}

void CardUpgradeStarDialog::ShowList(int slot) {
    // Set before ShowPlan, which reads it to mark the slot and to pick the candidates.
    listedSlot = slot;
    ShowPlan();
    candidates->ScrollToStart();
}

// Redraws every slot and not just the listed one, because a card placed in one slot has fewer
// copies left for the others, which can change their dots.
void CardUpgradeStarDialog::ShowPlan() {
    for (int slot = 0; slot < StarCost::kSlotCount; ++slot) {
        auto& item = *slots->Child(slot)->Get<StarCostCardItem>();
        item.ShowSlot(*card, plan->Cost(), slot, plan->Payer(slot).get());
        item.head->SetCountText(
            fmt::format("{}/{}", plan->GetOwnCount(slot), plan->Cost().copies[slot]));
        // Only the own slot can show a card while short of copies; any other unfilled slot has no
        // payer to grey.
        item.head->GetNode()->SetGrey(slot == StarCost::kOwnSlot && !plan->IsFilled(slot));
        item.selectedGo->SetActive(slot == listedSlot);
        item.redGo->SetActive(plan->CouldFill(slot));
    }
    candidates->Fill<StarCostCardItem>(plan->Candidates(listedSlot),
                                       [this](auto& item, auto& c) { ShowCandidate(item, c); });
    upgradeBtn->SetInteractableWithGray(plan->IsCanUpgrade());
}

void CardUpgradeStarDialog::ShowCandidate(StarCostCardItem& item,
                                          const std::shared_ptr<Card>& candidate) {
    // Compares with the listed slot only. A card that pays for another slot is not marked here,
    // but its used count below includes those copies.
    const bool isChosen = plan->Payer(listedSlot) == candidate;
    const bool canPay =
        !candidate->IsStarCostLocked() && plan->HasEnoughFor(listedSlot, *candidate);
    item.ShowCandidate(*candidate);
    // Copies held by all slots against copies owned: a card with 5 that pays 2 reads 2/5.
    item.head->SetCountText(
        fmt::format("{}/{}", plan->GetUsedCount(candidate->GetId()), candidate->Count()));
    // The chosen card needs its own exception. With 3 copies and a price of 3 it has none left
    // over, so canPay is false although it is the one paying.
    item.head->GetNode()->SetGrey(!isChosen && !canPay);
    item.upSelectedGo->SetActive(isChosen);
    // The handler keeps its own shared pointer, since the list of candidates passed to Fill is a
    // temporary.
    item.onClick.Set(this, [this, candidate] { OnCandidateClicked(candidate); });
}

void CardUpgradeStarDialog::OnCandidateClicked(const std::shared_ptr<Card>& candidate) {
    switch (plan->Toggle(listedSlot, candidate)) {
        case StarUpPlan::Outcome::Locked:
            return TipMgr::Show(Localization::Get("CardUpgradeStarDialog_locked"));
        case StarUpPlan::Outcome::NotEnough:
            return TipMgr::Show(Localization::Get("CardUpgradeStarDialog_notEnough"));
        case StarUpPlan::Outcome::Chosen:
            // Moves on to the next unfilled slot after this one, and ShowList redraws the plan on
            // the way. Earlier slots are not searched; if no later one is unfilled, the
            // fallthrough redraws with the same slot listed.
            if (const auto next = plan->NextUnfilledSlot(listedSlot)) return ShowList(*next);
            [[fallthrough]];
        case StarUpPlan::Outcome::Released: ShowPlan();
    }
}

void CardUpgradeStarDialog::OnUpgradeClicked() {
    // A refused plan leaves the page open and the card as it was.
    if (!plan->Commit()) return;
    Close();
    AudioMgr::PlaySound(SoundDefine::CardStarUp);
    // Runs after Commit, so the report carries the new star and the copy count after spending.
    if (Game::IsNormalStage()) ReportStarUp();
}

void CardUpgradeStarDialog::ReportStarUp() const {
    CardsMgr::ReportCollection();
    EventAnalyticsMgr::LogEvent("upgrade_star",
                                {{"card_id", card->GetId()},
                                 {"star", card->GetStar()},
                                 {"cardcopy_count", Game::user->GetAllCardCopyCount()}});
}

void CardUpgradeStarDialog::OnInfoClicked() {
    // The button stays hidden once used, until OnOpened decides on it again.
    nextBtnGo->SetActive(false);
    const Card next = Preview(1);
    // The price is read from a preview one star ahead: for a card at star 3, the preview has 4 and
    // its cost is that of going from 4 to 5.
    const StarCost cost(next);
    nextLvLeftStarItem->SetStarLevel(next.GetStar());
    nextLvRightStarItem->SetStarLevel(next.GetStar() + 1);
    for (int slot = 0; slot < StarCost::kSlotCount; ++slot) {
        auto& item = *nextSlots->Child(slot)->Get<StarCostCardItem>();
        // No payer is passed, as this panel only informs; the own slot still shows the preview
        // card.
        item.ShowSlot(next, cost, slot, nullptr);
        item.head->SetCountText(std::to_string(cost.copies[slot]));
    }
    nextStarRequireTf->SetActive(true);
    // Starts from nothing so that the tween grows the panel to full size.
    nextStarRequireTf->SetScale(0);
    Tweens::Scale(nextStarRequireTf, 1, 0.2f);
}
