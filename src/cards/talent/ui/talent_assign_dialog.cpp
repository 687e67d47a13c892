/*
 * Lets the player pick a talent by quality and spends coins until it turns up. The catalogue page
 * asks for confirmation, hands the target to the card's talent manager and passes the finished
 * search to the result page, which only reports it.
 */
#include "cards/talent/card_talent_mgr.h"
#include "cards/talent/talent_coins.h"
#include "cards/talent/ui/talent_cell.h"
#include "cards/talent/ui/talent_random_dialog.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"

/// Tells how a search, the `TalentSearch` that is its data, has ended and what it cost.
class TalentAssignResultDialog : public UIPage {
    void Refresh() override {
        const auto search = Data<TalentSearch>();
        // Without a single paid roll there is no talent to show, so the page closes at once.
        if (!search.last) return Close();
        lastRoll->Show(*search.last);
        noPropGo->SetActive(!search.isFound);
        textDesc->SetText(Localization::Format("TalentAssignResultDialog_desc",
                                               TalentCoins::PriceOfRolls(search.rolls),
                                               search.rolls, search.coinsReturned));
        // The search is copied into the handler, which runs after this method has returned. The
        // returned coins are shown flying only when the player leaves the page.
        OnPageClosed = [search] { TalentRandomDialog::ShowFlyEffect(search.coinsReturned); };
    }

    Bound<TalentCell> lastRoll{this, "lastRoll"};
    Bound<Node> noPropGo{this, "missedGo"};
    Bound<Text> textDesc{this, "textDesc"};
};
REGISTER_COMPONENT(TalentAssignResultDialog);

/// The catalogue of talents, from which the player names one to draw for until it comes.
class TalentAssignDialog : public CardDialog {
    void OnOpened() override {
        // The tab is set silently and the handler called by hand, so the list is filled once.
        tabs->SelectWithoutNotify(static_cast<int>(Quality::S));
        OnTabChanged(Quality::S);
    }
    void OnTalentClicked(const std::shared_ptr<CardTalentData>& target);
    HANDLER(OnTabChanged, Quality);

    Bound<ToggleGroup> tabs{this, "tabs"};
    Bound<RecyclingList> list{this, "list"};
};
REGISTER_COMPONENT(TalentAssignDialog);

void TalentAssignDialog::OnTabChanged(Quality quality) {
    TalentList catalogue = CardTalentMgr::GetAllTalentDatas();
    std::erase_if(catalogue, [quality](auto& talent) { return talent->GetQuality() != quality; });
    list->Fill<TalentCell>(catalogue, [this](TalentCell& cell, const auto& talent) {
        cell.Show(*talent);
        cell.textValue->SetText(talent->GetValueRangeDesc());
        cell.GetNode()->SetName(talent->GetId());
        cell.onClick.Set(this, [this, talent] { OnTalentClicked(talent); });
    });
    list->ScrollToStart();
}

void TalentAssignDialog::OnTalentClicked(const std::shared_ptr<CardTalentData>& target) {
    // Coins for one roll are enough to start. The search may still run out of them before the
    // target comes, which the result page shows as a miss.
    if (!TalentCoins::CoverRolls(1))
        return TipMgr::Show(Localization::Get("TalentAssignDialog_tips1"));
    PromptDialog::ShowTip(Localization::Get("TalentAssignDialog_prompt"), [this, target] {
        Close();
        // The whole search runs here, before the result page opens, so that page receives finished
        // figures.
        ShowPage<TalentAssignResultDialog>(card->GetTalentMgr()->Seek(*target));
    });
}
