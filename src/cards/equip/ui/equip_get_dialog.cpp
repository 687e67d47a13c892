/*
 * Sends the player to the captain room or the bag: `LeaveFor` closes this page, the card's details
 * and the card list, and only then selects the place on the home page's bottom bar.
 */
#include "cards/ui/card_detail_dialog.h"
#include "cards/ui/cards_list_page.h"
#include "ui/coming_soon.h"
#include "ui/home/home_bottom_page.h"

/// Points the way to where equipment experience is earned.
class EquipGetDialog : public UIPage {
    // The way to trading shows only if `HasPage` finds that page.
    void Refresh() override { tradeWay->SetActive(HasPage("TradeDialog")); }
    HANDLER(OnGoto1);
    HANDLER(OnGoto2);

    void LeaveFor(HomeFuncType place) {
        Close();
        ClosePage<CardDetailDialog>();
        ClosePage<CardsListPage>();
        GetPage<HomeBottomPage>()->OnChangeSelect(place);
    }

    Bound<Node> tradeWay{this, "tradeWay"};
};
REGISTER_COMPONENT(EquipGetDialog);

void EquipGetDialog::OnGoto1() {
    LeaveFor(HomeFuncType::CaptainRoom);
}
void EquipGetDialog::OnGoto2() {
    LeaveFor(HomeFuncType::Bag);
}
