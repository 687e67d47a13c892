#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"

NAMED_ENUM(GuideShowType, None, Dialog, Arrow, FlowLight, ArrowFlowLight, Breath, Arrow_Breath);
/// The check that decides whether a step is due.
NAMED_ENUM(StepType, None, FirstLogin, TaskFinished, TaskFinished_Buiding, RecruitTicket,
           CardUpgrade, RumBattle, BattleFail, TaskFinished_Reward, Stage, PageFirstShow);
enum class RoleId { None, Role1, Role2, Role3, Role4 };

/// One step of the guide: a spoken line if it has a `descKey`, and otherwise an arrow.
struct GuideStepData {
    /// A number that the script leaves out is 0.
    int Data(size_t index) const { return index < datas.size() ? datas[index] : 0; }

    std::string note;
    StepType stepType = StepType::None;
    /// What the check compares, and what tells the arrow's target from its siblings.
    std::vector<int> datas;
    /// False for a line that a player hears once in their life.
    bool isCanRepeatShow = true;
    /// On the first step of a group: it is queued once in a run.
    bool isShowOnce = true;

    std::string descKey;
    RoleId roleId = RoleId::Role1;
    bool isLeft = false;
    bool isStory = false;
    std::string openPage;
    std::string closePage;

    /// The key of an arrow, or a cue that goes with a line.
    std::string eventMsg;
    GuideShowType showType = GuideShowType::Arrow;
};

/// Steps that run together if the first is due, or else alternatives of which one runs.
struct GuideStepCfg {
    bool isGroup = false;
    std::vector<GuideStepData> steps;
};

/// A step that waits for its turn.
class GuideStep {
public:
    explicit GuideStep(GuideStepData stepData) : stepData(std::move(stepData)) {}

    void ExcuteGuide() const;
    bool IsDialogGuide() const { return !stepData.descKey.empty(); }
    const GuideStepData& GetGuideStepData() const { return stepData; }

private:
    GuideStepData stepData;
};
