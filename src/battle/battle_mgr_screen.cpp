#include "battle/battle_mgr.h"

// PENDING(BattlePage): the scene, the team edits, the playback and the result dialogs
void BattleMgr::ShowBattle() {
    isShowScene = true;
}
void BattleMgr::HideBattle() {
    isShowScene = false;
}
void BattleMgr::PlayBattle(float) {
    RestoreFinalHp();
}
void BattleMgr::ShowResult() {}
void BattleMgr::RetryBattle() {}

void BattleMgr::EndBattle(bool won) {
    HideBattle();
    if (const Result callback = result) callback(won);
}
