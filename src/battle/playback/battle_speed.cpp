/*
 * Decides which playback speeds are open to the player, and passes a chosen one on to the playback
 * and the user's settings.
 */
#include "battle/playback/battle_speed.h"

#include "battle/playback/battle_play_mgr.h"
#include "cards/combination/card_combination.h"
#include "cards/combination/card_combination_mgr.h"
#include "config/localization.h"
#include "shell/game.h"
#include "shell/user.h"

namespace BattleSpeed {

std::string LockOf(int speed) {
    if (speed >= kVip && !Game::user->IsVip()) return Localization::Get("BattlePage_viptip");
    const auto bond =
        Game::cardCombinationMgr->GetCardCombinationById(CardCombination::BattleSpeedX2Id);
    // The bond guards double speed alone, and a bond that cannot be found locks nothing.
    if (speed == kDouble && bond && !bond->IsFinished()) {
        return Localization::Format("BattlePage_tip", bond->GetName());
    }
    return {};
}

bool IsOpen(int speed) {
    return LockOf(speed).empty();
}

int Resumed() {
    const int kept = Game::user->BattleSpeed();
    const bool isFaster = kept == kDouble || kept == kVip;
    // A kept speed of 4 falls back to 1, not 2, once it is locked. The kept choice itself is not
    // changed.
    return isFaster && IsOpen(kept) ? kept : kNormal;
}

bool Choose(int speed) {
    if (!IsOpen(speed)) return false;
    Game::battlePlayMgr->SpeedRate = speed;
    Game::user->SetBattleSpeed(speed);
    return true;
}

bool Skip() {
    // Far above kVip, so LockOf applies the VIP rule to it.
    if (!IsOpen(BattlePlayMgr::kSkipSpeed)) return false;
    Game::battlePlayMgr->SpeedRate = BattlePlayMgr::kSkipSpeed;
    return true;
}

}  // namespace BattleSpeed
