/*
 * Shows the surprise gifts and passes the player's choice to Game::supriseRewardMgr, which decides
 * what is paid. Refresh reads the gift into curReward and fills the widgets; a tap then leads to
 * Claim, directly or through the callback of a video advert. The coins dialog asks the manager
 * afresh when claiming, while the box dialog hands back the gift it read, so Refresh must have run
 * before a box is claimed.
 */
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

// SupriseRewardBoxDialog is abstract, so its two subclasses are registered in its place.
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
    // The number of the prop type ends the name, so a type of value 5 gives "supriseReward_5".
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
    textVideoMultiple->SetText(
        Localization::Format("btn_collectX", SupriseRewardMgr::CarriageAdvertMultiple));
    textDesc->SetText(LeftToday(SupriseRewardType::Coins));
    imgIcon->SetOverrideSprite(Game::supriseRewardMgr->GetShowIcon());
}

void SupriseRewardCoinsDialog::OnVideoClicked() {
    // curReward only names the placement here; the amount is settled by ClaimCarriage once the
    // callback runs.
    AdMgr::ShowVideoAd(this, VideoOf(curReward), [this] { Claim(true); });
}

void SupriseRewardCoinsDialog::OnClaimClicked() {
    Claim(false);
}

void SupriseRewardCoinsDialog::OnNoAdClicked() {}

void SupriseRewardCoinsDialog::Claim(bool isAfterAdvert) {
    // The coins fly from the icon's node, so this comes before Close. The dialog closes even when
    // nothing was paid.
    if (const auto reward = Game::supriseRewardMgr->ClaimCarriage(isAfterAdvert))
        RewardFlyMgr::FlyReward(*reward, *imgIcon->GetNode());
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
    // Worked out once and kept, so that the button's state, the price and the multiple shown below
    // all come from the same offer.
    diamondClaim = SupriseRewardMgr::DiamondClaimOf(curReward, curRewardType);
    if (!HasOwnIcon()) imgIcon->SetOverrideSprite(surprise.GetShowIcon());
    btnClaim->SetInteractableWithGray(Game::user->IsDiamondEnough(diamondClaim.diamonds));
    textDiamond->Show(PropType::Diamond, diamondClaim.diamonds);
    textRewardCount->SetText(Amount(curReward.propNum));
    textMultiple->SetText(Localization::Format("btn_collectX", diamondClaim.multiple));
    textDesc->SetText(LeftToday(curRewardType));
    propItem->InitPropItem(curReward.propType, curReward.param);
}

void SupriseRewardBoxDialog::OnVideoClicked() {
    AdMgr::ShowVideoAd(this, VideoName(), [this] { Claim(false); });
}

void SupriseRewardBoxDialog::OnClaimClicked() {
    Claim(true);
}

void SupriseRewardBoxDialog::OnNoAdClicked() {}

void SupriseRewardBoxDialog::Claim(bool isForDiamonds) {
    // The stored gift and type are passed, not read again, because the manager's current gift may
    // have changed since the dialog opened.
    const auto paid = Game::supriseRewardMgr->ClaimBox(curReward, curRewardType, isForDiamonds);
    // A claim that pays nothing leaves the dialog open.
    if (!paid) return;
    // The amount paid can differ from the one Refresh showed, so it is set before the effect
    // starts.
    propItem->SetPropNum(paid->propNum);
    propItem->ShowFlyEffect();
    Close();
}

std::string SupriseRewardRumDialog::VideoName() const {
    return VideoOf(curReward);
}
