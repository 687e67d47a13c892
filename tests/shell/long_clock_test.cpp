// A fortnight of the game's days across 19 January 2038, where 32-bit seconds run out, and one in
// 2100: the schedules go on, mails last their days and the sign-in counts each day.

#include "activities/prize_wheel/activity_prize_wheel_mgr.h"
#include "base/clock.h"
#include "events/event_mgr.h"
#include "net/mail/mail_mgr.h"
#include "shop/sign_in/sign_in_mgr.h"
#include "support/game_test.h"

namespace {

constexpr int64_t kDay = Clock::kDay;

struct Fortnight {
    const char* name;
    int64_t start;

    friend void PrintTo(const Fortnight& fortnight, std::ostream* out) { *out << fortnight.name; }
};

const Fortnight kFortnights[] = {
    {"Across2038", (int64_t{1} << 31) - 7 * kDay}, {"In2100", 4'115'534'400},  // noon, 1 June 2100
};

class LongClock : public GameTest, public testing::WithParamInterface<Fortnight> {};

TEST_P(LongClock, DaysGoOnAsEver) {
    Clock::UseVirtual(GetParam().start);
    UserVo record;
    record.stage = 12;
    Boot(record);
    Game::mailMgr->AddLocalMail("week", "", {RewardData(1002, 50.0)}, 7 * kDay);

    int eventDays = 0;
    int wheelDays = 0;
    for (int day = 1; day <= 14; ++day) {
        EXPECT_FALSE(Game::signInMgr->ClaimReward().empty()) << "day " << day;
        Away(kDay);
        Play(2);
        const auto& mails = Game::mailMgr->GetAllMails();
        const bool isKept = std::ranges::any_of(
            mails, [](const auto& mail) { return mail->IsLocal() && mail->title == "week"; });
        EXPECT_EQ(isKept, day < 7) << "day " << day;
        eventDays += Game::eventMgr->GetRunningEvent() != nullptr;
        wheelDays += Game::activityPrizeWheelMgr->HasActivity();
    }
    // A fair opens for a week of every three, and the casino for five days of them; the wheel
    // opens for a week of every fortnight.
    EXPECT_GE(eventDays, 5);
    EXPECT_GE(wheelDays, 7);
}

INSTANTIATE_TEST_SUITE_P(Schedules, LongClock, testing::ValuesIn(kFortnights),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
