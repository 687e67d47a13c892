/*
 * Spins the prize wheel on a booted game and checks the draw, the price, the payout and the saving
 * of each. A grand prize must be chosen before a spin is allowed, which BootChosen does for most
 * tests; the spin then charges a ticket or diamonds, raises luckyCount and returns the slots with
 * the rewards paid. Payouts are checked by comparing the player's holdings before and after,
 * written out as text so that they can also pass between runs in a file. The last tests boot
 * records of wheels that the tables lack.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdio>
#include <map>

#include "activities/prize_wheel/activity_prize_wheel_mgr.h"
#include "activities/prize_wheel/activity_prize_wheel_vo.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "cards/card_vo.h"
#include "cards/cards_mgr.h"
#include "config/activity_tables.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/bag/bag_prop_vo.h"
#include "support/game_test.h"
#include "support/odds.h"

namespace {

constexpr int kBoxSlot = 6;  // a chest of gear

/// What the player holds of each kind of good, and of which one.
using Holdings = std::map<std::pair<PropType, int>, double>;

// Diamonds go under param 0, bag props are summed by type and param, and each owned card adds one
// under its id. A test that predicts holdings must build its keys the same way.
Holdings Held() {
    Holdings held{{{PropType::Diamond, 0}, double(Game::user->Data().diamond)}};
    for (const auto& prop : Game::user->BagPropVos())
        held[{prop->type, prop->param}] += prop->count;
    for (const auto& card : Game::user->OwnedCardVos()) held[{PropType::Card, card->id}] += 1;
    return held;
}

// The map is sorted by key, so equal holdings give equal text. A key with a count of 0 still
// prints its line and so differs from a key that is absent.
std::string Listed(const Holdings& held) {
    std::string text;
    for (const auto& [what, count] : held) {
        text += fmt::format("{}/{}: {}\n", int(what.first), what.second, count);
    }
    return text;
}

/// The tables' wheel: twelve slots, spins for 60 and ten for 540 diamonds, 100 spins a wheel; the
/// one that holds at the start has days left.
class PrizeWheel : public GameTest {
protected:
    void BootWith(UserVo record = {}) {
        record.stage = 8;
        Boot(record);
    }
    // The choice comes last because it belongs to the wheel that the boot starts. The helper
    // returns nothing because ASSERT_TRUE can only stand in a void function.
    void BootChosen(int diamonds) {
        UserVo record;
        record.diamond = diamonds;
        BootWith(record);
        ASSERT_TRUE(Mgr().HasActivity());
        Mgr().SetChooseIndex(1);
    }

    static ActivityPrizeWheelMgr& Mgr() { return *Game::activityPrizeWheelMgr; }
    static ActivityPrizeWheelVo& Vo() { return Game::user->ActivityPrizeWheelVo(); }
    // Needs a grand prize already chosen, as the card is used without a check.
    static int ChosenId() { return Mgr().GetChooseCard()->GetId(); }
};

TEST_F(PrizeWheel, EveryTenthSpinLandsOnTheGrandPrize) {
    BootChosen(0);
    // The wheel's captain and shards are those of the captain chosen.
    for (const RewardData& slot : Mgr().GetWheelRewards()) {
        if (slot.propType == PropType::Card || slot.propType == PropType::CardShard) {
            EXPECT_EQ(slot.param, ChosenId());
        }
    }
    // From 3, the seventh spin is the tenth in all, and it stands at index 6 of the list.
    Vo().luckyCount = 3;
    const std::vector<int> ten = Mgr().LuckAnyCount(10);
    EXPECT_EQ(ten.at(6), ActivityPrizeWheelMgr::GrandPrizeSlot);  // the spin that makes ten
    // 90 + 10 just meets the limit of 100, while 91 + 10 would pass it. A single spin still fits
    // at 91.
    Vo().luckyCount = 90;
    EXPECT_TRUE(Mgr().IsCanLuckyTen());
    Vo().luckyCount = 91;
    EXPECT_FALSE(Mgr().IsCanLuckyTen());
    EXPECT_TRUE(Mgr().IsCanLuckyOne());
}

TEST_F(PrizeWheel, ASpinLandsOnEachSlotAsOftenAsItsRate) {
    BootChosen(0);
    // Rates are keyed by slot, the same number that the draw returns, so ExpectOdds can match each
    // result to its rate. The size check makes sure that all twelve slots are covered.
    std::map<int, double> rates;
    for (int slot = 0; slot < std::ssize(Mgr().GetRewardRates()); ++slot) {
        rates[slot] = Mgr().GetRewardRates()[slot];
    }
    ASSERT_EQ(rates.size(), 12u);
    ExpectOdds([] { return Mgr().GetRandomRewardIndex(); }, rates);
}

TEST_F(PrizeWheel, TenSpinsChargeOnceAndPayEachDrawExactlyOnce) {
    BootChosen(600);
    // Both values are read before the spin, since the spin itself may unlock the captain or add
    // spare copies.
    const bool wasOwned = Game::cardsMgr()->IsCardUnlocked(ChosenId());
    const int sparesBefore = Game::cardsMgr()->GetCardById(ChosenId())->Count();
    const auto spins = Mgr().SpinTen();
    ASSERT_TRUE(spins);
    ASSERT_EQ(spins->indexes.size(), 10u);
    EXPECT_EQ(spins->indexes.back(), ActivityPrizeWheelMgr::GrandPrizeSlot);
    EXPECT_EQ(Vo().luckyCount, 10);

    // The charge leaves 60, and diamonds won among the ten draws are added on top, so the balance
    // is checked whatever was drawn.
    double diamonds = 600 - 540;
    int bought = 0;
    for (const RewardData& reward : spins->rewards) {
        if (reward.propType == PropType::Diamond) diamonds += reward.propNum;
        if (reward.propType == PropType::Card) {
            EXPECT_EQ(reward.param, ChosenId());
            bought += 1;
        }
        // A box must already have been replaced by what it held.
        EXPECT_NE(reward.propType, PropType::BoxRandomProp);
    }
    EXPECT_EQ(Game::user->AdCounter(), int(diamonds));
    EXPECT_GE(bought, 1);
    // The chosen captain joined, or came again as spare copies: once a draw, not once a sum.
    const auto card = Game::cardsMgr()->GetCardById(ChosenId());
    ASSERT_TRUE(card);
    EXPECT_TRUE(Game::cardsMgr()->IsCardUnlocked(ChosenId()));
    // The first copy of a captain not yet owned unlocks the card and is no spare: three drawn
    // leave 2. For a captain already owned with one spare, three drawn make 4.
    EXPECT_EQ(card->Count(), wasOwned ? sparesBefore + bought : bought - 1);

    // Nothing is charged for what cannot be spun.
    EXPECT_FALSE(Mgr().SpinTen());  // 540 diamonds are not there any more
    EXPECT_EQ(Game::user->AdCounter(), int(diamonds));
    EXPECT_EQ(Vo().luckyCount, 10);
}

TEST_F(PrizeWheel, TenSpinsOutlastAGameKilledWhileTheWheelStillTurns) {
    EarlierRun([this] {
        BootChosen(600);
        ASSERT_TRUE(Mgr().SpinTen());
        // Killed at once: no quit, and no save but the spin's own.
        KillNow();
    });
    Boot();
    EXPECT_EQ(Vo().luckyCount, 10);
    // Draws may pay diamonds back, so the exact balance is not known here. Less than 600 shows
    // that the charge was kept along with the spins.
    EXPECT_LT(Game::user->AdCounter(), 600);
    ASSERT_TRUE(Mgr().GetChooseCard());
    EXPECT_TRUE(Game::cardsMgr()->IsCardUnlocked(ChosenId()));
}

TEST_F(PrizeWheel, OneSpinPaysWhatItLandsOnOnceForATicketOrDiamondsAndOutlastsAKill) {
    const auto expected = folder.Path() / "expected";
    EarlierRun([&] {
        BootChosen(100);
        Mgr().AddTicket(1);
        Game::user->Save();  // as play does, so that only the spins' own saves can keep them
        for (const auto payment :
             {ActivityPrizeWheelMgr::Payment::Ticket, ActivityPrizeWheelMgr::Payment::Diamond}) {
            // Taken afresh before each spin, so each payment is judged alone.
            Holdings held = Held();
            const auto spin = Mgr().SpinOne(payment);
            ASSERT_TRUE(spin);
            ASSERT_EQ(spin->rewards.size(), 1u);
            if (payment == ActivityPrizeWheelMgr::Payment::Diamond)
                held[{PropType::Diamond, 0}] -= 60;
            const RewardData& paid = spin->rewards[0];
            // Diamonds are keyed under 0, as Held does, whatever param the reward carries. A spin
            // paid with diamonds that won 20 would change their count by -60 + 20 = -40.
            const bool isPlain = paid.propType == PropType::Diamond;
            held[{paid.propType, isPlain ? 0 : paid.param}] += paid.propNum;
            EXPECT_EQ(Listed(Held()), Listed(held)) << "landed on slot " << spin->indexes[0];
        }
        EXPECT_EQ(Mgr().GetTicketCount(), 0);
        // Written after both spins and before the kill, so the next run can compare everything
        // held and not just the counters.
        WriteFileAtomically(expected, Listed(Held()));
        KillNow();
    });
    Boot();
    EXPECT_EQ(Vo().luckyCount, 2);
    EXPECT_EQ(Listed(Held()), ReadFile(expected).value_or(""));
}

TEST_F(PrizeWheel, ABoxSlotPaysWhatItsOpeningDrew) {
    BootChosen(0);
    // The wheel lists the box itself, but DrawReward must return a piece of gear with a param of
    // its own.
    ASSERT_EQ(Mgr().GetWheelRewards().at(kBoxSlot).propType, PropType::BoxRandomProp);
    for (int draw = 0; draw < 5; ++draw) {
        const RewardData gear = Mgr().DrawReward(kBoxSlot);
        EXPECT_EQ(gear.propType, PropType::Equip);
        EXPECT_NE(gear.param, Mgr().GetWheelRewards()[kBoxSlot].param);  // a piece, not the box
    }
}

TEST_F(PrizeWheel, NoSpinWithoutAGrandPrizeOrBeyondTheLimit) {
    UserVo record;
    record.diamond = 5000;
    record.activityPrizeWheelVo.ticketCount = 0;
    BootWith(record);
    EXPECT_FALSE(Mgr().SpinOne(ActivityPrizeWheelMgr::Payment::Diamond));
    // Index 0 is a real choice, not a sign that nothing is chosen; the refusal above came before
    // any choice was made.
    Mgr().SetChooseIndex(0);
    EXPECT_FALSE(Mgr().SpinOne(ActivityPrizeWheelMgr::Payment::Ticket));  // no ticket held
    Mgr().AddTicket(1);
    EXPECT_TRUE(Mgr().SpinOne(ActivityPrizeWheelMgr::Payment::Ticket));
    EXPECT_EQ(Mgr().GetTicketCount(), 0);
    EXPECT_EQ(Game::user->AdCounter(), 5000) << "the ticket paid for the spin";
    // Leaves room for exactly one more spin. The 5000 diamonds cover far more than that, so the
    // refusal that follows comes from the limit and not from the price.
    Vo().luckyCount = Mgr().GetLimitMaxCount() - 1;
    EXPECT_TRUE(Mgr().SpinOne(ActivityPrizeWheelMgr::Payment::Diamond)) << "the last spin";
    // Read after the last spin, which may itself have paid diamonds, so the refused one must leave
    // this very number.
    const int diamonds = Game::user->AdCounter();
    EXPECT_FALSE(Mgr().SpinOne(ActivityPrizeWheelMgr::Payment::Diamond));
    EXPECT_EQ(Game::user->AdCounter(), diamonds);
}

TEST_F(PrizeWheel, AWheelThatTheTablesLackIsKeptWholeUntilItsRowReturns) {
    UserVo record;
    record.activityPrizeWheelVo.id = "withdrawn";
    record.activityPrizeWheelVo.endTime = kStartTime + Clock::kDay;
    // Neither number is zero, so a wheel started anew in its place could not pass for this one.
    record.activityPrizeWheelVo.ticketCount = 4;
    record.activityPrizeWheelVo.luckyCount = 7;
    EarlierRun([&] {
        BootWith(record);
        EXPECT_FALSE(Mgr().HasActivity()) << "it rests without its row";
        Game::user->Save();
    });

    ReturnRunningRow<ActivityPrizeWheelCfgMgr>("withdrawn");
    Boot();
    EXPECT_TRUE(Mgr().HasActivity());
    EXPECT_EQ(Vo().id, "withdrawn");
    EXPECT_EQ(Mgr().GetTicketCount(), 4);
    EXPECT_EQ(Vo().luckyCount, 7);
}

TEST_F(PrizeWheel, AnEndedWheelThatTheTablesLackMakesWayForTheRunningOne) {
    UserVo record;
    record.activityPrizeWheelVo.id = "retired";
    record.activityPrizeWheelVo.endTime = kStartTime - 1;
    record.activityPrizeWheelVo.ticketCount = 4;
    BootWith(record);
    EXPECT_TRUE(Mgr().HasActivity());
    EXPECT_NE(Vo().id, "retired");
    EXPECT_GT(Mgr().GetCountDonw(), 0);
    // Tickets of the old wheel do not carry over to the running one.
    EXPECT_EQ(Mgr().GetTicketCount(), 0);
}

}  // namespace
