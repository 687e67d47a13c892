#include "cards/exchange/ui/exchange_dialog.h"

#include "base/numbers.h"
#include "cards/ui/card_head.h"
#include "cards/ui/card_show_item.h"
#include "config/card_tables.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"
#include "ui/widgets/stepper.h"

REGISTER_COMPONENT(ExchangeDialog);

namespace {

constexpr float kScrollSeconds = 0.3f;
/// More than any collection can pay for.
constexpr int kMostCards = 9999;

const std::deque<ExchangeCardCfg>& Entries() {
    return ExchangeCardCfgMgr::Instance().Dict();
}

/// "Rank S", and below it the country or manager type if the entry names one.
std::string EntryName(const ExchangeCardCfg& entry) {
    std::string name = Localization::Get(fmt::format("cardQuality{}", entry.quality));
    if (entry.contry != 0) name += "\n" + Tools::GetContryName(Contry(entry.contry));
    if (entry.type != 0) name += "\n" + Tools::GetManagerTypeName(ManagerType(entry.type));
    return name;
}

}  // namespace

void ExchangeDialog::ShowEntry(CardHead& head, const ExchangeCardCfg& entry) {
    head.Show(nullptr, Quality(entry.quality), Contry(entry.contry), ManagerType(entry.type));
}

void ExchangeDialog::ShowOffer(CardHead& head, const ExchangeCardCfg& entry,
                               const CardExchange::CopyOffer& offer) {
    const Card& card = *offer.card;
    head.Show(&card, card.GetQulity(), entry.contry != 0 ? card.GetContry() : Contry::None,
              entry.type != 0 ? card.GetManagerType() : ManagerType::None);
    head.SetCountText(fmt::format("{}/{}", offer.count, card.Count()));
}

void ExchangeDialog::OnCreate() {
    countStepper->onValueChanged.Set(this, [this](int count) {
        trade->SetCount(count);
        UpdateInfo();
    });
}

void ExchangeDialog::Refresh() {
    if (Entries().empty()) return Close();
    modeTabs->SetActive(Game::user->Stage() >= ConstDefine::UnlockExchangeStarStage);
    SetSelectedItem(curSelectIndex);
}

void ExchangeDialog::SetSelectedItem(int index) {
    curSelectIndex = index;
    trade.emplace(Entries()[index]);
    entries->Fill<Button>(Entries(), [this](Button& row, const ExchangeCardCfg& entry, int place) {
        Node& node = *row.GetNode();
        node.SetName(fmt::format("entry{}", entry.ID));
        ShowEntry(*node.GetInChildren<CardHead>(), entry);
        node.Find("entryName")->Get<Text>()->SetText(EntryName(entry));
        node.Find("chosen")->SetActive(place == curSelectIndex);
        row.onClick.Set(this, [this, place] {
            if (place != curSelectIndex) SetSelectedItem(place);
        });
    });
    entries->ScrollToIndex(index, kScrollSeconds);
    countStepper->Reset(1, kMostCards, 1);
    modeTabs->SelectWithoutNotify(static_cast<int>(Mode::Copies));
    UpdateInfo();
    cardCopyItems->ScrollToStart();
}

void ExchangeDialog::UpdateInfo() {
    const bool isCardCopy = Mode(modeTabs->Selected()) == Mode::Copies;
    const ExchangeCardCfg& entry = trade->Entry();
    descText->SetText(Localization::Format(isCardCopy ? entry.descritption : entry.descritptionStar,
                                           ConstDefine::ExchangeSameRatio));
    cardCopyItems->SetActive(isCardCopy);
    autoSelectBtn->SetActive(isCardCopy);
    cardStarItems->SetActive(!isCardCopy);
    isCardCopy ? ShowCopies() : ShowStars();

    progress->SetValue(trade->Score() / static_cast<float>(trade->RequiredScore()));
    progress->SetText(fmt::format("{}/{}", GeneralText(trade->Score()), trade->RequiredScore()));
    exchangeBtn->SetInteractableWithGray(trade->IsCovered());
}

void ExchangeDialog::ShowCopies() {
    cardCopyItems->Fill<Button>(
        trade->Copies(), [this](Button& cell, const auto& offer, int index) {
            Node& node = *cell.GetNode();
            node.SetName(fmt::format("copy{}", offer.card->GetId()));
            ShowOffer(*node.GetInChildren<CardHead>(), trade->Entry(), offer);
            cell.onClick.Set(this, [this, index] { AfterOffer(trade->AddCopy(index)); });

            Button& removeBtn = *node.Find("takeBackBtn")->Get<Button>();
            removeBtn.SetActive(offer.count > 0);
            removeBtn.onClick.Set(this, [this, index] {
                trade->RemoveCopy(index);
                UpdateInfo();
            });
        });
}

void ExchangeDialog::ShowStars() {
    cardStarItems->Fill<CardShowItem>(
        trade->Stars(), [this](auto& face, const auto& offer, int index) {
            face.InitWithInfo(offer.card,
                              [this, index](auto&) { AfterOffer(trade->ToggleStars(index)); });
            face.SetSelected(offer.isSelected);
        });
}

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
    ShowPage("ExchangeConfirmDialog", *trade);
}

void ExchangeDialog::ExchangeCard() {
    if (!trade) return;
    const CardExchange::Result result = trade->ExcuteExchangeCard();
    SetSelectedItem(curSelectIndex);
    if (!result.cardIds.empty()) ShowPage("ExchangeSuccessDialog", result);
}
