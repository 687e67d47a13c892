/*
 * Sells talent draws for coins and holds each result as pending until it is kept or traded back.
 * The base class has the coin display, the checks before a draw and the payback; the dialog below
 * adds the single draw and its buttons. Whether pending is empty decides what ReShow displays and
 * whether closing asks first. Each way of settling a result empties pending in the same step, so
 * no talent is both kept and paid back.
 */
#include "cards/talent/ui/talent_random_dialog.h"

#include "cards/talent/card_talent_mgr.h"
#include "cards/talent/talent_coins.h"
#include "cards/talent/ui/talent_icon_item.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"

REGISTER_COMPONENT(TalentRandomDialog);

void TalentDrawDialog::Hide() {
    PayBackPending();
    CardDialog::Hide();
}

void TalentDrawDialog::WatchCoins() {
    events.On(*Game::bagMgr->GetSinglePropByType(PropType::TalentCoin), BagProp::Event::CountChange,
              this, &TalentDrawDialog::ShowCoins);
    ShowCoins();
}

void TalentDrawDialog::ShowCoins() {
    textCount->SetText(Tools::ToDisplayUnit(TalentCoins::Held()) + "/" +
                       Tools::ToDisplayUnit(TalentCoins::PriceOfRolls(randomCount)));
    textCount->SetColor(Theme::GetColor(TalentCoins::CoverRolls(randomCount) ? "lime" : "coral"));
}

bool TalentDrawDialog::CanDraw() const {
    // A full bag is reported before the price is looked at, so nobody is offered coins for a draw
    // that has no place to go.
    if (Talents().IsFullBagCapacity()) {
        TipMgr::Show(Localization::Get("TalentRandomDialog_tips1"));
        return false;
    }
    const bool isCovered = TalentCoins::CoverRolls(randomCount);
    if (!isCovered) ShowPage("BuyTalentCoinPropDialog");
    return isCovered;
}

int TalentDrawDialog::PayBackPending() {
    // The exchange leaves pending empty, so when Hide follows a payback already made by
    // GiveBackResult, it hands over an empty list.
    return CardTalentMgr::GiveBack(std::exchange(pending, {}));
}

void TalentRandomDialog::ShowFlyEffect(int returnCount) {
    const auto* dialog = FindPage<TalentRandomDialog>();
    if (returnCount < 1 || !dialog || !dialog->isActived) return;
    const Handle<Node> drawBtn = dialog->GetNode()->Find("drawBtn");
    RewardFlyMgr::FlyGroupEffect(PropType::TalentCoin, 0, returnCount,
                                 RewardFlyMgr::PlaceOf(*dialog->randomTalentIconItem->GetNode()),
                                 RewardFlyMgr::PlaceOf(*drawBtn), [drawBtn](int) {
                                     RewardFlyMgr::DoButtonmScaleEffect(drawBtn.Get());
                                 });
}

void TalentRandomDialog::OnOpened() {
    // Settles anything still held from before, so that ReShow below starts with no result.
    PayBackPending();
    events.On(Talents(), CardTalentMgr::Event::OwnCountChange, this,
              &TalentRandomDialog::EventOwnCountChange);
    countTabs->SelectWithoutNotify(1);
    // The tab was set silently, so the handler is called by hand to bring randomCount and the
    // button's label back to one draw.
    OnSwitchChange(1);
    WatchCoins();
    EventOwnCountChange();
    ReShow();
}

void TalentRandomDialog::OnSwitchChange(int draws) {
    randomCount = draws;
    randomBtn->SetLabel(Localization::Get("TalentBagDialog_btn_rolled") +
                        (draws == 1 ? "" : fmt::format(" x{}", draws)));
    ShowCoins();
}

void TalentRandomDialog::EventOwnCountChange() {
    acssignBtn->SetInteractableWithGray(!Talents().IsFullBagCapacity());
}

// Shows the first pending talent, or the hint when there is none. Keeping is possible only with a
// result.
void TalentRandomDialog::ReShow() {
    const CardTalentData* result = pending.empty() ? nullptr : pending.front().get();
    textResultName->SetText(result ? result->GetName()
                                   : Localization::Get("TalentRandomDialog_desc3"));
    textResultDesc->SetText(result ? result->GetResutlDesc() : "");
    saveBtn->SetInteractableWithGray(result != nullptr);
    randomTalentIconItem->SetActive(result != nullptr);
    noneItemDescGo->SetActive(!result);
}

void TalentRandomDialog::GiveBackResult() {
    if (pending.empty()) return;
    // The flight is given the icon's node, and ReShow then hides that icon, so the redraw comes
    // last.
    RewardFlyMgr::FlyReward(RewardData(PropType::TalentCoin, PayBackPending()),
                            *randomTalentIconItem->GetNode());
    ReShow();
}

void TalentRandomDialog::OnClickedStartRandmon() {
    // An earlier result is given up first, and stays given up even if a full bag or missing coins
    // then stop the new draw.
    GiveBackResult();
    if (!CanDraw()) return;
    // Any count other than 1 is priced as kManyDraws. This dialog draws nothing in that case; it
    // opens the other one once the player agrees.
    if (randomCount == 1) return DrawOne();
    const int price = TalentCoins::PriceOfRolls(kManyDraws);
    PromptDialog::ShowTip(Localization::Format("TalentRandomDialog_prompt1", price, kManyDraws),
                          [this] { ShowPage("TalentTenTimesResultDialog", card); });
}

void TalentRandomDialog::DrawOne() {
    // The result is pending before the flicker starts, so closing in the middle still pays it
    // back. The keep button stays grey until the flicker ends and ReShow runs.
    pending = Talents().BuyRolls(1);
    if (pending.empty()) return;
    textResultName->SetText("");
    noneItemDescGo->SetActive(false);
    randomTalentIconItem->SetActive(true);
    randomTalentIconItem->SetResult(pending.front(), 0, [this] { ReShow(); });
}

void TalentRandomDialog::OnClickedSave() {
    // Seeking a talent may have taken the last place since this one was drawn.
    if (Talents().IsFullBagCapacity()) {
        return TipMgr::Show(Localization::Get("TalentRandomDialog_tips1"));
    }
    // Emptying pending here stops Hide from later paying coins for a talent that went into the
    // bag.
    for (const auto& talent : std::exchange(pending, {})) {
        Talents().AddNewCardTalentData(talent->GetDataVo());
    }
    // Copies the icon while it still shows the talent; ReShow hides the original.
    randomTalentIconItem->ShowFlyEffect();
    ReShow();
    TipMgr::Show(Localization::Get("TalentTenTimesResultDialog_tips"));
}

void TalentRandomDialog::OnClickedAssign() {
    ShowPage("TalentAssignDialog", card);
}

// Closes at once when nothing is pending. Otherwise it names the coins to be returned and waits
// for consent; refusing leaves the result in place.
void TalentRandomDialog::OnCloseClicked() {
    if (pending.empty()) return Close();
    PromptDialog::ShowTip(
        Localization::Format("TalentRandomDialog_quit_tips", ReturnCountOf(pending)), [this] {
            GiveBackResult();
            Close();
        });
}
