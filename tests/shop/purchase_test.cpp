/*
 * Drives purchases from a page's buy button through the test store's confirm button to the goods,
 * the saved record and the analytics log. By default the store answers at once, so results can be
 * read straight after the press; tests that set storeAnswerSeconds must play time forward before
 * anything is paid. That delay is what lets them close pages or send a second buyer between the
 * charge and its answer. The voucher tests at the end carry a saved offer across runs and through
 * its claim.
 */
#include "base/clock.h"
#include "cards/card_vo.h"
#include "config/shop_tables.h"
#include "engine/widgets/button.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/dungeon/dungeon_mgr.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "platform/test_store.h"
#include "shop/daily/shop_daily_diamond_mgr.h"
#include "shop/packs/pack_diy_mgr.h"
#include "shop/packs/pack_grow_up_mgr.h"
#include "shop/packs/pack_new_player_mgr.h"
#include "shop/packs/pack_vo.h"
#include "shop/packs/ui/pack_tabs.h"
#include "shop/purchase/iap_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "shop/voucher/pack_diamond_mgr.h"
#include "shop/voucher/pack_diamond_voucher_vo.h"
#include "support/game_test.h"
#include "ui/ui_page.h"

namespace {

class Purchase : public GameTest {
protected:
    // Overrides the stage and diamonds of any record passed in, so a balance read after a purchase
    // holds nothing but what was paid out.
    void BootWithoutDiamonds(UserVo record = {}) {
        record.stage = 6;
        record.diamond = 0;
        Boot(record);
    }
    // The name may be a path such as svipGroup/buyBtn. The page and the node must both exist, as
    // nothing is checked on the way.
    static Button& ButtonOn(const char* page, const char* name) {
        return *UIPage::FindPage(page)->GetNode()->Find(name)->Get<Button>();
    }
    // Shows the page, presses its button and confirms in the store, all without playing a frame.
    // With a delayed store the goods would not yet be there on return.
    static void Buy(const char* page, const char* button, std::any data = {}) {
        UIPage::ShowPage(page, std::move(data));
        ButtonOn(page, button).onClick.Emit();
        ButtonOn("TestStorePage", "storeConfirmBtn").onClick.Emit();
    }
    // Parses the stored text again instead of reading the user in memory, so it sees just what has
    // been written.
    static UserVo SavedRecord() {
        return UserVo::FromText(Platform::SecureStore().GetString(Game::user->GetId())).value();
    }
};

// Nothing calls Play here, so a save that waited for the next frame would leave the old record on
// disk and fail the checks.
TEST_F(Purchase, IsOnDiskWithItsGoodsBeforeAnotherFrame) {
    BootWithoutDiamonds();
    Buy("BuyDiamondPropDialog", "pack1");
    EXPECT_EQ(SavedRecord().diamond, 60);

    Buy("BuyVipCardDialog", "svipGroup/buyBtn", VipType::SVip);
    // The end time is compared to the second: 30 days counted from the moment of purchase, with no
    // time played in between.
    EXPECT_EQ(SavedRecord().sVip.vipEndTime, Clock::NowSeconds() + 30 * Clock::kDay);
    Buy("BuyVipCardDialog", "vipGroup/buyBtn");

    const UserVo saved = SavedRecord();
    // The diamond pack and both cards make 3 purchases, but the cards are subscriptions and stay
    // out of purchaseCountNoSub, which leaves 1.
    EXPECT_EQ(saved.purchaseTimes, 3);
    EXPECT_EQ(saved.purchaseCountNoSub, 1);
    EXPECT_FLOAT_EQ(saved.totalPurchaseAmmount, 2.99f + 29.99f);

    const std::string analytics = ReadFile(Platform::DataFolder() / "analytics.jsonl").value();
    // A find that returns npos means the text is absent, so the log must name the subscription
    // order and must not hold a purchase token.
    EXPECT_NE(analytics.find("order_success_subscribe"), std::string::npos);
    EXPECT_EQ(analytics.find("purchase_token"), std::string::npos);
}

TEST_F(Purchase, OfASharedProductPaysOnlyThroughTheControlThatBeganIt) {
    BootWithoutDiamonds();
    // This dialog stays open while the other one sells the same product. If it answered the
    // purchase as well, the counter below would pass 300.
    UIPage::ShowPage("BuyDiamondPropDialog");
    const char* daily = "buyDailyDiamondItem1/buyBtn";
    Buy("BuyDailyDiamondPropDialog", daily);
    EXPECT_EQ(Game::user->AdCounter(), 300);
    EXPECT_FALSE(ButtonOn("BuyDailyDiamondPropDialog", daily).IsInteractable());

    Away(Clock::kDay);
    // Slightly more than a second, so that the per-second beat runs and notices the new day before
    // the button is looked at.
    Play(1.1);
    EXPECT_TRUE(ButtonOn("BuyDailyDiamondPropDialog", daily).IsInteractable());
}

TEST_F(Purchase, ShowsTheStoresOwnPriceAndTheOffersDollarsForWhatTheStoreDoesNotSell) {
    Boot();
    // The store's price wins over what the page was told, since it is what the player pays.
    EXPECT_EQ(IAPMgr::PriceText(IAPMgr::Diamond1, 1.5f), "$2.99");
    EXPECT_EQ(IAPMgr::PriceText("not_in_the_store", 4.99f), "$4.99");
}

// Formatting needs no running game, hence a plain TEST without the fixture.
TEST(PriceForms, PrintTableDollarsInTheirShortestForm) {
    // Table prices are floats, whose widened digits must not show.
    EXPECT_EQ(IAPMgr::DollarText(4.99f), "$4.99");
    EXPECT_EQ(IAPMgr::DollarText(19.99f), "$19.99");
    // The shortest form drops the decimals altogether when there are none, so zero is not printed
    // as $0.00.
    EXPECT_EQ(IAPMgr::DollarText(0), "$0");
    EXPECT_EQ(IAPMgr::UsdText(0.99f), "USD 0.99");
    EXPECT_EQ(IAPMgr::UsdText(149.99f), "USD 149.99");
}

TEST_F(Purchase, ASecondBuyerIsRefusedWhileTheSheetIsUp) {
    Boot();
    std::vector<int> paid;
    // Both buyers ask before anything is confirmed. The second meets an open sheet, and its
    // callback must neither run nor replace the first. The buyer is captured by value because the
    // loop variable does not outlive its pass.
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
    // Sent after the confirm press but before the answer, when the first charge is still pending.
    IAPMgr::Purchase(IAPMgr::Diamond1, 2.99f, [&paid](bool) { paid.push_back(2); });
    // 1.3 seconds fall short of the store's 1.5; the further 0.4 make 1.7 and bring the answer.
    Play(1.3);
    EXPECT_TRUE(paid.empty()) << "charged before the store answered";
    Play(0.4);
    EXPECT_EQ(paid, std::vector{1});
    // The refused buyer must not be counted as a purchase either.
    EXPECT_EQ(Game::user->PurchaseTimes(), 1);
}

/// A buy button on a page that goes while the store still charges: how the page goes, and whether
/// what it sells has been paid.
struct LateBuy {
    // Finds the page once it is open, and names the case in a failure message.
    const char* page;
    std::function<void()> open;
    // Called after open, because which button shows can depend on what open has set up.
    std::function<Node*(Node& page)> button;
    // Runs between the confirm press and the store's answer, and may destroy the page it is given.
    std::function<void(UIPage& page)> leave;
    // Must not use the page given to leave, which may be gone by then; it asks the managers, the
    // user's data or the open pages instead.
    std::function<bool()> isPaid;
};

Node* Named(Node& page, const char* path) {
    return page.Find(path);
}

/// The first pack of the grow-up gift whose buy button shows.
Node* GrowUpBuyButton(Node& page) {
    Node* shown = nullptr;
    // Several nodes share this name, so the first one active in the hierarchy is kept and later
    // matches are passed over. With none showing the result stays null, which the test asserts
    // against.
    page.ForEach([&shown](const Node& node) {
        if (!shown && node.Name() == "btnBuyGo" && node.IsActiveInHierarchy()) {
            // ForEach hands out const nodes, but the caller has to press the button. The cast is
            // valid because the page itself came in as non-const.
            shown = const_cast<Node*>(&node);
        }
    });
    return shown;
}

/// A dialog of its own can go altogether; nothing that answers the purchase may reach it then.
void Destroy(UIPage& page) {
    page.GetNode()->Destroy();
}

/// A tab goes with its shop, and stays made.
void CloseShop(UIPage&) {
    UIPage::CloseAllUnfixedPages();
}

TEST_F(Purchase, IsPaidThoughItsPageHasGoneBeforeTheStoreAnswered) {
    options.storeAnswerSeconds = 1.5;
    UserVo record;
    record.stage = 8;
    // The grow-up case chooses captain 38 further down, so the player owns that card from the
    // start.
    record.ownedCardVos = {CardVo::Make(38, 5, 1)};
    Boot(record);
    const std::vector<PackNewPlayerData> ladder = Game::packNewPlayerMgr->GetFilterDatas();
    // The last case buys the first pack and reopens its dialog on the second, so it needs two.
    ASSERT_GE(ladder.size(), 2u);
    const std::vector<LateBuy> buys = {
        {"PvpTokenBuyDialog", [] { UIPage::ShowPage("PvpTokenBuyDialog"); },
         [](Node& page) { return Named(page, "iapButton"); }, Destroy,
         [] { return Game::pvpMgr->IsTokenActive(); }},
        {"DungeonTokenBuyDialog", [] { UIPage::ShowPage("DungeonTokenBuyDialog"); },
         [](Node& page) { return Named(page, "iapButton"); }, Destroy,
         [] { return Game::dungeonMgr->IsTokenActive(); }},
        {"PackLoginPage", [] { PackTabs::Open(PackFuncType::PackLogin); },
         [](Node& page) { return Named(page, "btnBuy"); }, CloseShop,
         [] { return Game::user->PackLoginVo().isBuyTag; }},
        {"PackDiyPage",
         [] {
             // Index 1 is the second cell, the one whose button is found under diyCell2. All its
             // slots are filled first, because an unfinished pack is not sold.
             PackDiyData& cell = *Game::packDiyMgr->GetDatas().at(1);
             for (int slot = 0; slot < std::ssize(cell.GetRewardInfo()); ++slot) {
                 cell.ChooseReward(slot, cell.GetChooseRewards(slot)[0].at(0));
             }
             PackTabs::Open(PackFuncType::PackDiy);
         },
         [](Node& page) { return Named(page, "diyCell2/btnBuyGo"); }, CloseShop,
         [] { return Game::user->PackDiyVo().cellVos.at(1)->buyCount == 1; }},
        {"PackGrowUpPage",
         [] {
             // A grow-up pack is sold only for a chosen captain, so the choice comes before the
             // tab opens.
             Game::packGrowUpMgr->ChooseCard(38);
             PackTabs::Open(PackFuncType::CardGrowUp);
         },
         GrowUpBuyButton, CloseShop,
         [] { return Game::user->PackGrowUpVo().buyRecord.Count() == 1; }},
        // Closed and opened again on another pack: the late answer neither flies that pack's
        // rewards nor closes it.
        {"PackNewPlayerBuyDialog", [&] { UIPage::ShowPage("PackNewPlayerBuyDialog", ladder[0]); },
         [](Node& page) { return Named(page, "iapButton"); },
         [&](UIPage& page) {
             UIPage::ClosePage(&page);
             UIPage::ShowPage("PackNewPlayerBuyDialog", ladder[1]);
         },
         [&] { return !ladder[0].IsCanBuy() && UIPage::IsOpen("PackNewPlayerBuyDialog"); }},
    };
    for (const LateBuy& buy : buys) {
        SCOPED_TRACE(buy.page);
        buy.open();
        UIPage* page = UIPage::FindPage(buy.page);
        ASSERT_TRUE(page && page->isActive());
        Node* button = buy.button(*page->GetNode());
        ASSERT_TRUE(button);
        button->Get<Button>()->onClick.Emit();
        ButtonOn("TestStorePage", "storeConfirmBtn").onClick.Emit();
        // No time has been played since the confirm press, so the answer is still 1.5 seconds away
        // when the page goes.
        buy.leave(*page);
        // Longer than the store's delay, so the answer has come before the payment is checked.
        Play(2);
        EXPECT_TRUE(buy.isPaid());
        // Clears what the case left open, so that the next one starts without its pages.
        UIPage::CloseAllUnfixedPages();
    }
}

TEST_F(Purchase, AVoucherThatTheTablesLackIsKeptUntilItsRowReturns) {
    UserVo record;
    record.packDiamondVoucherVo = {.id = "withdrawn",
                                   .voucherEndTime = kStartTime + Clock::kDay,
                                   .endTime = kStartTime + Clock::kDay,
                                   .isClaimVouchered = true};
    // Plays a former session that loads the voucher without its row and saves, so the later Boot
    // has to find it on disk.
    EarlierRun([&] {
        BootWithoutDiamonds(record);
        // A value of 1 means that nothing is raised.
        EXPECT_EQ(Game::packDiamondMgr->GetVoucherValue(), 1) << "it rests without its row";
        Game::user->Save();
    });

    // The row has to be in the table before Boot reads the save, so the tables are filled ahead of
    // it.
    FillTablesEarly();
    // A copy of an existing row under the saved id, which is all that ties the voucher to it.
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
    // Ended a second before the start, so booting must put another voucher in its place.
    record.packDiamondVoucherVo.endTime = kStartTime - 1;
    BootWithoutDiamonds(record);
    PackDiamondMgr& voucher = *Game::packDiamondMgr;
    EXPECT_NE(Game::user->PackDiamondVoucherVo().id, "gone");
    // Moves the clock an hour at a time until the new voucher may be shown.
    ASSERT_TRUE(PlayUntil([&] {
        Clock::Advance(Clock::kHour);
        return voucher.IsCanShowVoucherEntry();
    }));

    Buy("BuyDiamondPropDialog", "pack2");
    EXPECT_EQ(Game::user->AdCounter(), 100);
    voucher.ClaimVoucher();
    Buy("BuyDiamondPropDialog", "pack2");
    EXPECT_GT(voucher.GetVoucherValue(), 1);
    // The first purchase paid 100 without the voucher. The second pays 100 and the voucher's value
    // on top, so a value of 30 would give 230.
    EXPECT_EQ(Game::user->AdCounter(), 200 + voucher.GetVoucherValue());

    // One that is let go is not replaced within its window.
    voucher.DiscardVoucher();
    EXPECT_FALSE(voucher.IsCanShowVoucherEntry());
    // A factor of 1 leaves the rewards as they are, so no part of the discarded voucher lingers.
    EXPECT_EQ(voucher.GetRewardDouble(), 1);
}

}  // namespace
