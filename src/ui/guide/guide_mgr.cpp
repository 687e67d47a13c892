/*
 * Carries check points to the triggers and lets queued steps out one at a time. CheckGuide looks
 * the key up in dictTrigger and has that trigger check the point; CheckExcuteGuide then takes the
 * front step, provided one waits and IsGuideing is false.
 */
#include "ui/guide/guide_mgr.h"

#include "islands/island_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/guide/guide_trigger.h"

GuideMgr& GuideMgr::Instance() {
    static GuideMgr instance;
    return instance;
}

bool GuideMgr::IsActive() {
    return Game::user->Stage() < GuideStageLimit;
}

bool GuideMgr::IsHeard() {
    return IsActive() || Game::IsEventStage();
}

void GuideMgr::AddGuideTrigger(const std::string& key, GuideTrigger* trigger) {
    if (IsActive()) dictTrigger.emplace(key, trigger);
}

void GuideMgr::CheckGuide(std::string_view triggerKey, std::string_view checkPoint,
                          bool isAutoExtute) {
    const auto found = dictTrigger.find(triggerKey);
    if (found != dictTrigger.end() && found->second) found->second->Check(checkPoint);
    // Reached without a matching trigger too, so steps left waiting after a page check, which
    // passes false, can start here.
    if (isAutoExtute) CheckExcuteGuide();
}

void GuideMgr::CheckPageShow(std::string_view pageName) {
    CheckGuide(pageName, PageGuideTigger::CheckPointOf(pageName, "Show"), false);
}

void GuideMgr::CheckPageHide(std::string_view pageName) {
    CheckGuide(pageName, PageGuideTigger::CheckPointOf(pageName, "Hide"), false);
}

void GuideMgr::FirstEnterGameGuide() {
    if (Game::user->LoginCount() == 1) CheckGuide(TriggerKey::Home, CheckPoint::StageChange, true);
}

void GuideMgr::AddGuideStepByStepDatas(const std::vector<GuideStepData>& steps) {
    for (const GuideStepData& step : steps) AddGuideStepByStepData(step);
}

GuideStep GuideMgr::GetNextGuideStep() {
    GuideStep step = std::move(guideSteps.front());
    guideSteps.pop_front();
    return step;
}

void GuideMgr::CheckExcuteGuide() {
    // The step has left the queue before it runs, so a check made while it runs cannot meet it
    // again.
    if (HasGuide() && !IsGuideing) GetNextGuideStep().ExcuteGuide();
}

bool GuideMgr::IsCanJumpTask() const {
    using C = ConstDefine;
    // The jump is refused only when stage and task count both match one pair; the same stage with
    // another count does not match it.
    const std::pair progress{Game::user->Stage(),
                             Game::islandMgr->taskManager->TaskCompletedCount()};
    return progress != std::pair{C::UnLockShop, C::UnLockShopTaskLimit} &&
           progress != std::pair{C::UnLockBattle, C::UnLockBattleTaskLimit};
}
