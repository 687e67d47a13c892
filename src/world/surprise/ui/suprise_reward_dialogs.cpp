#include "world/surprise/ui/suprise_reward_dialogs.h"

#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "rewards/reward_manager.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ad_mgr.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

REGISTER_COMPONENT(SupriseRewardCoinsDialog);
REGISTER_COMPONENT(SupriseRewardRumDialog);
REGISTER_COMPONENT(SupriseRewardHighValueDialog);

namespace {

std::string LeftToday(SupriseRewardType type) {
    return Localization::Get("common_daily_leftcount") + " " +
           std::to_string(Game::supriseRewardMgr->GetRemainingCount(type));
}

/// The advert's placement for a gift of this kind.
std::string VideoOf(const RewardData& reward) {
    return "supriseReward_" + std::to_string(static_cast<int>(reward.propType));
}

std::string Amount(double amount) {
    return "x" + Tools::ToDisplayUnit(amount);
}

}  // namespace

// The carriage's coins

void SupriseRewardCoinsDialog::Refresh() {
    curReward = Game::supriseRewardMgr->GetCarriageReward();
    textCoins->SetText(Amount(curReward.propNum));
    textVideoMultiple->SetText(Localization::Format("btn_collectX", VideoMultiple));
    textDesc->SetText(LeftToday(SupriseRewardType::Coins));
    imgIcon->SetOverrideSprite(Game::supriseRewardMgr->GetShowIcon());
}

void SupriseRewardCoinsDialog::OnVideoClicked() {
    AdMgr::ShowVideoAd(this, VideoOf(curReward), [this] { Claim(VideoMultiple); });
}

void SupriseRewardCoinsDialog::OnClaimClicked() {
    Claim(1);
}

void SupriseRewardCoinsDialog::OnNoAdClicked() {
    Log::Info("OnNoAdClicked");
}

void SupriseRewardCoinsDialog::Claim(double multiple) {
    RewardData shown = curReward;
    shown.propNum *= multiple;
    RewardFlyMgr::FlyReward(shown, *imgIcon->GetNode());
    Game::supriseRewardMgr->ClaimCarriage(static_cast<int>(multiple));
    Close();
}

// The flying boat's boxes

void SupriseRewardBoxDialog::Refresh() {
    SupriseRewardMgr& surprise = *Game::supriseRewardMgr;
    curRewardType = surprise.GetSupriseRewardType();
    const auto reward = surprise.GetRewardData();
    if (!reward) {
        // Nothing to claim: the gift goes, rather than a dialog that could pay nothing.
        surprise.HideSupriseReward();
        return Close();
    }
    curReward = *reward;
    ChoosePrice();
    if (!HasOwnIcon()) imgIcon->SetOverrideSprite(surprise.GetShowIcon());
    btnClaim->SetInteractableWithGray(Game::user->IsDiamondEnough(curSpendDiamond, false, false));
    textDiamond->Show(PropType::Diamond, curSpendDiamond);
    textRewardCount->SetText(Amount(curReward.propNum));
    textMultiple->SetText(Localization::Format("btn_collectX", curDiamondMultiple));
    textDesc->SetText(LeftToday(curRewardType));
    propItem->InitPropItem(curReward.propType, curReward.param);
}

void SupriseRewardBoxDialog::OnVideoClicked() {
    AdMgr::ShowVideoAd(this, VideoName(), [this] { Claim(1, 0); });
}

void SupriseRewardBoxDialog::OnClaimClicked() {
    Claim(curDiamondMultiple, curSpendDiamond);
}

void SupriseRewardBoxDialog::OnNoAdClicked() {
    Log::Info("OnNoAdClicked");
}

void SupriseRewardBoxDialog::Claim(int multiple, int diamonds) {
    const auto paid =
        Game::supriseRewardMgr->ClaimBox(curReward, curRewardType, multiple, diamonds);
    if (!paid) return;
    propItem->SetPropNum(paid->propNum);
    propItem->ShowFlyEffect();
    Close();
}

void SupriseRewardRumDialog::ChoosePrice() {
    if (Game::IsEventStage()) {
        curDiamondMultiple = Game::supriseRewardMgr->GetDiamondMultiple();
        curSpendDiamond = Game::supriseRewardMgr->GetSpendDiamond();
    } else if (curRewardType == SupriseRewardType::SkillPoint) {
        curDiamondMultiple = DiamondMultipleSkillPoint;
        curSpendDiamond = SpendDiamondSkillPoint;
    } else {
        curDiamondMultiple = DiamondMultiple;
        curSpendDiamond = SpendDiamond;
    }
}

std::string SupriseRewardRumDialog::VideoName() const {
    return VideoOf(curReward);
}

void SupriseRewardHighValueDialog::ChoosePrice() {
    const bool isVipTickets =
        curReward.propType == PropType::PremiumRecruitTicket && Game::user->IsVip();
    curDiamondMultiple = isVipTickets ? DiamondVipMultiple : DiamondMultiple;
    curSpendDiamond = SpendDiamond;
}
