#include "base/clock.h"
#include "engine/layout/layout_box.h"
#include "islands/task/task_destination.h"
#include "shop/packs/ui/pack_bottom_page.h"
#include "shop/vip/ui/vip_page.h"
#include "shop/voucher/ui/pack_diamond_pages.h"
#include "support/game_test.h"

namespace {

using PackShop = GameTest;

PackBottomPage& OpenShop(PackFuncType type) {
    PackTabs::Open(type);
    return *UIPage::FindPage<PackBottomPage>();
}

TEST_F(PackShop, OpensOnTheTabAskedForAndClosesWithIt) {
    UserVo record;
    record.stage = 6;
    Boot(record);
    PackBottomPage& shop = OpenShop(PackFuncType::FirstPurchase);
    EXPECT_TRUE(shop.isActived);
    EXPECT_EQ(shop.Selected(), PackFuncType::Vip) << "a purchase reward has no tab of its own";
    EXPECT_TRUE(UIPage::IsOpen("VipPage"));

    shop.OnChangeSelect(PackFuncType::None);
    EXPECT_EQ(shop.Selected(), PackFuncType::Vip);

    UIPage::ClosePage<PackBottomPage>();
    EXPECT_FALSE(UIPage::IsOpen("VipPage"));
    EXPECT_EQ(shop.Selected(), PackFuncType::None);
}

TEST_F(PackShop, FallsBackToTheFirstTabShownOrTheVipCards) {
    // On the first island, between the windows of the timed offers, nothing is on offer.
    Clock::UseVirtual(kStartTime + 11 * Clock::kDay);
    Boot();
    PackBottomPage& shop = OpenShop(PackFuncType::None);
    EXPECT_EQ(shop.GetFirstShowEntryFuncType(), PackFuncType::Vip);
    EXPECT_EQ(shop.Selected(), PackFuncType::Vip);
    EXPECT_FALSE(PackTabs::Find(PackFuncType::Vip)->IsShown()) << "the cards open on island 6";

    TaskDestination::Packs();  // a task to buy something leads to the diamonds, shown or not
    EXPECT_EQ(shop.Selected(), PackFuncType::PackDiamond);
    EXPECT_TRUE(UIPage::IsOpen("PackDiamondPage"));
}

// The event shop shows the diamond page beside its own, narrower bar; the pack shop gets it back
// as it was.
TEST_F(PackShop, LendsTheDiamondPageToTheEventShop) {
    UserVo record;
    record.stage = 6;
    Boot(record);
    auto* page = UIPage::ShowPage("PackDiamondPage");
    LayoutBox& body = *page->GetNode()->Find("tabBody")->Get<LayoutBox>();
    const float beside = body.margin.left;
    page->GetNode()->Get<PackDiamondPage>()->ShowFromEventShop();
    EXPECT_LT(body.margin.left, beside);
    UIPage::ClosePage(page);
    PackTabs::Open(PackFuncType::PackDiamond);
    EXPECT_EQ(body.margin.left, beside);
}

}  // namespace
