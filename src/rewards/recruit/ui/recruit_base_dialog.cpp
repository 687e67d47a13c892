/*
 * Fills the dialogs in which draws are paid for and turns a tap into a draw. `Refresh` takes the
 * pool from the page data, sets the shared parts and then calls `InitBtns` and `InitContent`,
 * which each dialog can shape. Single and tenfold draws go through `Buy`, which asks before it
 * spends diamonds, closes the dialog and draws.
 */
#include "rewards/recruit/ui/recruit_base_dialog.h"

#include "base/numbers.h"
#include "config/recruit_tables.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/recruit/ui/draw_controls.h"
#include "rewards/recruit/ui/pool_look.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"

namespace {

void Offer(DrawButton& button, const RecruitInfo& order) {
    button.Offer(order.recruitCount, order.propType, order.expendCount);
}

/// Runs `draw` at once for keys; for diamonds, when the player has agreed and can pay.
void CheckDiamondBuy(const RecruitInfo& info, std::function<void()> draw) {
    if (info.propType != PropType::Diamond) return draw();
    if (Game::user->Stage() < RecruitMgr::DiamondRecruitUnlockStage) {
        return TipMgr::Show(
            Localization::Format("common_unlockTip", RecruitMgr::DiamondRecruitUnlockStage));
    }
    const int cost = ToInt(info.expendCount);
    // The balance is checked on agreement, not before the question. `cost` and `draw` are copied,
    // since the answer comes after this function has returned.
    PromptDialog::ShowTip(Localization::Format("common_cost_diamon", cost), [cost, draw] {
        if (Game::user->IsDiamondEnough(cost, true)) draw();
    });
}

}  // namespace

void RecruitBaseDialog::Refresh() {
    // Cleared before the two hooks run, so they can subscribe on every refresh without doubling
    // up.
    events.Clear();
    recruit = Data<std::shared_ptr<Recruit>>();
    if (!recruit) return Close();
    const RecruitType type = recruit->GetRecruitType();
    textTitle->SetText(recruit->GetName());
    stageImg->SetSprite(PoolLook::Panel(type));
    if (imgIcon) imgIcon->SetSprite(PoolLook::Chest(type));
    odds->InitTips(type);
    InitBtns();
    InitContent();
}

void RecruitBaseDialog::Hide() {
    events.Clear();
    UIPage::Hide();
}

void RecruitBaseDialog::InitContent() {
    textDesc->SetText(
        Localization::Format(fmt::format("ShopOpenView_Mid_{}", int(recruit->GetRecruitType())),
                             recruit->DrawsToGuarantee(), recruit->GuaranteedQualityName()));
    ShowPityHint("RecruitTip_down");
}

void RecruitBaseDialog::ShowPityHint(const std::string& key) {
    textDesc1->SetText(
        Localization::Format(key, recruit->DrawsToGuarantee(), recruit->GuaranteedQualityName()));
}

void RecruitKeyDialog::InitBtns() {
    const PropType key{recruit->GetDataCfg().tokenId};
    const int keys = recruit->KeysHeld();
    imgKeyIconProp->SetSprite(PoolLook::PriceIcon(key));
    events.On(*Game::bagMgr->GetSinglePropByType(key), BagProp::Event::CountChange, this,
              &RecruitKeyDialog::EventCountChange);
    // The event tells of later changes only, so the first count is put in by hand.
    EventCountChange(keys);

    Offer(*btnOpen1Go, recruit->SingleOrder());
    Offer(*btnOpen10Go, recruit->TenOrder());
    // One key a draw: 7 keys offer 7 draws for 7 keys.
    btnOpenMaxGo->Offer(keys, key, keys);
    // With a handful of keys, spending them all takes the place of the draw of ten.
    const bool isHandful = keys > 1 && keys < Recruit::kTenDraw;
    // With 25 keys the switch appears and the draw of ten stands first. With 7 there is no switch,
    // just the button for all keys; with 10, or fewer than 2, just the draw of ten.
    objToggle->SetActive(keys > Recruit::kTenDraw);
    // Set silently because the handler is called next with its own value: for 7 keys the switch is
    // off, yet the handler gets true.
    selectMax->SetIsOnWithoutNotify(false);
    OnToggleMaxClicked(isHandful);
}

void RecruitKeyDialog::EventCountChange(double count) {
    textCount->SetText(fmt::format("{}", count));
}

void RecruitKeyDialog::OnToggleMaxClicked(bool isAllKeys) {
    btnOpen10Go->SetActive(!isAllKeys);
    btnOpenMaxGo->SetActive(isAllKeys);
}

void RecruitKeyDialog::OnRecruit1Clicked() {
    Buy(ChosenPool().SingleOrder());
}

void RecruitKeyDialog::OnRecruit10Clicked() {
    Buy(ChosenPool().TenOrder());
}

void RecruitKeyDialog::Buy(const RecruitInfo& info) {
    CheckDiamondBuy(info, [this, info] {
        Close();
        ChosenPool().DoRecruit(info);
    });
}

void RecruitKeyDialog::OnRecruitMaxClicked() {
    // Skips the diamond question, as this button is offered for keys alone.
    Close();
    ChosenPool().DoRecruitMax();
}
