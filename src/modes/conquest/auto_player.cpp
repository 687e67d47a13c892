#include "modes/conquest/auto_player.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "base/random.h"
#include "modes/conquest/battlefield.h"

namespace conquest {

namespace {

/// Troops to spare over what a target holds when it is reached, for growth on the way.
constexpr int kMargin = 2;

bool IsFront(const Battlefield& field, int castle) {
    return std::ranges::any_of(field.Castles()[castle].connectedCastles, [&](int other) {
        return field.Castles()[other].ownState != OwnState::Our;
    });
}

/// The most that the enemy can throw at a castle soon: what its neighbours hold, and what is on
/// the way.
int Threat(const Battlefield& field, int castle) {
    int threat = field.IncomingTroops(castle, OwnState::Enermy);
    int strongest = 0;
    for (int other : field.Castles()[castle].connectedCastles) {
        const Castle& c = field.Castles()[other];
        if (c.ownState == OwnState::Enermy) strongest = std::max(strongest, c.count);
    }
    // The enemy attacks only with more than it meets, and sends at most all but a few.
    return threat + strongest * 3 / 5;
}

/// Troops that a castle can spare without being taken: half of them, when what stays behind holds.
int Spare(const Battlefield& field, int castle) {
    const Castle& c = field.Castles()[castle];
    const int half = c.count / 2;
    return c.count - half > Threat(field, castle) ? half : 0;
}

}  // namespace

AutoPlayer::AutoPlayer(std::vector<LevelStar> goals) : goals(std::move(goals)) {}

void AutoPlayer::Think(Battlefield& field) {
    if (!field.isPlaying || field.isFinished) return;
    if (Defend(field)) return;
    if (UpgradeForGoal(field)) return;
    if (Attack(field)) return;
    if (Upgrade(field)) return;
    Reinforce(field);
}

// A level goal is met by raising the strongest castles that are out of harm's way first; a castle
// that is full and safe is raised anyway, since it then grows faster.
bool AutoPlayer::UpgradeForGoal(Battlefield& field) {
    const std::vector<Castle>& castles = field.Castles();
    for (const LevelStar& goal : goals) {
        if (goal.type != LevelStar::StarType::Level) continue;
        int rising = 0;
        for (const Castle& c : castles) rising += c.ownState == OwnState::Our && c.isUpgrading;
        if (field.GetMyCastleCount(goal.lv) + rising >= goal.lvCount) continue;
        int best = -1;
        for (int i = 0; i < static_cast<int>(castles.size()); ++i) {
            const Castle& c = castles[i];
            if (c.ownState != OwnState::Our || !c.CanLevelUp() || c.level >= goal.lv) continue;
            if (field.IncomingTroops(i, OwnState::Enermy) > 0) continue;
            if (c.count < Rules::LevelUpCost[c.level] + kMargin) continue;
            if (best < 0 || c.level > castles[best].level) best = i;
        }
        if (best >= 0) {
            field.Upgrade(best);
            return true;
        }
    }
    return false;
}

bool AutoPlayer::Upgrade(Battlefield& field) {
    const std::vector<Castle>& castles = field.Castles();
    // A full castle grows no more: raised, it grows faster and holds more. On the front only when
    // nothing is on its way to it.
    for (int i = 0; i < static_cast<int>(castles.size()); ++i) {
        const Castle& c = castles[i];
        const bool isFull = c.count >= Rules::LevelMaxCapacity[c.level];
        const bool isSafe = !IsFront(field, i) || field.IncomingTroops(i, OwnState::Enermy) == 0;
        if (c.ownState == OwnState::Our && isFull && c.CanLevelUp() && isSafe) {
            field.Upgrade(i);
            return true;
        }
    }
    return false;
}

bool AutoPlayer::Attack(Battlefield& field) {
    const std::vector<Castle>& castles = field.Castles();
    std::vector<int> targets;
    for (int i = 0; i < static_cast<int>(castles.size()); ++i) {
        if (castles[i].ownState != OwnState::Our) targets.push_back(i);
    }
    std::ranges::stable_sort(targets, {}, [&](int t) { return castles[t].count; });
    const int enemies = static_cast<int>(std::ranges::count_if(
        castles, [](const Castle& c) { return c.ownState == OwnState::Enermy; }));
    const bool isNeutralLeft =
        std::ranges::any_of(castles, [](const Castle& c) { return c.ownState == OwnState::None; });
    const bool isOccupyAll = std::ranges::any_of(
        goals, [](const LevelStar& goal) { return goal.type == LevelStar::StarType::OccupyAll; });
    for (int target : targets) {
        const Castle& t = castles[target];
        // The last enemy castle falls last when every castle has to be ours at the end.
        if (isOccupyAll && isNeutralLeft && enemies == 1 && t.ownState == OwnState::Enermy) {
            continue;
        }
        std::vector<int> senders;
        int troops = field.IncomingTroops(target, OwnState::Our);
        for (int i = 0; i < static_cast<int>(castles.size()); ++i) {
            const Castle& c = castles[i];
            if (c.ownState != OwnState::Our || Spare(field, i) <= 0) continue;
            if (!field.GetPath(c.point, t.point)) continue;
            senders.push_back(i);
            troops += Spare(field, i);
        }
        if (senders.empty()) continue;
        // What the target will hold when the slowest sender's tanks arrive.
        float travel = 0;
        for (int sender : senders) {
            travel = std::max(travel, Distance(castles[sender].position, t.position));
        }
        const int growth =
            t.isAutoCreateTank && t.ownState != OwnState::Our
                ? static_cast<int>(travel / Rules::TankSpeed / Rules::LevelIncreaseTime[t.level])
                : 0;
        // Enough to hold the castle once taken, against the enemy next to it.
        const int hold = t.ownState == OwnState::Enermy ? kMargin : Threat(field, target);
        const int defenders =
            t.count + growth + field.IncomingTroops(target, t.ownState) + std::max(kMargin, hold);
        if (troops <= defenders) continue;
        for (int sender : senders) field.TrySendOutTank(sender, target, -1);
        return true;
    }
    return false;
}

// A castle that the enemy's tanks on the road would take gets help from its neighbours.
bool AutoPlayer::Defend(Battlefield& field) {
    const std::vector<Castle>& castles = field.Castles();
    for (int i = 0; i < static_cast<int>(castles.size()); ++i) {
        const Castle& c = castles[i];
        if (c.ownState != OwnState::Our) continue;
        const int coming = field.IncomingTroops(i, OwnState::Enermy);
        if (coming <= c.count + field.IncomingTroops(i, OwnState::Our)) continue;
        bool hasSent = false;
        for (int other : c.connectedCastles) {
            if (castles[other].ownState != OwnState::Our || Spare(field, other) <= 0) continue;
            field.TrySendOutTank(other, i, -1);
            hasSent = true;
        }
        if (hasSent) return true;
    }
    return false;
}

void AutoPlayer::Reinforce(Battlefield& field) {
    const std::vector<Castle>& castles = field.Castles();
    for (int i = 0; i < static_cast<int>(castles.size()); ++i) {
        const Castle& c = castles[i];
        if (c.ownState != OwnState::Our || IsFront(field, i)) continue;
        if (c.count < Rules::LevelMaxCapacity[c.level] - 1) continue;
        for (int other : c.connectedCastles) {
            if (castles[other].ownState == OwnState::Our && IsFront(field, other)) {
                field.TrySendOutTank(i, other, -1);
                return;
            }
        }
    }
}

int PlayOut(const LevelSpec& spec, int level, int timeLimit, const std::vector<LevelStar>& goals,
            unsigned seed, std::string* report) {
    RandomStream chance(seed);
    EnemyMemory memory;
    Battlefield field(
        spec, level, timeLimit, [&chance](float min, float max) { return chance.Range(min, max); },
        memory);
    AutoPlayer player(goals);
    // The result shows 1.5 s after the win, with the clock and the castles as they are then.
    constexpr int kReportSteps = 94;
    int afterWin = 0;
    for (int step = 0; field.isPlaying; ++step) {
        if (step % AutoPlayer::kStepsPerThought == 0) player.Think(field);
        field.Step(Battlefield::kStep);
        if (field.isFinished && ++afterWin >= kReportSteps) break;
        // A level without a time limit ends for the bot after an hour of play.
        if (step > 60 * 3600) return -1;
    }
    if (report) {
        *report = fmt::format("outcome {} after {} s, lost {} castles, goals", int(field.outcome),
                              timeLimit - field.leftTime, field.beOccupiedCount);
        for (const LevelStar& goal : goals) *report += goal.IsComplete(field) ? " met" : " missed";
    }
    if (!field.isFinished) return -1;
    return static_cast<int>(std::ranges::count_if(
        goals, [&](const LevelStar& goal) { return goal.IsComplete(field); }));
}

}  // namespace conquest
