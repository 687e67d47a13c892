/*
 * Counts recruitments from one bus event that carries a recruitment type and a number of cards.
 * The subtype decides whether a report adds its cards, adds them only for a matching type, or adds
 * one for the whole recruitment.
 */
#include "islands/task/kinds/recruit_task.h"

#include "config/localization.h"
#include "config/recruit_tables.h"
#include "islands/task/task_destination.h"
#include "islands/task/task_event.h"
#include "shell/tools.h"

void RecruitTask::ReadParams() {
    if (Kind() != RecruitTaskType::RecruitSpecific) return;
    const RecruitCfg* recruit = RecruitCfgMgr::Instance().GetDataByID(BranchData().Param("id"));
    // If the table has no such id, the type stays -1.
    if (recruit) recruitType = recruit->recruitType;
}

BigDouble RecruitTask::CalcTarget() const {
    if (Kind() == RecruitTaskType::RecruitSpecific) return BranchData().Param("amount");
    return BranchData().Number();
}

void RecruitTask::OnEvent() {
    ListenOnBus(TaskEvent::RecruitSpecific);
}

// Reports that come while the task is inactive are dropped whole, so they neither add progress nor
// announce completion.
void RecruitTask::EventStatutsChagne(const IEventParam* param) {
    if (isActive) Task::EventStatutsChagne(param);
}

void RecruitTask::AddProgress(const IEventParam* param) {
    // A null report or one of another shape fails the cast and changes nothing.
    const auto* recruitment = dynamic_cast<const EventParam2<BigDouble>*>(param);
    if (!recruitment) return;
    const BigDouble& type = recruitment->Value();
    const BigDouble& cards = recruitment->Value2();
    // A report of 10 cards of type 2 adds 1 for RecruitTimes and 10 for Recruit, but for
    // RecruitSpecific it adds 10 only if the task's type is 2.
    if (Kind() == RecruitTaskType::RecruitTimes) {
        dataVo->progress += 1;
    } else if (Kind() == RecruitTaskType::Recruit || type == recruitType) {
        dataVo->progress += cards;
    }
}

std::string RecruitTask::GetLongDesc() const {
    const std::string recruitName =
        recruitType < 0 ? "" : Localization::Get(fmt::format("RecruitType{}", recruitType));
    return Localization::Format(LongDescKey(), Tools::ToDisplayUnit(GetTarget()), recruitName);
}

void RecruitTask::GotoFinish() {
    TaskDestination::Shop();
}
