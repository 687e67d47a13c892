#include "support/checked_actions.h"

#include <filesystem>

#include "app/user_vo.h"
#include "base/clock.h"
#include "cards/card_vo.h"
#include "rewards/bag/bag_prop_vo.h"
#include "shell/game.h"
#include "shell/user.h"

PlayerHoldings HoldingsNow() {
    User& user = *Game::user;
    PlayerHoldings held{
        {"diamonds", user.Data().diamond}, {"coins", user.Coin().ToDouble()}, {"rum", user.Rum()}};
    for (const auto& prop : user.BagPropVos()) {
        held["prop " + std::to_string(int(prop->type)) + "/" + std::to_string(prop->param)] +=
            prop->count;
    }
    for (const auto& card : user.OwnedCardVos())
        held["captain " + std::to_string(card->id)] += 1 + card->count;
    return held;
}

void ExpectRefused(const CheckedAct& act, const std::string& why) {
    const PlayerHoldings before = HoldingsNow();
    EXPECT_FALSE(act()) << why;
    EXPECT_EQ(HoldingsNow(), before) << why << ": a refusal charges and grants nothing";
}

void ExpectAllowedTimes(int allowed, const CheckedAct& act) {
    for (int time = 1; time <= allowed; ++time) EXPECT_TRUE(act()) << time << " of " << allowed;
    ExpectRefused(act, "one beyond the limit of " + std::to_string(allowed));
}

void CheckedActions::ExpectEachKept(const std::vector<Kept>& cases) {
    for (size_t index = 0; index < cases.size(); ++index) {
        const Kept& kept = cases[index];
        SCOPED_TRACE(kept.what);
        Clock::UseVirtual(kStartTime);
        options.dataDir = folder.Path() / std::to_string(index);
        std::filesystem::create_directories(options.dataDir);
        EarlierRun([&] {
            UserVo record;
            if (kept.record) kept.record(record);
            Boot(record);
            if (kept.arrange) kept.arrange();
            Game::user->Save();  // as play does, so that only the action's own save can keep it
            ASSERT_TRUE(kept.act()) << kept.what;
            KillNow();
        });
        EarlierRun([&] {
            options.startRecord.clear();
            Boot();
            kept.expectKept();
        });
    }
}
