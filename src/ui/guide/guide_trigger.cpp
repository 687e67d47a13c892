/*
 * Turns check points into guide steps. A trigger registers itself with the guide manager when it
 * is created; a later Check finds the lists for the check point and hands them to the trigger's
 * own checker. The home trigger can bypass that checker, while the click trigger registers nothing
 * and asks the manager whenever its button is pressed.
 */
#include "ui/guide/guide_trigger.h"

#include "engine/widgets/button.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/guide/guide_mgr.h"

REGISTER_COMPONENT(ClickTrigger);

void GuideTrigger::OnInit() {
    GuideMgr::Instance().AddGuideTrigger(triggerKey, this);
}

void GuideTrigger::Check(std::string_view strKey) {
    const auto found = dictGroups.find(strKey);
    if (found != dictGroups.end()) checkTrigger.CheckGuide(found->second);
}

std::string PageGuideTigger::CheckPointOf(std::string_view pageName, std::string_view moment) {
    return fmt::format("{}_{}", pageName, moment);
}

void HomeTrigger::Check(std::string_view strKey) {
    const auto found = dictGroups.find(strKey);
    const bool skipsChecks =
        Game::user->LoginCount() == 1 && strKey != GuideMgr::CheckPoint::StageChange;
    // An absent or empty list also goes to the base, so front() below has an entry to read.
    if (!skipsChecks || found == dictGroups.end() || found->second.empty()) {
        return GuideTrigger::Check(strKey);
    }
    GuideMgr::Instance().AddGuideStepByStepDatas(found->second.front().steps);
}

void ClickTrigger::Configure(LayoutAttributes& attributes) {
    attributes.Read("checkPoint", checkPoint);
}

/// The steps of all buttons are with the script's "ClickBtn" trigger, so this one has no key.
void ClickTrigger::OnInit() {
    if (auto* button = GetNode()->Get<Button>())
        button->onClick.Set(this, &ClickTrigger::OnClicked);
}

void ClickTrigger::OnClicked() {
    GuideMgr::Instance().CheckGuide(GuideMgr::TriggerKey::ClickBtn, checkPoint, true);
}
