/*
 * Plays an event's tutorial through the game's shared guide and remembers on the user which parts
 * were played. On entry the scripted variant loads its parts by event type, then the base
 * subscribes to the guide. Page checks look a part up by name and queue it if its mark is unset.
 */
#include "events/event_guide_mgr.h"

#include "events/event_base.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/guide/guide_mgr.h"
#include "ui/guide/guide_script.h"

void EventGuideMgr::LoadGuideCfgs(EventBase&) {
    // Runs on each entry, so old subscriptions go first; otherwise a step could be handled twice.
    guideEvents.Clear();
    GuideMgr& guide = GuideMgr::Instance();
    guideEvents.On(guide, GuideMgr::Event::GuidePostEventMsg, this,
                   &EventGuideMgr::EventGuidePostEventMsg);
    guideEvents.On(guide, GuideMgr::Event::GuideClickedNextStep, this,
                   &EventGuideMgr::EventGuideClickedNextStep);
}

void EventGuideMgr::Clear() {
    guideStepDict.clear();
    guideEvents.Clear();
}

bool EventGuideMgr::CheckGuide(const GuideStepCfg& cfg) {
    if (cfg.steps.empty()) return false;
    // The first step's key marks the whole part.
    const std::string& mark = cfg.steps.front().descKey;
    if (Game::user->GetRecordAccum(mark) != 0) return false;
    GuideMgr& guide = GuideMgr::Instance();
    guide.AddGuideStepByStepDatas(cfg.steps);
    guide.CheckExcuteGuide();
    Game::user->AddRecordAccum(mark, 1);
    return true;
}

void ScriptedEventGuideMgr::LoadGuideCfgs(EventBase& event) {
    guideStepDict = GuideScript::LoadParts("Guide/Events/" + event.GetEventType() + ".xml");
    EventGuideMgr::LoadGuideCfgs(event);
}

bool ScriptedEventGuideMgr::CheckPart(const std::string& name) {
    const auto part = guideStepDict.find(name);
    return part != guideStepDict.end() && CheckGuide(part->second);
}

bool ScriptedEventGuideMgr::IsGuideFinished() const {
    // The mark is set when a part starts, so this turns true once the second home part has begun.
    // A script without that part counts as finished.
    const auto part = guideStepDict.find(script.home2);
    if (part == guideStepDict.end() || part->second.steps.empty()) return true;
    return Game::user->GetRecordAccum(part->second.steps.front().descKey) == 1;
}
