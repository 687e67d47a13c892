/*
 * Describes a building battle from a stage's table row: the user's profile on the left, the row's
 * enemies and rewards on the right. `leftCards` stays empty, as the player's team reaches
 * BattleMgr separately.
 */
#include "battle/battle_data.h"

#include "base/numbers.h"
#include "battle/fight/fight.h"
#include "config/battle_tables.h"
#include "config/localization.h"
#include "profile/art/art_seting_mgr.h"
#include "shell/game.h"
#include "shell/user.h"

BattleData::BattleData(const BattleStagesCfg& stage) {
    // An id that is not a number falls back to 1.
    const auto lookId = [](const std::string& id) { return ParseInt(id).value_or(1); };
    leftPlayer.name = Game::user->Name();
    leftPlayer.playerAvatarPack = {lookId(Game::user->Avatar()), lookId(Game::user->AvatarFrame()),
                                   lookId(Game::artSetingMgr->GetCurChooseDieId()),
                                   lookId(Game::artSetingMgr->GetCurChooseBattleScreenId())};

    const std::vector<int>& ids = stage.enermyIds;
    rightPlayer.name = Localization::Get("BattlePage_my");
    // The middle enemy lends its id as the avatar: the third of five, or the second of two.
    if (!ids.empty()) rightPlayer.playerAvatarPack.avatarId = ids[ids.size() / 2];
    // The three lists run in parallel, so the shortest sets how many enemies can be built.
    const size_t enemies =
        std::min({ids.size(), stage.enermyStars.size(), stage.enermyLevels.size()});
    for (size_t i = 0; i < enemies; ++i) {
        rightCards.push_back(CardVo::Make(ids[i], stage.enermyStars[i], stage.enermyLevels[i]));
    }
    // Pads with null for empty slots and drops enemies beyond the last slot.
    rightCards.resize(Fight::kSlots);

    title = shortTitle = Localization::Get(stage.name);
    battleFunctionType = BattleFunctionType::BuildingBattle;
    isBoss = stage.isBoss;
    if (!stage.rewardSum.empty())
        rewards.emplace_back(PropType::Rum, BigDouble::Parse(stage.rewardSum));
    if (stage.rewardTicket != 0) rewards.emplace_back(stage.rewardTicket, 1.0);
}

BigDouble BattleData::GetRewardCount(PropType type) const {
    BigDouble count = 0;
    // Adds up, because one type may stand in several entries.
    for (const RewardData& reward : rewards) count += reward.propType == type ? reward.propNum : 0;
    return count;
}
