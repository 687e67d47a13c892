/*
 * Passes a tab page's close click on to the enclosing PackBottomPage.
 */
#include "shop/packs/ui/pack_tab_page.h"

#include "shop/packs/ui/pack_bottom_page.h"

void PackTabPage::OnCloseClicked() {
    UIPage::ClosePage<PackBottomPage>();
}
