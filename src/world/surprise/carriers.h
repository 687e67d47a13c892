#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/layout/handler.h"
#include "engine/scene/bound.h"

class BuildingCoinEffect;
class Collider;
class PlatformClick;
class Skeleton;

/// The carriage that brings a surprise of coins: down one of the island's two roads, pausing at
/// each stop, and back along the other. Most carriages pay when tapped; some open the coins
/// dialog, which offers more for an advert. There is one, made on first use and kept hidden.
class Carriage : public Component {
public:
    static constexpr float MultipleChance = 0.3f;
    static constexpr float kStopSeconds = 5;
    /// Whether the running carriage opens the coins dialog instead of paying at once.
    static inline bool isMultipleChance = false;

    static void ClearPaths();
    static void AddPath(std::vector<Vec2> points);
    /// Lays the two roads, which stand at the same place on every island.
    static void SetCenterPoint(Vec2 pos, float width, float height);
    static const std::vector<std::vector<Vec2>>& Paths() { return paths; }
    /// Sets off; false, with a warning, while no island has laid its roads.
    static bool Show();
    static void Hide();
    /// The one carriage, or null before the first.
    static Carriage* Find();

    void Move(std::vector<Vec2> points, bool isReverse, std::function<void()> cb);
    void StopMove();
    void UpdateDir(Vec2 nextPoint);
    void ShowCollectEffect();
    bool IsRunning() const { return move.IsActive() || isStopped; }

    void Configure(LayoutAttributes& attributes) override;

private:
    HANDLER(OnClicked);
    void SetTappable(bool isTappable);
    void PlaceAt(float distance);
    void StopAt(size_t waypoint);

    Bound<Skeleton> feshSke{this, "feshSke"};
    Bound<PlatformClick> platformClick{this, "carriage"};
    Bound<Collider> boxCollider2D{this, "carriage"};
    Bound<BuildingCoinEffect> coinEffect{this, "coinEffect"};
    float movePerSecond = 2;
    Tween move;
    Tween delay;
    bool isStopped = false;
    std::vector<Vec2> route;
    std::vector<float> reachedAt;  ///< The distance along the route of each waypoint.
    size_t nextWaypoint = 0;

    static inline std::vector<std::vector<Vec2>> paths;
    static constexpr Vec2 centerPos{0, 0};
};

/// The causeways that the carriage drives along, laid piece by piece over the channels.
class CarriageRoads : public Component {
public:
    void Lay(const std::vector<std::vector<Vec2>>& roads);

private:
    Bound<Node> piece{this, "piece"};
    Bound<Node> stop{this, "stop"};
};

/// The flying boat that brings a surprise box straight across the island. A tap opens its dialog
/// at any point of the flight; it never pays by itself.
class FlyBoart : public Component {
public:
    /// The map sets a diagonal across the island, from its lower left to its upper right.
    static void SetBoartPath(Vec2 start, Vec2 end);
    static void Show();
    static void Hide();
    static bool IsShowing();
    static FlyBoart* Find();

    void Move(Vec2 start, Vec2 end);
    void Configure(LayoutAttributes& attributes) override;

private:
    HANDLER(OnClicked);

    Bound<Skeleton> flySke{this, "flySke"};
    float movePerSecond = 0.1f;
    Tween move;

    static inline Vec2 startPos, endPos;
};

/// A crate of supplies that drifts on a parachute across the view, from its lower left to its
/// upper right, and opens the dialog of the gift out when tapped; at the far corner it takes the
/// gift away. One is kept for each kind of crate, made from its template on first use. Every gift
/// of today comes by carriage or flying boat, so nothing sends a crate yet.
class SupriseRewardSupply : public Component {
public:
    static constexpr float kCrossingSeconds = 20;

    /// The crate of this kind, made under the island the first time; null without an island or
    /// without its template.
    static SupriseRewardSupply* CreateSupriseRewardSupply(const std::string& strRes);

    void Appear();
    void Disappear();
    void MoveComplete();

private:
    HANDLER(OnSupplyClicked);

    Tween move;

    static inline std::map<std::string, Handle<Node>> dictPool;
};
