/*
 * Runs a manager's action in a forked game with its own folder and checks the player's holdings
 * around it. The kept checks take two runs for each case: the first acts and is killed, the second
 * boots on the same folder and looks for the effect. The runs share no memory, so holdings pass
 * between them as text in a file. The price, limit and wait checks need one run, and include a
 * refusal that must leave the holdings unchanged.
 */
#include "support/checked_actions.h"

#include <filesystem>
#include <sstream>

#include "app/user_vo.h"
#include "base/clock.h"
#include "base/files.h"
#include "cards/card_vo.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "rewards/bag/bag_prop_vo.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/ui_page.h"

namespace {

/// What the player holds that no time away pays for: all but coins and rum.
PlayerHoldings LastingHoldings() {
    PlayerHoldings held = HoldingsNow();
    held.erase("coins");
    held.erase("rum");
    return held;
}

std::string ToText(const PlayerHoldings& held) {
    std::ostringstream text;
    // Seventeen significant digits bring a double back exactly, which comparing the two maps for
    // equality needs.
    text.precision(17);
    for (const auto& [what, count] : held) text << what << '\t' << count << '\n';
    return text.str();
}

PlayerHoldings FromText(const std::string& text) {
    PlayerHoldings held;
    std::istringstream lines(text);
    // A tab parts the name from the count, because names such as "prop 3/1" hold spaces.
    for (std::string what, count; std::getline(lines, what, '\t') && std::getline(lines, count);)
        held[what] = std::stod(count);
    return held;
}

}  // namespace

PlayerHoldings HoldingsNow() {
    User& user = *Game::user;
    PlayerHoldings held{
        {"diamonds", user.Data().diamond}, {"coins", user.Coin().ToDouble()}, {"rum", user.Rum()}};
    for (const auto& prop : user.BagPropVos()) {
        // Entries of the same type and param are summed under one key, where a plain assignment
        // would keep only the last.
        held["prop " + std::to_string(int(prop->type)) + "/" + std::to_string(prop->param)] +=
            prop->count;
    }
    // A captain counts as one besides the card's count, so one owned with a count of 0 still shows
    // as 1.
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

bool PaidInStore(const std::function<void(std::function<void()> onPaid)>& buy) {
    bool isPaid = false;
    buy([&isPaid] { isPaid = true; });
    const auto* sheet = UIPage::FindPage("TestStorePage");
    if (!sheet || !sheet->isActived) return false;
    // The payment must be reported before Emit returns, as isPaid is read next and the callback
    // holds a reference to this local.
    sheet->GetNode()->Find("storeConfirmBtn")->Get<Button>()->onClick.Emit();
    EXPECT_TRUE(isPaid) << "charged in the store, and not paid";
    return true;
}

void CheckedActions::InAGameOfItsOwn(size_t index, const std::function<void()>& play) {
    // The run before moved the clock to its own end, and each case must begin at the same moment.
    Clock::UseVirtual(kStartTime);
    options.dataDir = folder.Path() / std::to_string(index);
    options.startRecord.clear();
    std::filesystem::create_directories(options.dataDir);
    EarlierRun(play);
}

void CheckedActions::ExpectEachKept(const std::vector<Kept>& cases) {
    ExpectEachKept(cases, KillAfter::Action);
}

void CheckedActions::ExpectEachKeptByItsFrame(const std::vector<Kept>& cases) {
    ExpectEachKept(cases, KillAfter::Frame);
}

void CheckedActions::ExpectEachKeptSecondsLater(const std::vector<Kept>& cases) {
    ExpectEachKept(cases, KillAfter::Seconds);
}

void CheckedActions::ExpectEachKept(const std::vector<Kept>& cases, KillAfter killAfter) {
    const bool isPlayedOn = killAfter != KillAfter::Action;
    const auto heldFile = folder.Path() / "held_after_the_action";
    for (size_t index = 0; index < cases.size(); ++index) {
        const Kept& kept = cases[index];
        SCOPED_TRACE(kept.what);
        // Without this, a run that fails before it writes its holdings would leave the last case's
        // to be compared.
        std::filesystem::remove(heldFile);
        InAGameOfItsOwn(index, [&] {
            BootAsArranged(kept);
            // The start's own changes, such as the day's count of days aboard in the first beat,
            // are written first, so that only the action's marks are left for the seconds after.
            if (killAfter == KillAfter::Seconds) Play(User::kMostSecondsUnsaved);
            Game::user->Save();  // as play does, so that only the action's own save can keep it
            ASSERT_TRUE(kept.act()) << kept.what;
            // One frame holds fewer than the beats that a marked record waits for; the seconds
            // hold all of them, and still far less than the minute that idle progress waits for.
            if (killAfter == KillAfter::Frame) Play(Scene::kFrameSeconds);
            if (killAfter == KillAfter::Seconds) Play(User::kMostSecondsUnsaved);
            if (isPlayedOn) WriteFileAtomically(heldFile, ToText(LastingHoldings()));
            // The process ends here, so the quit that closes other earlier runs is not reached and
            // cannot make a save.
            KillNow();
        });
        EarlierRun([&] {
            // No prepared record is given, so the boot starts from what the killed run left in the
            // folder.
            options.startRecord.clear();
            Boot();
            if (isPlayedOn) {
                EXPECT_EQ(LastingHoldings(), FromText(ReadFile(heldFile).value()))
                    << "what the player held at the kill";
            }
            if (kept.expectKept) kept.expectKept();
        });
    }
}

void CheckedActions::ExpectEachSoldForItsPrice(const std::vector<Priced>& cases) {
    InEachGame<Priced>(cases, [](const Priced& priced) {
        const int price = priced.price();
        ASSERT_GT(price, 0);
        // With a price of 30, the act is refused at 29, then taken at 30 and leaves 0. The price
        // is asked once, before the act can change it.
        Game::user->SetAdCounter(price - 1);
        ExpectRefused(priced.act, "a diamond short");
        Game::user->SetAdCounter(price);
        EXPECT_TRUE(priced.act()) << "for the price";
        EXPECT_EQ(Game::user->AdCounter(), 0);
    });
}

void CheckedActions::ExpectEachAllowedTimes(const std::vector<Limited>& cases) {
    InEachGame<Limited>(cases, [](const Limited& limited) {
        // Asked before the first act, so an answer that shrinks with use cannot shorten the run.
        const int allowed = limited.allowed();
        ASSERT_GT(allowed, 0);
        ExpectAllowedTimes(allowed, limited.act);
    });
}

void CheckedActions::ExpectEachDueAtItsTime(const std::vector<Timed>& cases) {
    InEachGame<Timed>(cases, [](const Timed& timed) {
        ASSERT_TRUE(timed.act()) << "the first";
        // Asked after the first act, which starts the wait. For 600 seconds, the act is refused at
        // 599 and taken at 600.
        const int64_t wait = timed.wait();
        ASSERT_GT(wait, 1);
        Clock::Advance(double(wait - 1));
        ExpectRefused(timed.act, "a second before its wait ends");
        Clock::Advance(1);
        EXPECT_TRUE(timed.act()) << "at the end of its wait";
    });
}
