/*
 * Fills the top of the home screen with the head group, the income, the stage, its reward and the
 * mark of a finished island. OnCreate hands the icons to the reward flights and home effects, and
 * OnEnable subscribes to changes and then draws everything once. A stage change redraws the stage
 * and reward, then passes on to the task state.
 */
#include "ui/home/home_top_page.h"

#include "config/island_tables.h"
#include "islands/building/building_mgr.h"
#include "islands/island_mgr.h"
#include "rewards/reward_manager.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/home/home_top_bar.h"
#include "ui/home/home_ui_action_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(HomeTopPage);

namespace {

std::optional<RewardData> FirstRewardOf(int stage) {
    const IslandCfg* island = IslandCfgMgr::Instance().GetDataByID(stage);
    // A stage without an island entry gives an empty list, and so no reward instead of a null
    // access.
    const RewardList rewards =
        island ? Game::rewardMgr->ParseReward(island->rewardId) : RewardList{};
    return rewards.empty() ? std::nullopt : std::optional(rewards.front());
}

}  // namespace

void HomeTopPage::OnCreate() {
    RewardFlyMgr::HomeTopPlayerIcon = IconOf(PropType::Avatar);
    RewardFlyMgr::HomeTopCoinTran = IconOf(PropType::Coin);
    RewardFlyMgr::HomeTopRumTran = IconOf(PropType::Rum);
    RewardFlyMgr::HomeTopDiamondTran = IconOf(PropType::Diamond);
    HomeUIActionMgr::homeTopInfos = rtInfo.Get();
    iconEffects = {.coinEffect = ScaleEffect(IconOf(PropType::Coin)),
                   .diamondEffect = ScaleEffect(IconOf(PropType::Diamond)),
                   .rumEffect = ScaleEffect(IconOf(PropType::Rum)),
                   .playerIconEffect = ScaleEffect(IconOf(PropType::Avatar))};
}

void HomeTopPage::OnEnable() {
    TaskMgr& tasks = *Game::islandMgr->taskManager;
    subscriptions.On(*Game::user, User::Event::StageChange, this, &HomeTopPage::EventStageChange);
    subscriptions.On(*Game::buildingMgr, BuildingMgr::Event::PerSecondCoinsChange, this,
                     &HomeTopPage::ShowIncome);
    for (EventKey event :
         {TaskMgr::Event::TaskCompletedCountChange, TaskMgr::Event::TaskDataChanged}) {
        subscriptions.On(tasks, event, this, &HomeTopPage::EventTaskCompletedCountChange);
    }
    // The subscriptions report only what changes from now on, so the present state is drawn here.
    // The task state needs no call of its own, as EventStageChange ends with it.
    ShowHeadGroup();
    ShowIncome();
    EventStageChange();
}

void HomeTopPage::ShowIncome() {
    // The figure is per second, whatever the label's name suggests.
    coinPreMin1->SetText(Tools::ToDisplayUnit(Game::buildingMgr->PerSecondCoins()) + "/s");
}

void HomeTopPage::EventStageChange() {
    const int stage = Game::user->Stage();
    textStage->SetText(fmt::format("{} {}", Localization::Get("title_stage"), stage));

    const std::optional<RewardData> reward = FirstRewardOf(stage);
    // A card shows cardGo, another reward shows propItem, and no reward hides both. The item is
    // filled only in the second case, where there is a reward to read.
    const bool isCard = reward && reward->propType == PropType::Card;
    cardGo->SetActive(isCard);
    propItem->SetActive(reward && !isCard);
    if (reward && !isCard) propItem->InitPropItem(reward->propType, reward->param);
    // Completion belongs to the island's tasks, so it is read again along with the stage.
    EventTaskCompletedCountChange();
}

void HomeTopPage::EventTaskCompletedCountChange() {
    const bool isDone = Game::islandMgr->taskManager->IsCompletedAllTask();
    lightGo->SetActive(isDone);
    passStageGo->SetActive(isDone);
}

Node* HomeTopPage::IconOf(PropType propType) const {
    // The bar knows only the three currencies, so profile art is sent to the head group first. Any
    // other type comes back as null.
    return IsProfileArt(propType) ? headGroupTf.Get() : topBar->IconOf(propType);
}

void HomeTopPage::OnAvatarClicked() {
    ShowPage("PlayerInfoDialog");
}

void HomeTopPage::OnStageRewardClicked() {
    ShowPage("GoNextIslandDialog");
}
