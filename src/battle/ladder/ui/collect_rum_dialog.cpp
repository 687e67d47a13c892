/*
 * Copies the pile and the waiting time when the page refreshes, then counts the time up on a bar.
 * Refresh has to run before BattleStage::CollectRum, which starts both afresh; closing then works
 * from the copied amount.
 */
#include "base/clock.h"
#include "battle/ladder/battle_stage.h"
#include "cards/cards_mgr.h"
#include "cards/global.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/ui.h"

/// Shows the ladder's rum as it is collected, and how long it had been gathering.
class CollectRumDialog : public UIPage {
public:
    void Refresh() override;

private:
    HANDLER(OnCloseClicked);

    Bound<Node> rumIcon{this, "rumIcon"};
    Bound<Text> rewardCountText{this, "rewardCountText"};
    Bound<Text> cardCountText{this, "cardCountText"};
    Bound<ProgressBar> timeBar{this, "timeBar"};
    double collected = 0;
    Tween countUp;
};

REGISTER_COMPONENT(CollectRumDialog);

void CollectRumDialog::Refresh() {
    collected = Game::battleStage->GetAccSum();
    rewardCountText->SetText("x" + Tools::ToDisplayUnit(collected));
    cardCountText->SetText(Localization::Get("CollectRumDialog_own_title") +
                           std::to_string(Game::cardsMgr()->GetOwnedCount()));

    const float budget = Global::GetMaxOfflineTime();
    // Turns the share back into whole seconds: 0.5 of 7200 is 3600. Time beyond the budget has
    // already been cut off.
    const float waited = std::floor(Game::battleStage->GetOffTimePercent() * budget);
    const auto cap = static_cast<float>(Game::islandMgr->GetIsland()->GetOfflineMaxTime());
    // The locals are captured by copy, since the tween calls this after Refresh has returned.
    const auto showTime = [=, this](float seconds) {
        const std::string time = Tools::FormatTimeDayMinuteSecDesc(static_cast<int64_t>(seconds));
        timeBar->SetText(fmt::format("{}/{}h", time.empty() ? "0" : time, budget / Clock::kHour));
        timeBar->SetValue(cap > 0 ? seconds / cap : 0);
    };
    showTime(0);
    // A count still running from an earlier Refresh would write to the same bar.
    countUp.Kill();
    countUp = Tweens::Value(this, 0, waited, 1, showTime);
}

void CollectRumDialog::OnCloseClicked() {
    Close();
    if (collected > 0) RewardFlyMgr::FlyReward({PropType::Rum, collected}, *rumIcon);
}
