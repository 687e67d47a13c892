#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vec2.h"

/// The conquest's names are plain words (a level, a castle, a tank), so they live apart.
namespace conquest {

enum class OwnState { None = 0, Our = 1, Enermy = 2 };
/// Only the tower changes what a castle does: it shoots at passing tanks. The rest are looks.
enum class BuildType { Type1 = 0, Type2 = 1, Type3 = 2, Tower = 3 };
enum class TankType { Type1 = 0, Type2 = 1 };

/// One castle as a level lays it out.
struct CastleSpec {
    std::string name;
    Vec2 position;
    OwnState ownState = OwnState::None;
    int level = 1;
    int count = 0;
    bool isAutoCreateTank = true;
    TankType tankType = TankType::Type1;
    BuildType buildType = BuildType::Type1;
    /// The names of the points that a road joins to this one.
    std::vector<std::string> roads;
};

/// A bend of a road between castles.
struct WaypointSpec {
    std::string name;
    Vec2 position;
    std::vector<std::string> roads;
};

/// A level's map: castles and the road points between them, in scene units (pixels of the
/// 1920x1080 screen, from its middle, y up).
struct LevelSpec {
    std::vector<CastleSpec> castles;
    std::vector<WaypointSpec> waypoints;
};

/// The rules' numbers, by castle level (index 0 is not used).
struct Rules {
    static constexpr int MaxLevel = 5;
    static constexpr std::array<int, 6> LevelUpCost{0, 5, 10, 15, 20, 0};
    static constexpr std::array<float, 6> LevelUpTime{0, 3, 4, 6, 7, 0};
    static constexpr std::array<int, 6> LevelMaxCapacity{0, 10, 20, 30, 40, 50};
    static constexpr std::array<float, 6> LevelIncreaseTime{0, 1.25f, 1.0f, 0.75f, 0.5f, 0.5f};
    /// A castle above its capacity loses a troop each this many seconds.
    static constexpr float DecreaseTime = 1.0f;
    /// Two taps on a castle within this many seconds upgrade it.
    static constexpr float DoubleTapSeconds = 0.75f;

    static constexpr float TankSpeed = 200;
    /// Rows of three tanks leave this far apart along the road, in lanes this far apart.
    static constexpr float RowGap = 30;
    static constexpr float LaneGap = 20;
    /// Where roads from below enter a castle and roads downwards leave it, from its middle.
    static constexpr Vec2 DownLeftGate{-58, -34};
    static constexpr Vec2 DownRightGate{58, -34};

    /// A tower's reach at level 1, and its growth by level. Level 4 lies between 3 and 5.
    static constexpr float TowerRadius = 170;
    static constexpr std::array<float, 6> LevelRadius{0, 1.0f, 1.05f, 1.1f, 1.15f, 1.2f};
    static constexpr float AttackInterval = 1.0f;
    static constexpr float ShotSpeed = 500;
    static constexpr float ShotArc = 100;
    static constexpr float ShotRise = 25;
    /// A shot flies to where its tank was, so these decide how often it hits: a lone tank close
    /// by, or one in a column, whose next row drives into the shot's landing.
    static constexpr float ShotRadius = 12;
    static constexpr float TankRadius = 22;

    static constexpr float AIInterval = 2.0f;
    static constexpr int MaxSendCount = 1;
};

/// One troop on its way along a road.
struct Tank {
    /// Tells a tank apart from whatever later reuses its slot.
    int serial = 0;
    bool isActive = false;
    OwnState ownState = OwnState::None;
    TankType tankType = TankType::Type1;
    int targetCastle = -1;
    int count = 1;
    std::vector<Vec2> path;
    int curIndex = 0;
    float leftTime = 0;
    float allTime = 0;
    Vec2 lastPoint;
    Vec2 nextPoint;
    Vec2 position;
    /// The picture faces left.
    bool isMirrored = false;
};

/// A tank that waits to leave its castle.
struct Launch {
    float leftTime = 0;
    std::vector<Vec2> path;
    OwnState ownState = OwnState::None;
    int targetCastle = -1;
    TankType tankType = TankType::Type1;
};

/// A tower's shot, flying in an arc to where its tank was when it fired.
struct Shot {
    bool isActive = false;
    Vec2 from;
    Vec2 to;
    float duration = 0;
    float elapsed = 0;
    int targetSlot = -1;
    int targetSerial = 0;
    Vec2 position;
    float rotation = 90;
};

/// The part of a tower castle that shoots.
struct Tower {
    float timeAcc = 0;
    /// Tank slots inside the range, in the order they drove in.
    std::vector<int> enterTankList;
    bool isShowingRange = false;
};

struct Castle {
    std::string name;
    Vec2 position;
    OwnState ownState = OwnState::None;
    int level = 1;
    int count = 0;
    bool isAutoCreateTank = true;
    TankType tankType = TankType::Type1;
    BuildType buildType = BuildType::Type1;
    int point = -1;
    std::vector<int> connectedCastles;
    float accIncreaseTime = 0;
    float accDecreaseTime = 0;
    double lastTimeClick = -1e9;
    bool isUpgrading = false;
    float upgradeLeft = 0;
    std::optional<Tower> tower;

    bool CanLevelUp() const;
    float TowerRange() const { return Rules::TowerRadius * Rules::LevelRadius[level]; }
};

struct PathPoint {
    Vec2 position;
    std::vector<int> connectedPoints;
    int ownCastle = -1;
    std::optional<Vec2> downLeftTf;
    std::optional<Vec2> downRightTf;
    int lastSearchPoint = -1;
};

/// What happened in a step, for the screen to show and the guides to follow.
struct FieldEvent {
    enum Kind {
        TroopLoss,       ///< `castle` shows "-amount"
        Hit,             ///< a hostile tank reached `castle`
        OwnerChanged,    ///< `castle` went from `from` to `to`
        UpgradeStarted,  ///< by the player's double tap
        UpgradeFinished,
        TanksSent,  ///< `castle` sent `amount` troops
        ShotFired,
        TankDestroyed,  ///< by a shot, at `at`
    };
    Kind kind;
    int castle = -1;
    int amount = 0;
    OwnState from = OwnState::None;
    OwnState to = OwnState::None;
    Vec2 at;
};

/// What the enemy remembers from turn to turn, also from one level to the next.
struct EnemyMemory {
    float accTime = 0;
    int ourCastleCount = 0;
    int enermyCastleCount = 0;
};

/// A uniform draw between two bounds.
using Draw = std::function<float(float min, float max)>;

/// One level being played: castles that grow troops, roads, tanks, towers and the enemy. It knows
/// nothing of the screen: a step moves everything, and the screen reads the result.
class Battlefield {
public:
    enum class Outcome { Playing, Won, TimeOver, AllDying };

    /// The fixed step by which every frame advances tanks, shots, upgrades and the clock.
    static constexpr float kStep = 0.016f;

    Battlefield(const LevelSpec& spec, int level, int timeLimit, Draw draw, EnemyMemory& memory,
                bool isBoostActive = false);

    /// One frame: tanks, shots, upgrades and the clock move by the fixed step; troop growth and
    /// the enemy's clock by the frame's real time.
    void Step(float realDt);

    // What the player does.
    /// Sends troops from `from` to `to` along the roads: `count`, or half when -1.
    void TrySendOutTank(int from, int to, int count);
    /// A tap on a castle at a moment in seconds; the second of two quick taps on an own castle
    /// upgrades it. Answers whether it did.
    bool TapCastle(int castle, double seconds);
    void Upgrade(int castle);

    /// The route from one castle to another, or nothing when the roads pass a castle of another
    /// owner.
    std::optional<std::vector<Vec2>> GetPath(int fromPoint, int toPoint);

    bool IsAllMyCastle() const;
    int GetMyCastleCount(int equieOrGreateLevel) const;
    /// Troops of that side on the road, or waiting to leave, towards a castle.
    int IncomingTroops(int castle, OwnState owner) const;

    const std::vector<Castle>& Castles() const { return castles; }
    const std::vector<PathPoint>& Points() const { return points; }
    const std::vector<Tank>& Tanks() const { return tanks; }
    const std::vector<Shot>& Shots() const { return shots; }
    std::vector<FieldEvent> TakeEvents() { return std::exchange(events, {}); }

    int level;
    int timeLimit;
    int leftTime;
    int myCount = 0;
    int otherCount = 0;
    int beOccupiedCount = 0;
    bool isPlaying = true;
    bool isFinished = false;
    Outcome outcome = Outcome::Playing;

private:
    void Connect(const LevelSpec& spec);
    void SearchConnectedCastle(int castle);
    Vec2 GetPoint(const std::vector<Vec2>& built, int point, int next) const;
    bool CanPassFromPoint(int point, int startPoint) const;

    void TickTanks(float dt);
    void TickTank(int slot, float dt);
    void AddTanks(const std::vector<Vec2>& route, OwnState owner, int target, int count,
                  TankType kind);
    void AddTank(const Launch& launch);
    void RemoveTank(int slot);
    int TankCount(bool isOur) const;
    void UpdateRanges();

    void TickShots(float dt);
    void AddBullet(Vec2 from, int slot);

    void TickCastle(int castle, float dt, float realDt);
    void OnTankEnter(int castle, int slot);
    void ShowTip(int castle, int amount) {
        events.push_back({FieldEvent::TroopLoss, castle, amount});
    }

    void TickEnemy(float realDt);
    bool CheckAndSendAICommand(int castle);

    std::vector<Castle> castles;
    std::vector<PathPoint> points;
    std::vector<Tank> tanks;
    std::vector<Launch> myTasks;
    std::vector<Launch> enermyTasks;
    std::vector<Shot> shots;
    std::vector<FieldEvent> events;
    Draw draw;
    EnemyMemory& memory;
    bool isBoostActive;
    float timeAcc = 0;
    int nextSerial = 1;
};

/// The castles that a drag has gathered: it starts on an own castle, takes up every further own
/// castle that the finger passes, and sends them all to the castle under the finger at release.
class DragSelection {
public:
    /// A press on a castle (`isOver` false), or the finger leaving one (`isOver` true), which adds
    /// it only to a drag in progress.
    void TryAdd(const Battlefield& field, int castle, bool isOver);
    void SetOver(int castle) { over = castle; }
    int Over() const { return over; }
    const std::vector<int>& Selected() const { return selected; }
    /// Sends every gathered castle that is still the player's to the castle under the finger, and
    /// ends the drag. Answers the castles that took part, or nothing when released elsewhere.
    std::optional<std::vector<int>> Release(Battlefield& field);
    void Clear();

private:
    std::vector<int> selected;
    int over = -1;
};

}  // namespace conquest
