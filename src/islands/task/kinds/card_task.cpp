/*
 * Tracks card goals in two ways. UpgradeCardLevel and UpgradeCardStar add up the amounts that
 * events report, in AddProgress; the other kinds recount the owned cards in Check. The base
 * handler calls both methods on every event, so each kind must act in just one of them.
 */
#include "islands/task/kinds/card_task.h"

#include "cards/cards_mgr.h"
#include "config/localization.h"
#include "islands/task/task_destination.h"
#include "islands/task/task_event.h"
#include "shell/game.h"

using enum CardTask::CardTaskType;

// This also decides where the target comes from: kinds with a limit read it from "amount", the
// others from the step's plain number.
const char* CardTask::LimitName() const {
    switch (Kind()) {
        case UpgradeMultiCard: return "lv";
        case OwnedMultiQualityCard: return "quality";
        case OwnedMultiStarCard: return "star";
        default: return nullptr;
    }
}

void CardTask::ReadParams() {
    if (LimitName()) limit = BranchData().Param(LimitName());
}

BigDouble CardTask::CalcTarget() const {
    return LimitName() ? BigDouble(BranchData().Param("amount")) : BranchData().Number();
}

void CardTask::OnEvent() {
    switch (Kind()) {
        case OwnedMultiQualityCard:
            // Syncing at once counts the cards already owned, without waiting for the next change.
            return ListenAndSync(*Game::cardsMgr(), CardsMgr::Event::OwnedCardChanged);
        case UpgradeCardStar:
        case OwnedMultiStarCard: return ListenOnBus(TaskEvent::StarChange);
        default: return ListenOnBus(TaskEvent::LevelChange);
    }
}

void CardTask::AddProgress(const IEventParam* param) {
    if (Kind() == UpgradeCardLevel || Kind() == UpgradeCardStar)
        dataVo->progress += AmountOf(param);
}

void CardTask::Check() {
    // Without this return the recount would overwrite the sum that AddProgress has just extended.
    if (Kind() == UpgradeCardLevel || Kind() == UpgradeCardStar) return;
    // Gives 1 or 0 for the counting kinds and the card's level for the total. With limit 3, cards
    // of levels 2, 3 and 5 make 2 for UpgradeMultiCard, but 10 for UpgradeMultiCardTotalLevel.
    // Quality and star must equal the limit, while level may exceed it.
    const auto worth = [&](const Card& card) -> int {
        switch (Kind()) {
            case UpgradeMultiCard: return card.GetLevel() >= limit;
            case OwnedMultiQualityCard: return static_cast<int>(card.GetQulity()) == limit;
            case OwnedMultiStarCard: return card.GetStar() == limit;
            default: return card.GetLevel();
        }
    };
    int total = 0;
    for (const auto& card : Game::cardsMgr()->OwnedCards()) total += worth(*card);
    dataVo->progress = total;
}

std::string CardTask::GetLongDesc() const {
    if (Kind() != OwnedMultiQualityCard)
        return Localization::Format(LongDescKey(), GetTarget(), limit);
    return Localization::Format(LongDescKey(), GetTarget(),
                                Localization::Get(fmt::format("cardQuality{}", limit)));
}

std::string CardTask::GetShortDesc() const {
    return Localization::Format(ShortDescKey(), limit);
}

void CardTask::GotoFinish() {
    TaskDestination::Cards();
}
