/*
 * Fills reward cells and plays their entrance and their departure. A reward cell keeps a copy of
 * the last reward it was given, and taps and the claimed state read it from there, so an update
 * has to come before them. The picture, the info dialog and the flight are left to the prop item,
 * while the cell writes the amount itself.
 */
#include "rewards/ui/reward_item.h"

#include "cards/ui/card_show_item.h"
#include "rewards/ui/prop_item.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(RewardItem);
REGISTER_COMPONENT(RewardItem1);
REGISTER_COMPONENT(ShowRewardItem);
REGISTER_COMPONENT(ShowRewardCardItem);
REGISTER_COMPONENT(CollectRewardItem);

void RewardItem::Configure(LayoutAttributes& attributes) {
    attributes.Read("preFix", preFix);
}

void RewardItem::UpdateItem(const RewardData& reward) {
    rewardData = reward;
    propItem->InitPropItem(reward.propType, reward.param)->SetPropNum(reward.propNum);
    textCount->SetText(preFix + Tools::ToDisplayUnit(reward.propNum));
}

PropItem& RewardItem::GetPropItem() const {
    return *propItem;
}

void RewardItem::ShowFlyEffect() const {
    propItem->ShowFlyEffect();
}

void RewardItem::ShowInfoDialog() const {
    propItem->ShowPropInfoDialog();
}

void RewardItem1::OnRewardItemClicked() {
    GetReward().ShowRewardPropInfo();
}

void RevealCell::ShowLightEffect(float delay, std::function<void()> call) {
    // A cell may be shown again while its last entrance still runs, so that one is ended before
    // the scale goes to zero.
    Tweens::Kill(root);
    root->SetScale(0);
    imgLight->SetActive(true);
    imgLight->SetAlpha(1);
    // With a delay of 0.4 the cell grows from 0.4 to 0.6 and the light fades from 0.5 to 0.7, so
    // `call` runs at 0.7.
    Tweens::NewSequence(root)
        .Insert(delay, Tweens::Scale(root, 1, 0.2f).SetEase(Ease::OutBack))
        .Insert(delay + 0.1f, Tweens::Fade(imgLight, 0, 0.2f))
        .OnComplete(std::move(call));
}

void ShowRewardCardItem::Init(const RewardData& reward) {
    cardShowItem->Init(reward.param);
    textCount->SetText(fmt::format("{}", reward.propNum));
}

void CollectRewardItem::InitReward(const RewardData& reward, RewardState state) {
    rewardShowItem->UpdateItem(reward);
    rewardShowItem->GetNode()->SetGrey(state == RewardState::Locked);
    okGo->SetActive(state == RewardState::Collected);
}

void CollectRewardItem::FlyCollected() {
    rewardShowItem->ShowFlyEffect();
    // Redraws from the item's own stored reward. The new state is passed beside it, and the
    // `state` inside that reward stays as it was.
    InitReward(rewardShowItem->GetReward(), RewardState::Collected);
}
