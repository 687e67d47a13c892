/*
 * Compares the player's stage with the required one, which itself already passes, and shows the
 * toast on refusal.
 */
#include "cards/ui/stage_gate.h"

#include "config/localization.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/tip_mgr.h"

bool PassStageGate(int unlockStage) {
    const bool isOpen = Game::user->Stage() >= unlockStage;
    if (!isOpen) TipMgr::Show(Localization::Format("common_unlockTip", unlockStage));
    return isOpen;
}
