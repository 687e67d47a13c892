#pragma once

#include <deque>

#include "shell/model_base.h"
#include "ui/guide/guide_step.h"

class GuideTrigger;

/// Leads a newcomer through the first islands. The game reports its moments as check points, the
/// triggers answer by queueing steps of content/guide/tutorial.xml, and the steps run one by one.
class GuideMgr : public ModelBase {
public:
    /// An arrow step is an event too, under the key that the script and the layouts give it.
    struct Event {
        /// The card or building that was tapped.
        static constexpr EventKey HideGuideArrow = "HideGuideArrow";
        static constexpr EventKey ShowGuideDialogShow = "ShowGuideDialogShow";
        static constexpr EventKey HideGuideDialogShow = "HideGuideDialogShow";
        /// GuideStepData: a line with a cue is being spoken.
        static constexpr EventKey GuidePostEventMsg = "GuidePostEventMsg";
        /// GuideStepData: the line that the player has left.
        static constexpr EventKey GuideClickedNextStep = "GuideClickedNextStep";
        static constexpr EventKey GuideClickBattle = "GuideClickBattle";
        static constexpr EventKey GuideCollectCoin = "GuideCollectCoin";
    };
    /// Pages are triggers too, under their own names.
    struct TriggerKey {
        static constexpr std::string_view Home = "HomeBottomPage";
        static constexpr std::string_view Task = "Task";
        static constexpr std::string_view ClickBtn = "ClickBtn";
    };
    struct CheckPoint {
        static constexpr std::string_view TaskFinished = "TaskFinished";
        static constexpr std::string_view TaskCollectReward = "TaskCollectReward";
        static constexpr std::string_view StageChange = "StageChange";
        static constexpr std::string_view BattleFail = "BattleFail";
    };

    static constexpr int GuideStageLimit = 20;
    static constexpr int GuideBattleFailStageLimit = 8;
    /// After a defeat, the next advice to level a captain is given whatever her level.
    static inline bool GuideBattleFailTag = false;

    static GuideMgr& Instance();

    /// The first trigger of a key stays for the whole run.
    void AddGuideTrigger(const std::string& key, GuideTrigger* trigger);

    void CheckGuide(std::string_view triggerKey, std::string_view checkPoint, bool isAutoExtute);
    void CheckPageShow(std::string_view pageName);
    void CheckPageHide(std::string_view pageName);
    void FirstEnterGameGuide();

    void AddGuideStep(GuideStep step) { guideSteps.push_back(std::move(step)); }
    void AddGuideStepByStepData(const GuideStepData& step) { AddGuideStep(GuideStep(step)); }
    void AddGuideStepByStepDatas(const std::vector<GuideStepData>& steps);
    bool HasGuide() const { return !guideSteps.empty(); }
    /// Takes it off the queue, which must not be empty.
    GuideStep GetNextGuideStep();
    /// Runs one step, unless someone is speaking.
    void CheckExcuteGuide();

    /// Emits only while the player is on an island that has a guide: an early one, or an event's.
    template <class Payload>
    void EmitEvent(EventKey key, const Payload& payload) {
        if (IsHeard()) Emit(key, payload);
    }
    void ShowGuideDialogShow() { Emit(Event::ShowGuideDialogShow); }
    void HideGuideDialogShow() { Emit(Event::HideGuideDialogShow); }
    void GuideClickedNextStep(const GuideStepData& step) {
        Emit(Event::GuideClickedNextStep, step);
    }

    /// The first ways to the shop and to battle are walked behind the arrow, so as to be learnt.
    bool IsCanJumpTask() const;

    /// The dialog is open.
    bool IsGuideing = false;

private:
    static bool IsActive();
    static bool IsHeard();

    std::deque<GuideStep> guideSteps;
    std::map<std::string, Handle<GuideTrigger>, std::less<>> dictTrigger;
};
