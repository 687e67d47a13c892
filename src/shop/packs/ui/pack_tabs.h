#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "shop/packs/pack_func_type.h"

/// One tab of the pack shop: a button in its side bar, and the page that the button opens beside
/// the bar. Every offer brings its own tab, so the pack shop never names an offer.
///
/// To add a tab, register it once from the offer's own .cpp file:
///
///     REGISTER_PACK_TAB({.type = PackFuncType::PackPeriod, .order = 60, .page = "PackPeriodPage",
///                        .icon = "PackIcon/period", .text = "PackPeriodPage_title",
///                        .isShown = [] { return Game::packPeriodMgr->IsActive(); }});
///
/// The page is a `PackTabPage` (`pack_tab_page.h`) built on the `PackTabFrame` layout, so that it
/// fills the room beside the bar and its close button closes the whole shop.
///
/// To open the shop at a tab, from anywhere: `PackTabs::Open(PackFuncType::PackPeriod)`. An offer
/// that appears or runs out while the shop is open calls `PackTabs::Refresh()`; the shop also asks
/// every tab once a second.
struct PackTab {
    PackFuncType type = PackFuncType::None;
    /// Place in the bar, from the top. The tabs of the game use tens, so one can go between.
    int order = 0;
    std::string_view page;
    std::string_view icon;
    /// The key of the button's name.
    std::string_view text;
    /// Whether the offer has anything to show now. Without it the tab always shows.
    std::function<bool()> isShown;
    /// The seconds until the offer ends, shown on the button while positive.
    std::function<int64_t()> timeLeft;
    /// A layout laid over the button, such as a badge.
    std::string_view badge;
    /// Called just before the page opens, and just after.
    std::function<void()> before;
    std::function<void()> after;
    /// Called each time the shop opens, before it asks the tabs whether they show.
    std::function<void()> shopShown;

    bool IsShown() const { return !isShown || isShown(); }
};

class PackTabs {
public:
    static bool Register(PackTab tab);
    /// In the order of the bar.
    static const std::vector<PackTab>& All();
    /// Null for a type that has no tab of its own.
    static const PackTab* Find(PackFuncType type);

    /// Opens the pack shop over the whole screen at that tab; `None` leaves the shop its own
    /// choice.
    static void Open(PackFuncType type);
    /// Asks the tabs of an open shop again whether they show.
    static void Refresh();
};

#define REGISTER_PACK_TAB(...)                                                        \
    [[maybe_unused]] static const bool PACK_TAB_JOIN(isRegisteredPackTab, __LINE__) = \
        PackTabs::Register(PackTab __VA_ARGS__)
#define PACK_TAB_JOIN(a, b) PACK_TAB_JOIN_(a, b)
#define PACK_TAB_JOIN_(a, b) a##b
