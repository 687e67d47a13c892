/*
 * Sets the lock, tick, pulse and light of the cell from one state, which it keeps, so that the
 * next tap either claims the reward or only shows its info.
 */
#include "rewards/ui/claimable_reward_cell.h"

#include "rewards/ui/prop_item.h"
#include "shell/audio_mgr.h"
#include "shell/sound_define.h"
#include "ui/effects/looping.h"
#include "ui/ui.h"

void ClaimableRewardCell::ShowState(RewardState shown) {
    state = shown;
    const bool canCollect = state == RewardState::CanCollect;
    lockGo->SetActive(state == RewardState::Locked);
    okGo->SetActive(state != RewardState::Locked && !canCollect);
    scalePingPong->SetPlaying(canCollect);
    propItem->SetLightShow(canCollect);
    propItem->SetLightRotation(canCollect);
}

void ClaimableRewardCell::ShowInfo() {
    propItem->ShowPropInfoDialog();
}

void ClaimableRewardCell::OnClaimClicked() {
    // Claim runs only when the state last shown was CanCollect; a refusal ends in the info as
    // well, without sound or flight.
    if (state != RewardState::CanCollect || !Claim()) {
        ShowInfo();
        return;
    }
    AudioMgr::PlaySound(SoundDefine::DayClaimed);
    propItem->ShowFlyEffect();
    RefreshStatus();
}
