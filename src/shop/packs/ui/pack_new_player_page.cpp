/*
 * Shows the new-player packs as cells in a tab of the pack shop. The page first lets
 * Game::packNewPlayerMgr reset its packs, then shows the group, which fills one cell per pack. The
 * page and the group each hold their own subscriptions: the group draws its cells again after a
 * purchase, and the page refreshes the tabs when the manager says the entry is to hide. Both drop
 * them in Hide(), so showing and hiding must come in pairs.
 */
#include "shop/packs/ui/pack_new_player_page.h"

#include "base/numbers.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shop/offers/ui/coming_soon_prompt.h"
#include "shop/packs/ui/pack_tabs.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/bindings/property_sync.h"
#include "ui/ui.h"

REGISTER_COMPONENT(PackNewPlayerItem);
REGISTER_COMPONENT(PackNewPlayerItemGroup);
REGISTER_COMPONENT(PackNewPlayerPage);
REGISTER_PACK_TAB({.type = PackFuncType::PackNewPlayer,
                   .order = 20,
                   .page = "PackNewPlayerPage",
                   .icon = "PackIcon/pack_chest",
                   .text = "PackNewPlayerPage_tab",
                   .isShown = [] { return Game::packNewPlayerMgr->HasDatas(); }});

namespace {

/// The cells' backgrounds take turns by place.
constexpr int kLooks = 4;

}  // namespace

// Fills a cell and stores the pack in it. GetData() dereferences that stored pack, so it may be
// called only after this.
void PackNewPlayerItem::Init(const PackNewPlayerData& shown, int index) {
    data = shown;
    GetNode()->SetActive(true);
    textPrice->SetText(IAPMgr::UsdText(shown.GetPrice()));
    // The figure is what the goods are worth against the price, in percent.
    textValue->SetText(Localization::Format("common_package_value",
                                            fmt::format("{}%", GeneralText(shown.GetValue()))));
    const bool isCanBuy = shown.IsCanBuy();
    objBuy->SetActive(isCanBuy);
    objBuyGray->SetActive(!isCanBuy);
    imgIcon->SetSprite(shown.GetIcon());
    // Looks follow the cell's place and count from 1: index 5 gives 5 % 4 + 1 = 2.
    imgBgProp->SetValue(index % kLooks + 1);
    specialTag->SetActive(shown.IsSpecialTag());
    textName->SetText(shown.GetName());
}

void PackNewPlayerItem::OnInfoClicked() {
    if (!data) return;
    if (data->IsCanBuy()) {
        UIPage::ShowPage("PackNewPlayerBuyDialog", *data);
    } else {
        TipMgr::Show(Localization::Get("PackNewPlayerBuyDialog_purchased_prompt"));
    }
}

// Opening reads the filtered packs, while OnBuyPackSuccess() reads the full list. The difference
// is what lets a pack just bought stay in view.
void PackNewPlayerItemGroup::Show() {
    GetNode()->SetActive(true);
    Refresh(Game::packNewPlayerMgr->GetFilterDatas());
    events.On(*Game::packNewPlayerMgr, PackNewPlayerMgr::Event::BuyPackSuccess, this,
              &PackNewPlayerItemGroup::OnBuyPackSuccess);
}

void PackNewPlayerItemGroup::Hide() {
    GetNode()->SetActive(false);
    events.Clear();
}

void PackNewPlayerItemGroup::OnBuyPackSuccess() {
    Refresh(Game::packNewPlayerMgr->GetDatas());
}

void PackNewPlayerItemGroup::Refresh(const std::vector<PackNewPlayerData>& datas) {
    Layout::Fill<PackNewPlayerItem>(
        *GetNode(), datas, [](PackNewPlayerItem& cell, const PackNewPlayerData& pack, int index) {
            cell.Init(pack, index);
        });
    // The show event is logged on each fill that has packs, including the one after a purchase.
    if (!datas.empty()) EventAnalyticsMgr::LogEvent("pack_page_show", "pack_type", "NewPlayer");
}

void PackNewPlayerPage::Refresh() {
    // The reset must come before Show(), which reads the packs from the same manager.
    Game::packNewPlayerMgr->CheckResetPackDatas();
    packNewPlayerItemGroup->Show();
    comingSoonPrompt->Show(Game::packNewPlayerMgr->GetComingSoonInfo());
    // With the last pack bought, the shop moves to another tab.
    events.On(*Game::packNewPlayerMgr, PackNewPlayerMgr::Event::PackEntryHide, this,
              &PackNewPlayerPage::OnPackEntryHide);
}

void PackNewPlayerPage::OnPackEntryHide() {
    PackTabs::Refresh();
}

void PackNewPlayerPage::Hide() {
    // The page stops listening before the group is taken down, so an entry-hide event can't
    // refresh the tabs from a page that is closing.
    events.Clear();
    packNewPlayerItemGroup->Hide();
    UIPage::Hide();
}
