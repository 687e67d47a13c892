#include "islands/task/task_destination.h"

#include "ui/ui.h"

void TaskDestination::Shop() {
    // PENDING(HomeBottomPage): OnChangeSelect(HomeFuncType::Shop)
}

void TaskDestination::Cards(const std::string& /*guideType*/) {
    // PENDING(HomeBottomPage): OnChangeSelect(HomeFuncType::Card)
    // PENDING(CardsListPage): ShowGuideArrow(guideType) unless it is empty
}

void TaskDestination::Battles(const std::string& /*guideType*/) {
    // PENDING(HomeBottomPage): OnChangeSelect(HomeFuncType::Battle)
    // PENDING(BattleListPage): ShowGuideArrow(guideType)
}

void TaskDestination::CaptainRoom(const std::string& /*guideType*/) {
    // PENDING(HomeBottomPage): OnChangeSelect(HomeFuncType::CaptainRoom)
    // PENDING(CaptainRoomPage): ShowGuideArrow(guideType)
}

void TaskDestination::Bag(const std::string& /*guideType*/) {
    // PENDING(HomeBottomPage): OnChangeSelect(HomeFuncType::Bag)
    // PENDING(BagDialog): ShowGuideArrow(guideType)
}

void TaskDestination::Packs() {
    // The pack shop has not opened yet.
    TipMgr::Show(Localization::Get("common_comingSoon"));
}

void TaskDestination::Doubling() {
    UIPage::ShowPage("MidasDialog");
}
