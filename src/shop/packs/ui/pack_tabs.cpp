/*
 * Keeps the tabs in one sorted list that offers fill through Register, and leads calls for the
 * pack shop to the page that shows it. Open goes through the home page, while Refresh speaks to
 * the shop page directly.
 */
#include "shop/packs/ui/pack_tabs.h"

#include <algorithm>

#include "base/log.h"
#include "shop/packs/ui/pack_bottom_page.h"
#include "ui/home/home_bottom_page.h"

namespace {

std::vector<PackTab>& Registry() {
    static std::vector<PackTab> tabs;
    return tabs;
}

}  // namespace

bool PackTabs::Register(PackTab tab) {
    std::vector<PackTab>& tabs = Registry();
    if (Find(tab.type)) {
        Log::Error("The pack shop has a tab of type {} already", int(tab.type));
        return false;
    }
    // The search finds the first tab with a greater order, so equal orders keep their order of
    // registration: a new 20 among 10, 20, 30 lands just before 30.
    const auto place = std::ranges::upper_bound(tabs, tab.order, {}, &PackTab::order);
    tabs.insert(place, std::move(tab));
    return true;
}

const std::vector<PackTab>& PackTabs::All() {
    return Registry();
}

// The pointer leads into the list itself, so a later Register may leave it dangling; look the tab
// up again instead of storing it.
const PackTab* PackTabs::Find(PackFuncType type) {
    const auto tab = std::ranges::find(Registry(), type, &PackTab::type);
    return tab == Registry().end() ? nullptr : &*tab;
}

void PackTabs::Open(PackFuncType type) {
    if (auto* home = UIPage::GetPage<HomeBottomPage>()) home->OnGiftClicked(type);
}

void PackTabs::Refresh() {
    auto* shop = UIPage::FindPage<PackBottomPage>();
    if (shop && shop->isActived) shop->RefreshTabs();
}
