#include "modes/conquest/battlefield.h"

#include <algorithm>
#include <deque>
#include <map>
#include <numbers>
#include <set>

#include "base/log.h"

namespace conquest {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Within this many radians of a straight line, a lane keeps its side square to the road.
constexpr float kStraight = 0.31415927f;

Vec2 Rotate(Vec2 v, float degrees) {
    const float c = std::cos(degrees * kRadiansPerDegree);
    const float s = std::sin(degrees * kRadiansPerDegree);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

/// A lane beside the route, `dist` to its side; it has as many points as the route.
std::vector<Vec2> LanePath(const std::vector<Vec2>& route, float dist) {
    if (route.size() < 2) return route;
    std::vector<Vec2> offsets;
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        const Vec2 dir = (route[i + 1] - route[i]).Normalized();
        const float a = std::atan2(dir.y, dir.x);
        float r = (dir.x < 0 && dir.y > 0) || (dir.x > 0 && dir.y < 0) ? 60.0f : 120.0f;
        if (std::abs(a) < kStraight || std::abs(std::abs(a) - 1.5707964f) < kStraight) r = 90;
        offsets.push_back(Rotate(dir, r) * dist);
    }
    std::vector<Vec2> lane{route.front() + offsets.front()};
    for (size_t i = 1; i + 1 < route.size(); ++i) {
        lane.push_back(Lerp(route[i] + offsets[i - 1], route[i] + offsets[i], 0.5f));
    }
    lane.push_back(route.back() + offsets.back());
    return lane;
}

bool IsHostile(OwnState a, OwnState b) {
    return a != b;
}

}  // namespace

bool Castle::CanLevelUp() const {
    return level < Rules::MaxLevel && count >= Rules::LevelUpCost[level] && !isUpgrading;
}

Battlefield::Battlefield(const LevelSpec& spec, int level, int timeLimit, Draw draw,
                         EnemyMemory& memory, bool isBoostActive)
    : level(level),
      timeLimit(timeLimit),
      leftTime(timeLimit),
      draw(std::move(draw)),
      memory(memory),
      isBoostActive(isBoostActive) {
    Connect(spec);
}

void Battlefield::Connect(const LevelSpec& spec) {
    std::map<std::string, int, std::less<>> byName;
    for (const CastleSpec& c : spec.castles) {
        Castle castle{.name = c.name,
                      .position = c.position,
                      .ownState = c.ownState,
                      .level = std::clamp(c.level, 1, Rules::MaxLevel),
                      .count = c.count,
                      .isAutoCreateTank = c.isAutoCreateTank,
                      .tankType = c.tankType,
                      .buildType = c.buildType};
        if (c.buildType == BuildType::Tower) castle.tower.emplace();
        castle.point = static_cast<int>(points.size());
        byName[c.name] = castle.point;
        points.push_back({.position = c.position,
                          .ownCastle = static_cast<int>(castles.size()),
                          .downLeftTf = c.position + Rules::DownLeftGate,
                          .downRightTf = c.position + Rules::DownRightGate});
        castles.push_back(std::move(castle));
    }
    for (const WaypointSpec& w : spec.waypoints) {
        byName[w.name] = static_cast<int>(points.size());
        points.push_back({.position = w.position});
    }
    // Roads run both ways, whichever end names them.
    const auto join = [&](int from, const std::string& to) {
        const auto found = byName.find(to);
        if (found == byName.end()) {
            Log::Error("A road of the conquest leads to {}, which the level does not have", to);
            return;
        }
        for (auto [a, b] : {std::pair{from, found->second}, std::pair{found->second, from}}) {
            std::vector<int>& list = points[a].connectedPoints;
            if (a != b && std::ranges::find(list, b) == list.end()) list.push_back(b);
        }
    };
    for (const CastleSpec& c : spec.castles) {
        for (const std::string& road : c.roads) join(byName[c.name], road);
    }
    for (const WaypointSpec& w : spec.waypoints) {
        for (const std::string& road : w.roads) join(byName[w.name], road);
    }
    for (int castle = 0; castle < static_cast<int>(castles.size()); ++castle) {
        SearchConnectedCastle(castle);
    }
}

// A castle's neighbours are those reached over waypoints alone. The walk leaves out the castle
// itself, whose bent road may lead back to it, and never walks a waypoint twice, so that a loop of
// waypoints ends.
void Battlefield::SearchConnectedCastle(int castle) {
    std::vector<int>& connected = castles[castle].connectedCastles;
    std::set<int> visited{castles[castle].point};
    const auto walk = [&](const auto& self, int point) -> void {
        for (int next : points[point].connectedPoints) {
            const int other = points[next].ownCastle;
            if (other == castle) continue;
            if (other >= 0) {
                if (std::ranges::find(connected, other) == connected.end()) {
                    connected.push_back(other);
                }
            } else if (visited.insert(next).second) {
                self(self, next);
            }
        }
    };
    walk(walk, castles[castle].point);
}

bool Battlefield::CanPassFromPoint(int point, int startPoint) const {
    const int castle = points[point].ownCastle;
    if (castle < 0) return true;
    const int start = points[startPoint].ownCastle;
    return start >= 0 && castles[castle].ownState == castles[start].ownState;
}

Vec2 Battlefield::GetPoint(const std::vector<Vec2>& built, int point, int next) const {
    const PathPoint& here = points[point];
    if (built.empty()) {
        // Leaving downwards uses the gate on that side, when the castle has one.
        const Vec2 dir = next >= 0 ? (points[next].position - here.position).Normalized() : Vec2{};
        const float a = std::atan2(dir.y, dir.x);
        if (-kPi / 2 < a && a < -kPi / 50 && here.downRightTf) return *here.downRightTf;
        if (-0.9f * kPi < a && a < -kPi / 2 && here.downLeftTf) return *here.downLeftTf;
        return here.position;
    }
    const Vec2 dir = here.position - built.back();
    if (dir.x > 0 && dir.y > 0 && here.downLeftTf) return *here.downLeftTf;
    if (dir.x < 0 && dir.y > 0 && here.downRightTf) return *here.downRightTf;
    return here.position;
}

std::optional<std::vector<Vec2>> Battlefield::GetPath(int fromPoint, int toPoint) {
    for (PathPoint& p : points) p.lastSearchPoint = -1;
    std::deque<int> queue{fromPoint};
    std::set<int> searched;
    bool isFound = false;
    while (!queue.empty() && !isFound) {
        const int point = queue.front();
        queue.pop_front();
        const std::vector<int>& next = points[point].connectedPoints;
        if (std::ranges::find(next, toPoint) != next.end()) {
            points[toPoint].lastSearchPoint = point;
            isFound = true;
            break;
        }
        for (int neighbour : next) {
            if (searched.contains(neighbour) || neighbour == fromPoint) continue;
            if (!CanPassFromPoint(neighbour, fromPoint)) continue;
            points[neighbour].lastSearchPoint = point;
            queue.push_back(neighbour);
        }
        searched.insert(point);
    }
    if (!isFound) return std::nullopt;

    std::vector<int> route{toPoint};
    while (route.back() != fromPoint) {
        const int previous = points[route.back()].lastSearchPoint;
        // A predecessor mark always leads back to the start; a cycle would mean a broken search.
        if (previous < 0 || route.size() > points.size()) return std::nullopt;
        route.push_back(previous);
    }
    std::ranges::reverse(route);

    std::vector<Vec2> path;
    for (size_t i = 0; i < route.size(); ++i) {
        const int next = i + 1 < route.size() ? route[i + 1] : -1;
        path.push_back(GetPoint(path, route[i], next));
        // A route through an own castle passes its middle.
        const int castle = points[route[i]].ownCastle;
        if (i > 0 && i + 1 < route.size() && castle >= 0) path.push_back(castles[castle].position);
    }
    return path;
}

bool Battlefield::IsAllMyCastle() const {
    return std::ranges::all_of(castles,
                               [](const Castle& c) { return c.ownState == OwnState::Our; });
}

int Battlefield::GetMyCastleCount(int equieOrGreateLevel) const {
    return static_cast<int>(std::ranges::count_if(castles, [&](const Castle& c) {
        return c.ownState == OwnState::Our && c.level >= equieOrGreateLevel;
    }));
}

int Battlefield::IncomingTroops(int castle, OwnState owner) const {
    int count = 0;
    for (const Tank& tank : tanks) {
        if (tank.isActive && tank.targetCastle == castle && tank.ownState == owner) ++count;
    }
    for (const std::vector<Launch>* tasks : {&myTasks, &enermyTasks}) {
        count += static_cast<int>(std::ranges::count_if(*tasks, [&](const Launch& launch) {
            return launch.targetCastle == castle && launch.ownState == owner;
        }));
    }
    return count;
}

// The step.

void Battlefield::Step(float realDt) {
    if (!isPlaying) return;
    const float s = kStep;
    timeAcc += s;
    TickTanks(s);
    TickShots(s);
    if (level >= 3) TickEnemy(realDt);

    if (timeAcc >= 1) {
        timeAcc -= 1;
        --leftTime;
        // A won level waits for its report while the clock runs on; it cannot run out any more.
        if (leftTime == 0 && !isFinished) {
            isPlaying = false;
            outcome = Outcome::TimeOver;
            return;
        }
    }

    myCount = TankCount(true);
    otherCount = TankCount(false);
    bool enemyHolds = false;
    bool playerHolds = false;
    for (int castle = 0; castle < static_cast<int>(castles.size()); ++castle) {
        TickCastle(castle, s, realDt);
        const Castle& c = castles[castle];
        if (c.ownState == OwnState::Enermy) {
            otherCount += c.count;
            enemyHolds = true;
        } else if (c.ownState == OwnState::Our) {
            myCount += c.count;
            playerHolds = true;
        }
    }
    if (isFinished) return;
    if (!enemyHolds && otherCount == 0) {
        isFinished = true;
        outcome = Outcome::Won;
    } else if (!playerHolds && myCount == 0) {
        isPlaying = false;
        outcome = Outcome::AllDying;
    }
}

// Tanks.

void Battlefield::TickTanks(float dt) {
    for (bool isOur : {true, false}) {
        for (int slot = static_cast<int>(tanks.size()) - 1; slot >= 0; --slot) {
            const Tank& tank = tanks[slot];
            if (tank.isActive && (tank.ownState == OwnState::Our) == isOur) TickTank(slot, dt);
        }
    }
    for (std::vector<Launch>* tasks : {&myTasks, &enermyTasks}) {
        for (int i = static_cast<int>(tasks->size()) - 1; i >= 0; --i) {
            Launch& launch = (*tasks)[i];
            launch.leftTime -= dt;
            if (launch.leftTime > 0) continue;
            const Launch due = std::move(launch);
            tasks->erase(tasks->begin() + i);
            AddTank(due);
        }
    }
    UpdateRanges();
}

void Battlefield::TickTank(int slot, float dt) {
    Tank& tank = tanks[slot];
    // One segment's part per step: at a step of 0 a tank that stands at a corner turns it.
    if (tank.leftTime > 0) {
        tank.leftTime = std::max(0.0f, tank.leftTime - dt);
        const float t = tank.allTime > 0 ? Clamp01(tank.leftTime / tank.allTime) : 0;
        tank.position = tank.nextPoint + (tank.lastPoint - tank.nextPoint) * t;
        return;
    }
    if (tank.path.empty()) return;
    if (tank.curIndex + 1 >= static_cast<int>(tank.path.size())) {
        OnTankEnter(tank.targetCastle, slot);
        return;
    }
    ++tank.curIndex;
    tank.lastPoint = tank.path[tank.curIndex - 1];
    tank.nextPoint = tank.path[tank.curIndex];
    tank.position = tank.lastPoint;
    const Vec2 segment = tank.nextPoint - tank.lastPoint;
    // Mirrored when the segment turns anticlockwise from straight up: it points left or down.
    tank.isMirrored = Vec2{0, 1}.Cross(segment) > 0 || (segment.x == 0 && segment.y < 0);
    tank.leftTime = tank.allTime = segment.Length() / Rules::TankSpeed;
}

void Battlefield::AddTanks(const std::vector<Vec2>& route, OwnState owner, int target, int count,
                           TankType kind) {
    const std::array<std::vector<Vec2>, 3> lanes{LanePath(route, -Rules::LaneGap), route,
                                                 LanePath(route, Rules::LaneGap)};
    std::vector<Launch>& tasks = owner == OwnState::Our ? myTasks : enermyTasks;
    for (int i = 0; i < count; ++i) {
        tasks.push_back({.leftTime = Rules::RowGap / Rules::TankSpeed * static_cast<float>(i / 3),
                         .path = lanes[i % 3],
                         .ownState = owner,
                         .targetCastle = target,
                         .tankType = kind});
    }
}

void Battlefield::AddTank(const Launch& launch) {
    auto free = std::ranges::find_if(tanks, [](const Tank& t) { return !t.isActive; });
    if (free == tanks.end()) free = tanks.insert(tanks.end(), Tank{});
    *free = Tank{.serial = nextSerial++,
                 .isActive = true,
                 .ownState = launch.ownState,
                 .tankType = launch.tankType,
                 .targetCastle = launch.targetCastle,
                 .path = launch.path,
                 .position = launch.path.empty() ? Vec2{} : launch.path.front()};
    TickTank(static_cast<int>(free - tanks.begin()), 0);
}

void Battlefield::RemoveTank(int slot) {
    tanks[slot].isActive = false;
    tanks[slot].path.clear();
}

int Battlefield::TankCount(bool isOur) const {
    int count = 0;
    for (const Tank& tank : tanks) {
        if (tank.isActive && (tank.ownState == OwnState::Our) == isOur) count += tank.count;
    }
    return count + static_cast<int>((isOur ? myTasks : enermyTasks).size());
}

// A tower notes the tanks inside its circle in the order they drove in; a tank that leaves the
// field leaves the circle too.
void Battlefield::UpdateRanges() {
    for (Castle& castle : castles) {
        if (!castle.tower) continue;
        Tower& tower = *castle.tower;
        const float reach = castle.TowerRange() + Rules::TankRadius;
        std::erase_if(tower.enterTankList, [&](int slot) {
            const Tank& t = tanks[slot];
            return !t.isActive || Distance(t.position, castle.position) > reach;
        });
        for (int slot = 0; slot < static_cast<int>(tanks.size()); ++slot) {
            const Tank& t = tanks[slot];
            if (!t.isActive || Distance(t.position, castle.position) > reach) continue;
            if (std::ranges::find(tower.enterTankList, slot) == tower.enterTankList.end()) {
                tower.enterTankList.push_back(slot);
            }
        }
        tower.isShowingRange = std::ranges::any_of(tower.enterTankList, [&](int slot) {
            return IsHostile(tanks[slot].ownState, castle.ownState);
        });
    }
}

// Shots.

void Battlefield::AddBullet(Vec2 from, int slot) {
    auto free = std::ranges::find_if(shots, [](const Shot& s) { return !s.isActive; });
    if (free == shots.end()) free = shots.insert(shots.end(), Shot{});
    const Tank& target = tanks[slot];
    *free = Shot{.isActive = true,
                 .from = from,
                 .to = target.position,
                 .duration = Distance(from, target.position) / Rules::ShotSpeed,
                 .targetSlot = slot,
                 .targetSerial = target.serial,
                 .position = from};
    events.push_back({.kind = FieldEvent::ShotFired, .at = from});
}

void Battlefield::TickShots(float dt) {
    for (int i = static_cast<int>(shots.size()) - 1; i >= 0; --i) {
        Shot& shot = shots[i];
        if (!shot.isActive) continue;
        shot.elapsed += dt;
        const float u = shot.duration > 0 ? Clamp01(shot.elapsed / shot.duration) : 1;
        shot.position = Lerp(shot.from, shot.to, u) + Vec2{0, Rules::ShotArc * 4 * u * (1 - u)};
        const bool isRight = shot.to.x >= shot.from.x;
        const float turn = (isRight ? -90.0f : 270.0f) * (shot.to.y > shot.from.y ? 0.5f : 1);
        shot.rotation = Lerp(90, turn, u);

        const bool touches = std::ranges::any_of(tanks, [&](const Tank& t) {
            return t.isActive &&
                   Distance(t.position, shot.position) < Rules::ShotRadius + Rules::TankRadius;
        });
        if (touches) {
            // The slot may hold another tank by now: a target that has left the field is spared.
            Tank& target = tanks[shot.targetSlot];
            if (target.isActive && target.serial == shot.targetSerial) {
                events.push_back({.kind = FieldEvent::TankDestroyed, .at = target.position});
                RemoveTank(shot.targetSlot);
            }
            shot.isActive = false;
        } else if (u >= 1) {
            shot.isActive = false;
        }
    }
}

// Castles.

void Battlefield::TickCastle(int index, float dt, float realDt) {
    Castle& castle = castles[index];
    if (castle.tower) {
        Tower& tower = *castle.tower;
        tower.timeAcc += dt;
        if (tower.timeAcc > Rules::AttackInterval) {
            for (int slot : tower.enterTankList) {
                if (!IsHostile(tanks[slot].ownState, castle.ownState)) continue;
                AddBullet(castle.position + Vec2{0, Rules::ShotRise}, slot);
                tower.timeAcc = 0;
                break;
            }
        }
    }
    if (castle.isUpgrading) {
        castle.upgradeLeft -= dt;
        if (castle.upgradeLeft <= 0) {
            castle.isUpgrading = false;
            ++castle.level;
            events.push_back({FieldEvent::UpgradeFinished, index});
        }
    }
    const int capacity = Rules::LevelMaxCapacity[castle.level];
    if (castle.isAutoCreateTank && castle.count < capacity) {
        castle.accIncreaseTime += realDt;
        if (castle.ownState == OwnState::Our && isBoostActive) castle.accIncreaseTime += realDt;
        if (castle.accIncreaseTime > Rules::LevelIncreaseTime[castle.level]) {
            ++castle.count;
            castle.accIncreaseTime -= Rules::LevelIncreaseTime[castle.level];
        }
    }
    if (castle.count > capacity) {
        castle.accDecreaseTime += realDt;
        if (castle.accDecreaseTime > Rules::DecreaseTime) {
            castle.accDecreaseTime -= 1;
            --castle.count;
            ShowTip(index, 1);
        }
    }
}

void Battlefield::Upgrade(int index) {
    Castle& castle = castles[index];
    if (!castle.CanLevelUp()) return;
    const int cost = Rules::LevelUpCost[castle.level];
    castle.count -= cost;
    ShowTip(index, cost);
    castle.isUpgrading = true;
    castle.upgradeLeft = Rules::LevelUpTime[castle.level];
}

bool Battlefield::TapCastle(int index, double seconds) {
    Castle& castle = castles[index];
    if (castle.ownState != OwnState::Our) return false;
    const bool isDouble = seconds - castle.lastTimeClick < Rules::DoubleTapSeconds;
    castle.lastTimeClick = seconds;
    if (!isDouble || !castle.CanLevelUp()) return false;
    Upgrade(index);
    events.push_back({FieldEvent::UpgradeStarted, index});
    return true;
}

void Battlefield::TrySendOutTank(int from, int to, int count) {
    if (from == to) return;
    Castle& castle = castles[from];
    const std::optional<std::vector<Vec2>> path = GetPath(castle.point, castles[to].point);
    if (!path) return;
    const int number = std::min(count == -1 ? castle.count / 2 : count, castle.count);
    if (number <= 0) return;
    castle.count -= number;
    ShowTip(from, number);
    events.push_back({FieldEvent::TanksSent, from, number});
    AddTanks(*path, castle.ownState, to, number, castle.tankType);
}

void Battlefield::OnTankEnter(int index, int slot) {
    Castle& castle = castles[index];
    const Tank& tank = tanks[slot];
    const OwnState attacker = tank.ownState;
    if (attacker == castle.ownState) {
        castle.count += tank.count;
    } else {
        // A neutral castle's people give way one at a time, whatever a tank carries.
        castle.count -= castle.ownState == OwnState::None ? 1 : tank.count;
        ShowTip(index, 1);
        events.push_back({FieldEvent::Hit, index});
        if (castle.count < 0) {
            if (castle.ownState == OwnState::Our) ++beOccupiedCount;
            castle.count = -castle.count;
            castle.level = 1;
            events.push_back({.kind = FieldEvent::OwnerChanged,
                              .castle = index,
                              .from = castle.ownState,
                              .to = attacker});
            castle.ownState = attacker;
            // What was paid for a running upgrade is lost with the castle.
            castle.isUpgrading = false;
            castle.upgradeLeft = 0;
        }
    }
    RemoveTank(slot);
}

// The enemy.

namespace {

// The enemy plays each castle from what it sees of its neighbours, and every choice is a draw, so
// that the player cannot read the next move off the field.

/// A later neighbour of a kind takes the earlier one's place as the target half the time, so the
/// enemy does not always turn on the same castle.
constexpr float kRetargetChance = 0.5f;
/// A castle that sees only the player's castles raids about one turn in five, whatever it holds:
/// the front is never quiet for long.
constexpr float kRaidChance = 0.2f;
/// Raising a castle is one turn in ten, so that the enemy spends most of its troops on the field.
constexpr float kUpgradeChance = 0.1f;
/// Half the turns in which it could take a neutral castle, it waits and lets its troops grow.
constexpr float kExpandChance = 0.5f;

struct Span {
    float low;
    float high;
};
/// An attack or an expansion sends most of the troops and keeps a few at home.
constexpr Span kAttackShare{0.7f, 0.98f};
/// A reinforcement sends between a third and two thirds, so that the sender still stands.
constexpr Span kReinforceShare{0.3f, 0.7f};
/// How many times the target's troops a castle must hold before it moves: one to two times against
/// a player's castle, and a wider edge, two to two and a half, against a neutral one, which can
/// wait.
constexpr Span kAttackEdge{1, 2};
constexpr Span kExpandEdge{2, 2.5f};

/// A castle holds more than half of what its level can.
bool IsHalfFull(const Castle& castle) {
    return castle.count > Rules::LevelMaxCapacity[castle.level] / 2;
}

}  // namespace

void Battlefield::TickEnemy(float realDt) {
    memory.accTime += realDt;
    if (memory.accTime < Rules::AIInterval) return;
    memory.accTime -= Rules::AIInterval;
    int our = 0;
    int enemy = 0;
    int sent = 0;
    for (int castle = 0; castle < static_cast<int>(castles.size()); ++castle) {
        switch (castles[castle].ownState) {
            case OwnState::Our: ++our; break;
            case OwnState::None: break;
            case OwnState::Enermy:
                ++enemy;
                if (sent < Rules::MaxSendCount && CheckAndSendAICommand(castle)) ++sent;
                break;
        }
    }
    memory.ourCastleCount = our;
    memory.enermyCastleCount = enemy;
}

bool Battlefield::CheckAndSendAICommand(int index) {
    Castle& castle = castles[index];
    const bool canUpgrade = castle.CanLevelUp();
    const auto chance = [&](float odds) { return draw(0, 1) < odds; };
    const auto drawIn = [&](Span span) { return draw(span.low, span.high); };
    int foe = -1;
    int neutral = -1;
    int friendly = -1;
    for (int other : castle.connectedCastles) {
        int& pick = castles[other].ownState == OwnState::Our    ? foe
                    : castles[other].ownState == OwnState::None ? neutral
                                                                : friendly;
        if (pick < 0 || draw(0, 1) > kRetargetChance) pick = other;
    }
    if (castle.connectedCastles.empty()) return false;

    const bool isHalfFull = IsHalfFull(castle);
    const auto send = [&](int target, float share) {
        TrySendOutTank(index, target, static_cast<int>(std::floor(share * castle.count)));
        return true;
    };
    if (friendly < 0 && neutral < 0 && chance(kRaidChance)) return send(foe, drawIn(kAttackShare));
    if (foe < 0 && neutral < 0) {
        if (canUpgrade && chance(kUpgradeChance)) {
            Upgrade(index);
            return false;
        }
        const Castle& ally = castles[friendly];
        const bool isFront = ally.connectedCastles.size() >= 2 &&
                             std::ranges::any_of(ally.connectedCastles, [&](int c) {
                                 return castles[c].ownState == OwnState::Our;
                             });
        // The fewer castles the enemy holds, the more often it reinforces. 0/0 on the first turn
        // reads as not a number, and no draw passes it.
        const float enemyShare =
            static_cast<float>(memory.enermyCastleCount) /
            static_cast<float>(memory.ourCastleCount + memory.enermyCastleCount);
        if (isFront && draw(0, 1) > enemyShare &&
            ally.count < Rules::LevelMaxCapacity[ally.level] / 2) {
            return send(friendly, drawIn(kReinforceShare));
        }
        return false;
    }
    if (foe >= 0 && isHalfFull && drawIn(kAttackEdge) * castles[foe].count < castle.count) {
        return send(foe, drawIn(kAttackShare));
    }
    if (canUpgrade && chance(kUpgradeChance)) {
        Upgrade(index);
        return false;
    }
    if (neutral >= 0 && draw(0, 1) > kExpandChance && isHalfFull &&
        drawIn(kExpandEdge) * castles[neutral].count < castle.count) {
        const bool isAllIn =
            memory.enermyCastleCount <= 0 && memory.enermyCastleCount < memory.ourCastleCount;
        return send(neutral, isAllIn ? 1.0f : drawIn(kAttackShare));
    }
    return false;
}

// The drag.

void DragSelection::TryAdd(const Battlefield& field, int castle, bool isOver) {
    if (field.Castles()[castle].ownState != OwnState::Our) return;
    if (std::ranges::find(selected, castle) != selected.end()) return;
    if (isOver && selected.empty()) return;
    selected.push_back(castle);
}

std::optional<std::vector<int>> DragSelection::Release(Battlefield& field) {
    std::optional<std::vector<int>> senders;
    if (over >= 0) {
        senders.emplace();
        for (int castle : selected) {
            // A castle taken by the enemy while the finger was on its way sends nothing.
            if (field.Castles()[castle].ownState == OwnState::Our) {
                field.TrySendOutTank(castle, over, -1);
            }
            senders->push_back(castle);
        }
    }
    Clear();
    return senders;
}

void DragSelection::Clear() {
    selected.clear();
    over = -1;
}

}  // namespace conquest
