/*
 * Takes the player to a place by selecting a function on the home bottom page and then, where a
 * guide type is given, pointing an arrow at an entry of the page behind it. The selection has to
 * come first, because the arrow is shown only on a page that exists and is active.
 */
#include "islands/task/task_destination.h"

#include "battle/ladder/ui/battle_list_page.h"
#include "cards/ui/cards_list_page.h"
#include "rewards/bag/ui/bag_dialog.h"
#include "shell/game.h"
#include "shop/packs/pack_new_player_mgr.h"
#include "ui/captain_room/captain_room_page.h"
#include "ui/home/home_bottom_page.h"
#include "ui/ui.h"

namespace {

void Select(HomeFuncType function) {
    UIPage::GetPage<HomeBottomPage>()->OnChangeSelect(function);
}

/// A function that is still locked has said so, and has no page to point in.
template <class Page>
void PointIn(const std::string& guideType) {
    // A null or inactive page ends the trip quietly, and so does an empty guide type, which is
    // what `Cards()` passes by default.
    Page* page = UIPage::FindPage<Page>();
    if (page && page->isActived && !guideType.empty()) page->ShowGuideArrow(guideType);
}

}  // namespace

void TaskDestination::Shop() {
    Select(HomeFuncType::Shop);
}

void TaskDestination::Cards(const std::string& guideType) {
    Select(HomeFuncType::Card);
    PointIn<CardsListPage>(guideType);
}

void TaskDestination::Battles(const std::string& guideType) {
    Select(HomeFuncType::Battle);
    PointIn<BattleListPage>(guideType);
}

void TaskDestination::CaptainRoom(const std::string& guideType) {
    Select(HomeFuncType::CaptainRoom);
    PointIn<CaptainRoomPage>(guideType);
}

void TaskDestination::Bag(const std::string& guideType) {
    Select(HomeFuncType::Bag);
    PointIn<BagDialog>(guideType);
}

void TaskDestination::Packs() {
    // The diamond packs are the fallback for when the new player packs have no data.
    UIPage::GetPage<HomeBottomPage>()->OnGiftClicked(Game::packNewPlayerMgr->HasDatas()
                                                         ? PackFuncType::PackNewPlayer
                                                         : PackFuncType::PackDiamond);
}

void TaskDestination::Doubling() {
    UIPage::ShowPage("MidasDialog");
}
