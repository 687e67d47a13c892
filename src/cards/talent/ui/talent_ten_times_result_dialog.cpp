/*
 * Buys a batch of talent draws as soon as it opens, then splits them between the player's bag and
 * a payback. The draws not yet settled sit in pending, and chosen holds those of them that the
 * player has marked. A tap or "choose all" changes only chosen, while a save moves the marked
 * talents into the bag and out of pending. Drawing again and closing both pass through
 * CheckReturnReward(), so leftovers are settled before the list is replaced or the dialog goes
 * away.
 */
#include "cards/talent/card_talent_mgr.h"
#include "cards/talent/ui/talent_cell.h"
#include "cards/talent/ui/talent_random_dialog.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"

/// Buys ten talents as it opens, and lets the player choose those to keep.
class TalentTenTimesResultDialog : public TalentDrawDialog {
    void OnOpened() override;
    void StartRandom();
    void UpdateItems();
    void OnClickedItem(TalentCell& cell, int index);
    /// Goes on at once if nothing is pending, and otherwise once the player has given that up.
    void CheckReturnReward(std::function<void()> next);

    HANDLER(OnClickedChooseAll);
    HANDLER(OnClickedSave);
    HANDLER(OnClickedRandom);
    HANDLER(OnCloseClicked);

    Bound<Node> items{this, "items"};
    Bound<ScaleButton> saveBtn{this, "keepChosenBtn"};

    // A subset of pending: a new draw clears it, and a save takes each stored talent out of both
    // lists.
    TalentList chosen;
};
REGISTER_COMPONENT(TalentTenTimesResultDialog);

void TalentTenTimesResultDialog::OnOpened() {
    randomCount = kManyDraws;
    WatchCoins();
    StartRandom();
}

void TalentTenTimesResultDialog::StartRandom() {
    constexpr float kStaggerSeconds = 0.05f;
    // Has to run before the next line, which overwrites pending and with it the record of what is
    // still owed.
    PayBackPending();
    pending = Talents().BuyRolls(kManyDraws);
    chosen.clear();
    UpdateItems();
    // The second pass over the same cells adds the reveal, each 0.05 s after the one before: index
    // 0 gets a delay of 0, index 9 one of 0.45 s.
    Layout::Fill<TalentCell>(*items, pending, [](TalentCell& cell, const auto& talent, int index) {
        cell.Reveal(talent, kStaggerSeconds * static_cast<float>(index));
    });
}

void TalentTenTimesResultDialog::UpdateItems() {
    Layout::Fill<TalentCell>(
        *items, pending, [this](TalentCell& cell, const auto& talent, int index) {
            cell.Show(*talent, std::ranges::count(chosen, talent) > 0);
            cell.GetNode()->SetName(fmt::format("result{}", index));
            // The handler keeps the index into pending, so the cells must be filled again whenever
            // entries leave that list.
            cell.onClick.Set(this, [this, &cell, index] { OnClickedItem(cell, index); });
        });
    saveBtn->SetInteractableWithGray(!chosen.empty());
}

void TalentTenTimesResultDialog::OnClickedItem(TalentCell& cell, int index) {
    // std::erase() returns how many entries it removed: 1 means the talent was chosen and the tap
    // drops it, 0 means the tap adds it.
    const bool isChosen = std::erase(chosen, pending[index]) == 0;
    if (isChosen) chosen.push_back(pending[index]);
    cell.SetChosen(isChosen);
    saveBtn->SetInteractableWithGray(!chosen.empty());
}

void TalentTenTimesResultDialog::OnClickedChooseAll() {
    chosen = pending;
    UpdateItems();
}

void TalentTenTimesResultDialog::OnClickedSave() {
    const int freePlaces = Talents().GetMaxBagCapacity() - Talents().GetBagCapacity();
    // All or nothing: with 3 free places and 4 chosen talents nothing is stored, and the choice
    // stays as it was.
    if (std::ssize(chosen) > freePlaces) {
        return TipMgr::Show(Localization::Format("TalentRandomDialog_tips1_random10", freePlaces));
    }
    // Runs backwards so that an erase shifts only entries already visited. With A, B, C pending
    // and A, C chosen, it stores C, skips B, stores A and leaves B.
    for (int index = std::ssize(pending) - 1; index >= 0; --index) {
        if (std::erase(chosen, pending[index]) == 0) continue;
        Talents().AddNewCardTalentData(pending[index]->GetDataVo());
        pending.erase(pending.begin() + index);
    }
    pending.empty() ? Close() : UpdateItems();
    TipMgr::Show(Localization::Get("TalentTenTimesResultDialog_tips"));
}

void TalentTenTimesResultDialog::CheckReturnReward(std::function<void()> next) {
    if (pending.empty()) return next();
    const auto question =
        Localization::Format("TalentTenTimesResultDialog_prompt1", ReturnCountOf(pending));
    PromptDialog::ShowTip(question, [this, next] {
        // The payback comes before next(), because next() may draw again and replace pending.
        TalentRandomDialog::ShowFlyEffect(PayBackPending());
        next();
    });
}

void TalentTenTimesResultDialog::OnClickedRandom() {
    // CanDraw() is asked first, so the player is not prompted to give up talents for a draw that
    // cannot go ahead.
    if (CanDraw()) CheckReturnReward([this] { StartRandom(); });
}

void TalentTenTimesResultDialog::OnCloseClicked() {
    CheckReturnReward([this] { Close(); });
}
