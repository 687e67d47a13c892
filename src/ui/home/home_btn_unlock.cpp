/*
 * Decides whether a home function is open and keeps its button in step. FuncGate holds a stage and
 * a task count and compares them with the player's progress; the button asks it again on enabling
 * and after stage or task events. HomeBottomPage asks the same gate on a tap, so look and
 * behaviour agree.
 */
#include "ui/home/home_btn_unlock.h"

#include "config/localization.h"
#include "islands/island_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"

REGISTER_COMPONENT(HomeBtnUnlock);

FuncGate FuncGate::Of(FuncType funcType) {
    using C = ConstDefine;
    switch (funcType) {
        case FuncType::Shop: return {C::UnLockShop, C::UnLockShopTaskLimit};
        case FuncType::Card: return {C::UnLockCard, C::UnLockCardTaskLimit};
        case FuncType::CaptainRoom: return {C::UnLockCaptainRoom, C::UnLockCaptainRoomTaskLimit};
        case FuncType::Battle: return {C::UnLockBattle, C::UnLockBattleTaskLimit};
        case FuncType::Friends: return {C::UnlockFriends, 0};
        default: return {};
    }
}

bool FuncGate::IsOpen() const {
    const int reached = Game::user->Stage();
    // Tasks count only on the gate's own stage. With stage 3 and 5 tasks, a player on stage 3
    // needs the fifth task, while one on stage 4 passes with none done.
    return reached > stage ||
           (reached == stage && Game::islandMgr->taskManager->TaskCompletedCount() >= taskNum);
}

std::string FuncGate::GetUnlockDesc() const {
    return taskNum < 1 ? Localization::Format("HomeBottomPage_prompt2", stage)
                       : Localization::Format("HomeBottomPage_prompt1", stage, taskNum);
}

void HomeBtnUnlock::Configure(LayoutAttributes& attributes) {
    const auto named = ParseEnum<FuncType>(attributes.Get<std::string>("funcType", {}));
    // An unknown name leaves the default, Game, which has no gate.
    if (!named) return attributes.Report("funcType", "no such function");
    funcType = *named;
}

void HomeBtnUnlock::OnCreate() {
    Game::user->On(User::Event::StageChange, this, &HomeBtnUnlock::EventCheckFuncOpen);
    for (EventKey event : {TaskMgr::Event::NextTask, TaskMgr::Event::TaskCompletedCountChange,
                           TaskMgr::Event::TaskDataChanged}) {
        Game::islandMgr->taskManager->On(event, this, &HomeBtnUnlock::EventCheckFuncOpen);
    }
}

void HomeBtnUnlock::EventCheckFuncOpen() {
    const FuncGate gate = FuncGate::Of(funcType);
    const bool isOpen = gate.IsOpen();
    // A player already past the gate's stage gets no record here.
    if (isOpen && Game::user->Stage() == gate.stage)
        Game::user->RecordStatus(EnumName(funcType), 1);
    content->SetActive(isOpen);
    objLock->SetActive(!isOpen);
    funcIcon->SetGrey(!isOpen);
}
