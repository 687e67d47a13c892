#include "base/clock.h"
#include "config/shop_tables.h"
#include "engine/widgets/button.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/test_store.h"
#include "shop/daily/shop_daily_diamond_mgr.h"
#include "shop/purchase/iap_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "shop/voucher/pack_diamond_mgr.h"
#include "shop/voucher/pack_diamond_voucher_vo.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

namespace {

class Purchase : public GameTest {
protected:
    void BootWithoutDiamonds(UserVo record = {}) {
        record.stage = 6;
        record.diamond = 0;
        Boot(record);
    }
    static Button& ButtonOn(const char* page, const char* name) {
        return *UIPage::FindPage(page)->GetNode()->Find(name)->Get<Button>();
    }
    static void Buy(const char* page, const char* button, std::any data = {}) {
        UIPage::ShowPage(page, std::move(data));
        ButtonOn(page, button).onClick.Emit();
        ButtonOn("TestStorePage", "storeConfirmBtn").onClick.Emit();
    }
    static UserVo SavedRecord() {
        return UserVo::FromText(Platform::SecureStore().GetString(Game::user->GetId())).value();
    }
};

TEST_F(Purchase, IsOnDiskWithItsGoodsBeforeAnotherFrame) {
    BootWithoutDiamonds();
    Buy("BuyDiamondPropDialog", "pack1");
    EXPECT_EQ(SavedRecord().diamond, 60);

    Buy("BuyVipCardDialog", "svipGroup/buyBtn", VipType::SVip);
    EXPECT_EQ(SavedRecord().sVip.vipEndTime, Clock::NowSeconds() + 30 * Clock::kDay);
    Buy("BuyVipCardDialog", "vipGroup/buyBtn");

    const UserVo saved = SavedRecord();
    EXPECT_EQ(saved.purchaseTimes, 3);
    EXPECT_EQ(saved.purchaseCountNoSub, 1);
    EXPECT_FLOAT_EQ(saved.totalPurchaseAmmount, 2.99f + 29.99f);

    const std::string analytics = ReadFile(Platform::DataFolder() / "analytics.jsonl").value();
    EXPECT_NE(analytics.find("order_success_subscribe"), std::string::npos);
    EXPECT_EQ(analytics.find("purchase_token"), std::string::npos);
}

TEST_F(Purchase, OfASharedProductPaysOnlyThroughTheControlThatBeganIt) {
    BootWithoutDiamonds();
    UIPage::ShowPage("BuyDiamondPropDialog");
    const char* daily = "buyDailyDiamondItem1/buyBtn";
    Buy("BuyDailyDiamondPropDialog", daily);
    EXPECT_EQ(Game::user->AdCounter(), 300);
    EXPECT_FALSE(ButtonOn("BuyDailyDiamondPropDialog", daily).IsInteractable());

    Away(Clock::kDay);
    Play(1.1);
    EXPECT_TRUE(ButtonOn("BuyDailyDiamondPropDialog", daily).IsInteractable());
}

TEST_F(Purchase, ShowsTheStoresOwnPriceAndTheOffersDollarsForWhatTheStoreDoesNotSell) {
    Boot();
    // The store's price wins over what the page was told, since it is what the player pays.
    EXPECT_EQ(IAPMgr::PriceText(IAPMgr::Diamond1, 1.5f), "$2.99");
    EXPECT_EQ(IAPMgr::PriceText("not_in_the_store", 4.99f), "$4.99");
}

TEST(PriceForms, PrintTableDollarsInTheirShortestForm) {
    // Table prices are floats, whose widened digits must not show.
    EXPECT_EQ(IAPMgr::DollarText(4.99f), "$4.99");
    EXPECT_EQ(IAPMgr::DollarText(19.99f), "$19.99");
    EXPECT_EQ(IAPMgr::DollarText(0), "$0");
    EXPECT_EQ(IAPMgr::UsdText(0.99f), "USD 0.99");
    EXPECT_EQ(IAPMgr::UsdText(149.99f), "USD 149.99");
}

TEST_F(Purchase, ASecondBuyerIsRefusedWhileTheSheetIsUp) {
    Boot();
    std::vector<int> paid;
    for (int buyer : {1, 2}) {
        IAPMgr::Purchase(IAPMgr::Diamond1, 2.99f, [&paid, buyer](bool) { paid.push_back(buyer); });
    }
    ButtonOn("TestStorePage", "storeConfirmBtn").onClick.Emit();
    EXPECT_EQ(paid, std::vector{1});
}

TEST_F(Purchase, AStoreThatTakesItsTimeChargesOnceAndRefusesAnotherBuyerMeanwhile) {
    options.storeAnswerSeconds = 1.5;
    Boot();
    std::vector<int> paid;
    IAPMgr::Purchase(IAPMgr::Diamond1, 2.99f, [&paid](bool) { paid.push_back(1); });
    ButtonOn("TestStorePage", "storeConfirmBtn").onClick.Emit();
    IAPMgr::Purchase(IAPMgr::Diamond1, 2.99f, [&paid](bool) { paid.push_back(2); });
    Play(1.3);
    EXPECT_TRUE(paid.empty()) << "charged before the store answered";
    Play(0.4);
    EXPECT_EQ(paid, std::vector{1});
    EXPECT_EQ(Game::user->PurchaseTimes(), 1);
}

TEST_F(Purchase, AVoucherThatTheTablesLackIsKeptUntilItsRowReturns) {
    UserVo record;
    record.packDiamondVoucherVo = {.id = "withdrawn",
                                   .voucherEndTime = kStartTime + Clock::kDay,
                                   .endTime = kStartTime + Clock::kDay,
                                   .isClaimVouchered = true};
    EarlierRun([&] {
        BootWithoutDiamonds(record);
        EXPECT_EQ(Game::packDiamondMgr->GetVoucherValue(), 1) << "it rests without its row";
        Game::user->Save();
    });

    FillTablesEarly();
    PackDiamondVoucherCfg returned = PackDiamondVoucherCfgMgr::Instance().Dict().front();
    returned.id = "withdrawn";
    PackDiamondVoucherCfgMgr::Instance().Add(returned);
    Boot();
    EXPECT_EQ(Game::user->PackDiamondVoucherVo().id, "withdrawn");
    EXPECT_TRUE(Game::packDiamondMgr->IsClaimVouchered());
    EXPECT_TRUE(Game::packDiamondMgr->HasVoucher());
}

TEST_F(Purchase, AVoucherRaisesThePackOnceClaimedAndUntilItEnds) {
    UserVo record;
    record.packDiamondVoucherVo.id = "gone";
    record.packDiamondVoucherVo.endTime = kStartTime - 1;
    BootWithoutDiamonds(record);
    PackDiamondMgr& voucher = *Game::packDiamondMgr;
    EXPECT_NE(Game::user->PackDiamondVoucherVo().id, "gone");
    ASSERT_TRUE(PlayUntil([&] {
        Clock::Advance(Clock::kHour);
        return voucher.IsCanShowVoucherEntry();
    }));

    Buy("BuyDiamondPropDialog", "pack2");
    EXPECT_EQ(Game::user->AdCounter(), 100);
    voucher.ClaimVoucher();
    Buy("BuyDiamondPropDialog", "pack2");
    EXPECT_GT(voucher.GetVoucherValue(), 1);
    EXPECT_EQ(Game::user->AdCounter(), 200 + voucher.GetVoucherValue());

    // One that is let go is not replaced within its window.
    voucher.DiscardVoucher();
    EXPECT_FALSE(voucher.IsCanShowVoucherEntry());
    EXPECT_EQ(voucher.GetRewardDouble(), 1);
}

}  // namespace
