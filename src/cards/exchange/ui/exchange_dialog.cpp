/*
 * Drives the exchange screen around one `CardExchange`, which holds the offer while the widgets
 * mirror it. Choosing an entry replaces the trade; later input changes the trade and then redraws
 * through `UpdateInfo`. Confirming happens on another page, which calls back into `ExchangeCard`
 * to spend the trade kept here. The handlers count on a trade being there, which `Refresh` sees to
 * by selecting an entry.
 */
#include "cards/exchange/ui/exchange_dialog.h"

#include "base/numbers.h"
#include "cards/exchange/ui/exchange_items.h"
#include "cards/ui/card_show_item.h"
#include "config/card_tables.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/ui.h"
#include "ui/widgets/stepper.h"

REGISTER_COMPONENT(ExchangeDialog);

namespace {

/// More than any collection can pay for.
constexpr int kMostCards = 9999;

const std::deque<ExchangeCardCfg>& Entries() {
    return ExchangeCardCfgMgr::Instance().Dict();
}

// The order of the scores has to match the placeholders of the localized text.
std::string WorthOfCopies() {
    const auto score = [](Quality quality) {
        return ConstDefine::ExchangeCardScores[int(quality)];
    };
    return Localization::Format("ExchangeDialog_worth", score(Quality::B), score(Quality::A),
                                score(Quality::S), score(Quality::SS));
}

}  // namespace

void ExchangeDialog::OnCreate() {
    countStepper->onValueChanged.Set(this, [this](int count) {
        trade->SetCount(count);
        UpdateInfo();
    });
}

// Without entries there is no row to build a trade from, so the page closes before the table is
// indexed. Otherwise the chosen entry is kept, but its trade starts anew and earlier offers are
// dropped.
void ExchangeDialog::Refresh() {
    if (Entries().empty()) return Close();
    modeTabs->SetActive(Game::user->Stage() >= ConstDefine::UnlockExchangeStarStage);
    SetSelectedItem(curSelectIndex);
}

void ExchangeDialog::SetSelectedItem(int index) {
    curSelectIndex = index;
    // Replaced before the widgets are touched, because the stepper's handler and `UpdateInfo` both
    // dereference it.
    trade.emplace(Entries()[index]);
    Layout::Fill<ExchangeItem>(*entries, Entries(),
                               [this](auto& item, const auto& entry, int place) {
                                   item.Init(entry, place == curSelectIndex);
                                   item.GetNode()->SetName(fmt::format("entry{}", entry.ID));
                                   item.onClick.Set(this, [this, place] {
                                       // Selecting the chosen entry again would throw away the
                                       // current offer, so that tap is ignored.
                                       if (place != curSelectIndex) SetSelectedItem(place);
                                   });
                               });
    countStepper->Reset(1, kMostCards, 1);
    // Does not notify, since the one redraw below is enough.
    modeTabs->SelectWithoutNotify(static_cast<int>(Mode::Copies));
    UpdateInfo();
    cardCopyItems->ScrollToStart();
}

void ExchangeDialog::UpdateInfo() {
    // The mode decides what is shown, not what counts: copies offered before a switch to the stars
    // stay in the score.
    const bool isCardCopy = Mode(modeTabs->Selected()) == Mode::Copies;
    const ExchangeCardCfg& entry = trade->Entry();
    descText->SetText(Localization::Format(isCardCopy ? entry.descritption : entry.descritptionStar,
                                           ConstDefine::ExchangeSameRatio));
    worthText->SetText(isCardCopy ? WorthOfCopies() : "");
    cardCopyItems->SetActive(isCardCopy);
    autoSelectBtn->SetActive(isCardCopy);
    cardStarItems->SetActive(!isCardCopy);
    isCardCopy ? ShowCopies() : ShowStars();

    // A score of 30 against a price of 120 fills a quarter. The price grows with the stepper's
    // count, so an offer that was enough can stop being so.
    progress->SetValue(trade->Score() / static_cast<float>(trade->RequiredScore()));
    progress->SetText(fmt::format("{}/{}", GeneralText(trade->Score()), trade->RequiredScore()));
    exchangeBtn->SetInteractableWithGray(trade->IsCovered());
}

void ExchangeDialog::ShowCopies() {
    const auto show = [this](ExchangeCardIcon& icon, const auto& offer, int index) {
        icon.Init(trade->Entry(), offer);
        icon.GetNode()->SetName(fmt::format("copy{}", offer.card->GetId()));
        // Holding the index is enough, since the trade does not reorder its lists after it is
        // built.
        icon.onClick.Set(this, [this, index] { AfterOffer(trade->AddCopy(index)); });
        // Taking back cannot be refused, so this redraws directly instead of going through
        // `AfterOffer`.
        icon.removeBtn->onClick.Set(this, [this, index] {
            trade->RemoveCopy(index);
            UpdateInfo();
        });
    };
    cardCopyItems->Fill<ExchangeCardIcon>(trade->Copies(), show);
}

void ExchangeDialog::ShowStars() {
    cardStarItems->Fill<CardShowItem>(
        trade->Stars(), [this](auto& face, const auto& offer, int index) {
            face.InitWithInfo(offer.card,
                              [this, index](auto&) { AfterOffer(trade->ToggleStars(index)); });
            face.SetSelected(offer.isSelected);
        });
}

// A refusal has changed nothing, so the tip comes without a redraw.
void ExchangeDialog::AfterOffer(bool wasTaken) {
    wasTaken ? UpdateInfo() : TipMgr::Show(Localization::Get("ExchangeDialog_tip"));
}

void ExchangeDialog::OnToggleChanged() {
    UpdateInfo();
}

void ExchangeDialog::AutoSelectClicked() {
    trade->AutoSelect();
    UpdateInfo();
}

void ExchangeDialog::OnExchangeClicked() {
    // The page gets a copy to list; the trade that will be spent stays here.
    ShowPage("ExchangeConfirmDialog", *trade);
}

void ExchangeDialog::ExchangeCard() {
    // The call comes from another page, so there may be no trade here yet.
    if (!trade) return;
    const CardExchange::Result result = trade->ExcuteExchangeCard();
    // The spent trade still lists the cards as they were before payment. Building a new one also
    // sets the count back to 1 and returns to the copies, even if the exchange failed.
    SetSelectedItem(curSelectIndex);
    if (!result.cardIds.empty()) ShowPage("ExchangeSuccessDialog", result);
}
