/*
 * Shows what a season pays, shows rewards being received, and drives the dot on the arena's entry.
 * The pages read what they were opened with in Active, while the dot takes its state from the
 * arena manager.
 */
#include "modes/arena/ui/pvp_season_dialogs.h"

#include "base/log.h"
#include "config/arena_tables.h"
#include "modes/arena/pvp_mgr.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "rewards/ui/reward_item.h"
#include "shell/game.h"
#include "ui/ui.h"

REGISTER_COMPONENT(PvPSessionRewardDialog);
REGISTER_COMPONENT(PvPRewardShowDialog);
REGISTER_COMPONENT(PvpRedPoint);

void PvPSessionRewardDialog::Active() {
    UIPage::Active();
    // The pointer form of any_cast gives null for another type instead of throwing, which is how
    // the two kinds of page data are told apart.
    const auto* ended = std::any_cast<PvPSeasonEnd>(&data());
    const PvPRankCfg* rank =
        ended ? PvPMgr::GetRankByScore(ended->score) : Data<const PvPRankCfg*>();
    if (!rank) return Log::Error("The season's rewards need a rank");
    const std::string name = Localization::Get(rank->name) + " " + rank->title;
    titleText->SetText(name);
    descText->SetText(ended
                          ? Localization::Format("PvPSessionRewardDialog_over", ended->score, name)
                          : Localization::Get("PvPSessionRewardDialog_desc"));
    // Looks up by the rank row's own score, not the score the season ended on, so a rank lists the
    // same prizes whichever way the page was opened.
    const RewardList prizes = PvPMgr::GetSessionRewardByScore(rank->score);
    Layout::Fill<RewardItem>(*rewardItems, prizes, [](RewardItem& cell, const RewardData& prize) {
        cell.preFix = "x";
        cell.UpdateItem(prize);
    });
}

void PvPRewardShowDialog::Active() {
    UIPage::Active();
    // Kept in a member because the close handler needs the list again.
    rewards = Data<RewardList>();
    Layout::Fill<CollectRewardItem>(*items, rewards,
                                    [](CollectRewardItem& cell, const RewardData& prize) {
                                        cell.InitReward(prize, RewardState::Unlocked);
                                    });
}

void PvPRewardShowDialog::OnCloseClicked() {
    Close();
    for (const RewardData& prize : rewards) RewardFlyMgr::FlyReward(prize, *GetNode());
}

void PvpRedPoint::Bind() {
    Watch(*Game::pvpMgr, PvPMgr::Event::RedPointChanged);
}

void PvpRedPoint::UpdateShow() {
    SetShowRedPoint(Game::pvpMgr->IsShowRed());
}

// Static, so entering the arena can put the dot out without having a dot component at hand.
void PvpRedPoint::OnEnterPvp() {
    if (Game::pvpMgr->IsShowRed()) Game::pvpMgr->SetIsShowRed(false);
}
