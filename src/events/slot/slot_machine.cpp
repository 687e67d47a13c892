/*
 * Decides and pays the spins of the casino's slot machine, and works out the amounts printed on
 * its faces. Spin takes the stake from the event's bag, GetResults draws a table row by weight,
 * FacesOf turns the row into three faces, and PayoutOf turns the faces into rewards, which are
 * granted before the spin is returned. GetCount supplies the amounts and scales them by the shared
 * stake RewardMul. Printed texts are cached, so OnRefresh must be called when the key point or the
 * stake changes.
 */
#include "events/slot/slot_machine.h"

#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "config/event_tables.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/reward_manager.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

const std::string kSource = "slot";
/// A diamond face prints, and pays alone, this many diamonds for each star of the stake.
constexpr double kShownDiamonds = 200;
/// The outcome rows of three of faces 0, 1 and 2.
constexpr int kTripleOfFace[] = {5, 7, 6};
constexpr int kSingleFaces = 3;
/// Where a pair leaves its third face, the odds of face 2 rather than face 0.
constexpr float kOddFaceChance = 0.5f;

const EventGamblingCfg* Row(int id) {
    const auto* row = EventGamblingCfgMgr::Instance().GetDataByID(id);
    if (!row) Log::Error("The slot machine has no row {}", id);
    return row;
}

/// The casino's key point, from 1 to 15; 1 while there is no casino to ask.
int KeyPoint() {
    const Building* casino = Game::eventMgr->GetSpecialBuilding();
    return casino ? casino->GetKeyPointIndex() : 1;
}

double BaseAmount(const EventGamblingCfg& row) {
    if (row.rewardCounts.empty()) return 0;
    // Key points count from 1 and the list from 0. A short list repeats its last amount: key point
    // 5 with three amounts reads index 2.
    const int index = std::clamp(KeyPoint() - 1, 0, static_cast<int>(row.rewardCounts.size()) - 1);
    return row.rewardCounts[index];
}

std::shared_ptr<BagProp> Stars() {
    return Game::eventMgr->GetBagMgr()->GetSinglePropByType(PropType::EventCasinoLuckyStar);
}

}  // namespace

bool SlotSpin::IsPair() const {
    return !IsTriple() && faces.size() == 3 &&
           (faces[0] == faces[1] || faces[1] == faces[2] || faces[0] == faces[2]);
}

// The faces

int SlotConfig::GetItemCount() const {
    // Every row is a face but the three that pay three of the first faces.
    int faces = 0;
    for (const EventGamblingCfg& row : EventGamblingCfgMgr::Instance().Dict()) {
        if (std::ranges::find(kTripleOfFace, row.ID) == std::end(kTripleOfFace)) ++faces;
    }
    return faces;
}

const Sprite* SlotConfig::GetSprite(int index, bool isBlured) const {
    return ResMgr::GetIcon("Events/slot/face" + std::to_string(index) + (isBlured ? "_blur" : ""));
}

double SlotConfig::GetCount(int index, bool isShow) const {
    const EventGamblingCfg* row = Row(index);
    if (!row) return 0;
    const double mul = RewardMul;
    const double value = BaseAmount(*row);
    // The flag matters for diamonds and stars only: at stake 3 a shown diamond face is 600 and a
    // star face 3, whatever the table holds. Coins are the table's value times the present income
    // per second; rum is worked out by the island and is 0 without one.
    switch (static_cast<PropType>(row->propType)) {
        case PropType::Coin: return (Game::buildingMgr->PerSecondCoins() * value * mul).ToDouble();
        case PropType::Diamond: return isShow ? mul * kShownDiamonds : mul * value;
        case PropType::Rum: {
            const auto& island = Game::islandMgr->GetIsland();
            return island ? (island->CalcRumSpeedBaseTarget(value) * mul).ToDouble() : 0;
        }
        case PropType::EventCasinoLuckyStar: return isShow ? mul : mul * value;
        default: return mul * value;
    }
}

std::string SlotConfig::GetDisplayCount(int index) {
    // The text stays until OnRefresh, so a coin face does not follow the income per second in
    // between.
    const auto cached = cachedDisplayCount.find(index);
    if (cached != cachedDisplayCount.end()) return cached->second;
    const EventGamblingCfg* row = Row(index);
    const double amount = GetCount(index, true);
    const auto type = row ? static_cast<PropType>(row->propType) : PropType::None;
    const bool isBig = type == PropType::Coin || type == PropType::Rum;
    std::string text = "x" + (isBig ? Tools::ToDisplayUnit(amount) : GeneralText(amount));
    cachedDisplayCount[index] = text;
    return text;
}

// The stake

int SlotConfig::SpinCost() {
    return EventMgr::SpinLuklyStarCountCost * RewardMul;
}

double SlotConfig::LuckyStars() {
    return Stars()->Count();
}

// A spin

std::optional<SlotSpin> SlotConfig::Spin() {
    const auto stars = Stars();
    const int cost = SpinCost();
    if (stars->Count() < cost) return std::nullopt;
    stars->SetCount(stars->Count() - cost);
    // A spin at stake 3 reports 3 to the tasks, not 1.
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::Gambling, BigDouble(RewardMul));

    SlotSpin spin{.faces = GetResults()};
    spin.payouts = PayoutOf(spin.faces);
    for (const SlotSpin::Payout& payout : spin.payouts) {
        Log::Info("The slot machine pays {} of prop {}", payout.reward.propNum,
                  static_cast<int>(payout.reward.propType));
        Game::rewardMgr->ApplyReward(payout.reward, kSource);
    }
    // With the stake: a game closed while the reels turn has been paid already.
    Game::user->Save();
    return spin;
}

std::vector<int> SlotConfig::GetResults() const {
    const auto& rows = EventGamblingCfgMgr::Instance().Dict();
    int total = 0;
    for (const EventGamblingCfg& row : rows) total += std::max(row.weight, 0);
    // Weights 5, 0 and 3 make 8: draws 0 to 4 take the first row, 5 to 7 the third, and the second
    // never comes. Negative weights count as 0 here and in the loop below, which must agree. If no
    // row has weight, nothing matches and the result stays row 0.
    const int draw = Random::Range(0, std::max(total, 1));
    int result = 0;
    int sum = 0;
    for (const EventGamblingCfg& row : rows) {
        sum += std::max(row.weight, 0);
        if (draw < sum) {
            result = row.ID;
            break;
        }
    }
    EventAnalyticsMgr::LogEvent("slot_spin", "result_index", result);
    return FacesOf(result);
}

std::vector<int> SlotConfig::FacesOf(int row) {
    // The triple rows go first because they lie above kSingleFaces: row 7 would otherwise give
    // three of face 7 instead of face 1.
    if (row == kTripleOfFace[0]) return {0, 0, 0};
    if (row == kTripleOfFace[1]) return {1, 1, 1};
    if (row == kTripleOfFace[2]) return {2, 2, 2};
    if (row >= kSingleFaces) return {row, row, row};
    std::vector<int> faces;
    // Rows 0 to 2 must never make three alike, or PayoutOf would pay a triple's row instead of the
    // single faces. So rows 2 and 0 each take one face of the other.
    if (row == 2) faces = {2, 2, 0};
    if (row == 0) faces = {0, 0, 2};
    if (row == 1) {
        faces = {1};
        // The two are drawn separately, so 1, 2, 2 can come out as well as 1, 0, 2, but neither
        // can be another 1.
        for (int other = 0; other < 2; ++other) {
            faces.push_back(Random::Value() <= kOddFaceChance ? 2 : 0);
        }
    }
    Tools::Shuffle(faces);
    return faces;
}

int SlotConfig::TripleRow(int face) {
    // Undoes FacesOf for three alike: face 1 gives row 7, face 4 gives row 4.
    return face >= 0 && face < kSingleFaces ? kTripleOfFace[face] : face;
}

std::vector<SlotSpin::Payout> SlotConfig::PayoutOf(const std::vector<int>& faces) const {
    std::vector<SlotSpin::Payout> payouts;
    const SlotSpin shown{.faces = faces};
    if (shown.IsTriple()) {
        const int row = TripleRow(faces[0]);
        AddPayout(payouts, row, GetCount(row, false), -1);
        return payouts;
    }
    // Without three alike, each reel pays the amount printed on its own face, and a pair brings
    // nothing extra. Faces 0, 2, 0 give up to three payouts, as AddPayout leaves out amounts of 0.
    for (int reel = 0; reel < static_cast<int>(faces.size()); ++reel) {
        AddPayout(payouts, faces[reel], GetCount(faces[reel], true), reel);
    }
    return payouts;
}

void SlotConfig::AddPayout(std::vector<SlotSpin::Payout>& payouts, int row, double amount,
                           int reel) const {
    const EventGamblingCfg* cfg = Row(row);
    if (!cfg || amount <= 0) return;
    const auto type = static_cast<PropType>(cfg->propType);
    if (type != PropType::EventCasinoRandomTrick) {
        payouts.push_back({RewardData(type, amount), reel});
        return;
    }
    // A random trick is so many single tricks, each of a trick drawn anew.
    const int count = static_cast<int>(std::ceil(amount));
    // An amount of 2.5 gives three tricks. Those of a single reel all fly from it; those of a
    // triple are dealt to the reels in turn, so four go 0, 1, 2, 0.
    for (int k = 0; k < count; ++k) {
        const int trick = Random::Range(1, kTrickIds + 1);
        payouts.push_back(
            {RewardData(PropType::EventCasinoTrick, 1.0, trick), reel >= 0 ? reel : k % 3});
    }
}
