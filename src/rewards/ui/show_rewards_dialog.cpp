/*
 * Reveals a list of rewards in timed steps and lets the player leave only when the reveal is over.
 * Refresh resets the page and starts the banner, whose sequence fills in the cells midway; the
 * last cell to appear, or an empty list at once, then offers the close button. `isCanClose` joins
 * the two ends: the end of the reveal sets it, and the first accepted tap uses it up.
 */
#include "rewards/ui/show_rewards_dialog.h"

#include "engine/animation/particles.h"
#include "rewards/reward_manager.h"
#include "rewards/ui/reward_item.h"
#include "shell/audio_mgr.h"
#include "shell/sound_define.h"
#include "ui/ui.h"

REGISTER_COMPONENT(ShowRewardsDialog);

namespace {

constexpr float kOverstretch = 1.2f;
constexpr float kCellGapSeconds = 0.2f;

}  // namespace

ShowRewardsDialog* ShowRewardsDialog::ShowRewards(const RewardList& datas, bool isMeger) {
    return ShowPage<ShowRewardsDialog>(isMeger ? RewardManager::Merged(datas) : datas);
}

void ShowRewardsDialog::Refresh() {
    rewards = Data<RewardList>();
    isCanClose = false;
    Layout::Repeat(*contentGo, 0);
    Tweens::Kill(this);
    btnConfirmGo->SetAlpha(0);
    bgTran->SetAlpha(0);
    bgTran->SetScale({1, 0});
    AudioMgr::PlaySound(SoundDefine::PassStageReward2);
    // The banner waits 0.05, overshoots to 1.2 by 0.25, when the cells begin, and settles at 1 by
    // 0.4. The fade runs beside this from 0 to 0.5.
    Tweens::NewSequence(this)
        .AppendInterval(0.05f)
        .Append(Tweens::ScaleY(bgTran, kOverstretch, 0.2f))
        .AppendCallback([this] { PopCellsIn(); })
        .Append(Tweens::ScaleY(bgTran, 1, 0.15f))
        .Insert(0, Tweens::Fade(bgTran, 1, 0.5f));
}

void ShowRewardsDialog::PopCellsIn() {
    if (rewards.empty()) return OfferToClose();
    Particles::Spawn(GetNode(), "confetti");
    const auto popIn = [this](ShowRewardItem& cell, const RewardData& reward, int index) {
        const bool isLast = index + 1 == std::ssize(rewards);
        cell.UpdateItem(reward);
        // Three rewards get delays of 0, 0.2 and 0.4. Each entrance lasts equally long, so the end
        // of the last one is the end of all.
        cell.ShowLightEffect(kCellGapSeconds * index, [this, isLast] {
            if (isLast) OfferToClose();
        });
    };
    Layout::Fill<ShowRewardItem>(*contentGo, rewards, popIn);
}

void ShowRewardsDialog::OfferToClose() {
    isCanClose = true;
    Tweens::NewSequence(this).Append(Tweens::Fade(btnConfirmGo, 1, 0.5f));
}

void ShowRewardsDialog::OnCloseClicked() {
    // Reads and clears the flag in one step, so a second tap during closing cannot send the icons
    // twice.
    if (!std::exchange(isCanClose, false)) return;
    for (const RewardItem* cell : contentGo->GetAllInChildren<RewardItem>()) {
        if (cell->IsActiveAndEnabled()) cell->ShowFlyEffect();
    }
    Close();
}
