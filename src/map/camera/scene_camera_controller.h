#pragma once

#include <limits>
#include <optional>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"

/// The camera over the island: one finger pans and flings it, two fingers or the wheel zoom, and it
/// stays within reach of the buildings. Disabling it takes the camera out of the player's hands.
class SceneCameraController : public Component {
public:
    using Callback = std::function<void()>;

    /// Of a fling, in world units a second.
    static constexpr float maxSpeed = 30;
    static constexpr float minOthographicSize = 4;
    static constexpr float maxOthographicSize = 15;

    void SetViewRect(Vec2 leftbottom, Vec2 rightup) { viewRect = {leftbottom, rightup}; }
    /// Where the islets lie. However the map is dragged or zoomed, one of them stays in view.
    void SetIslands(std::vector<Vec2> places) { islands = std::move(places); }
    /// Leaves the point alone while the controller is disabled.
    Vec2 CheckBounds(Vec2 pos) const;
    /// The camera may go half a view beyond the view rectangle, but no further than keeps the
    /// middle of an islet on the screen, with room around it.
    Vec2 CheckBounds(Vec2 pos, float orthoSize) const;

    /// With `isBlockControl` the controller is disabled until the camera is there.
    void MoveToPosition(Vec2 pos, float time, Callback onFinish = {}, bool isBlockControl = false);
    void ScaleTo(float orthoSize, float time, Callback onFinish = {}, bool isBlockControl = false);
    void ScaleToNormal(float time, Callback onFinish = {}, bool isBlockControl = false) {
        ScaleTo(defaultCameraSize, time, std::move(onFinish), isBlockControl);
    }
    /// Sinks from the widest view down to the normal one.
    void ShowInAnimation(Callback onFinish);
    /// Ends the moves and zooms under way, and gives back the control that they blocked.
    void StopAnimations();
    void FollowTarget(Node* target) { followedTarget = target; }
    /// Keeps what the camera has just framed, such as a building's sign, clear of the panels over
    /// the map, for as long as it frames it: until a finger takes the map or the game moves the
    /// camera elsewhere. Panels that come or go later are answered as they do.
    void KeepClear(Node* framed) {
        keptClear = framed;
        restAsked.reset();
        restFrom.reset();
    }
    /// Whether the camera is keeping this node clear now.
    bool IsKeepingClear(const Node* framed) const { return framed && keptClear.Get() == framed; }
    /// The rectangles in the world of all the signs on the map. While the camera keeps a framed
    /// sign clear, it also rests where as few of the others as may be lie under a panel.
    void SetSigns(std::function<std::vector<Rect>()> signs) { allSigns = std::move(signs); }
    /// A finger holds the map.
    bool IsHeld() const { return !fingerIds.empty(); }
    /// Where the camera should stand, as near `at` as may be, for a rectangle of the world to lie
    /// clear of those of the screen, with a little room.
    static Vec2 ClearOf(const std::vector<Rect>& panels, Vec2 at, float orthoSize, Rect shown);
    /// Where the camera should rest, within a quarter of the screen of `at`: with the framed sign
    /// whole on the screen and clear of the panels, as few of the other signs on the screen as may
    /// be under one, and then as many of them whole as may be. A sign off the screen is under none.
    Vec2 RestFor(const std::vector<Rect>& panels, Vec2 at, Rect framed,
                 const std::vector<Rect>& others) const;

    Camera* mainCamera() const { return gameCamera; }
    Vec2 CameraPosition() const { return GetNode()->LocalPosition(); }
    void SetCameraPosition(Vec2 position) { GetNode()->SetLocalPosition(position); }
    float OrthographicSize() const { return gameCamera->OrthographicSize(); }
    void SetOrthographicSize(float size) { gameCamera->SetOrthographicSize(size); }
    float DefaultCameraSize() const { return defaultCameraSize; }
    void SetDefaultCameraSize(float size) { defaultCameraSize = size; }

    void SetEventSea(const std::string& color);
    void SetNormalSea() { SetEventSea("3680BA"); }

    /// A drag may also begin on the buttons that float over the buildings.
    static bool IsTouchGameScene(const Touch& touch);

    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

    Camera* gameCamera = nullptr;
    bool limitBound = true;

private:
    /// A move or a zoom made by the game.
    struct Animation {
        Tween tween;
        bool blocksControl = false;
    };

    void Animate(Animation& animation, float time, Callback onFinish, bool isBlockControl,
                 std::function<void(float)> show);
    void Stop(Animation& animation);

    std::vector<Touch> TrackFingers();
    void Pan(const Touch& finger);
    void Pinch(const Touch& first, const Touch& second);
    void ZoomAround(Vec2 screenPoint, float size);
    void Drift();
    void AutoMove();
    void StopGliding();
    void KeepInBounds();
    Vec2 WithAnIslandInView(Vec2 pos, Vec2 halfView) const;
    void KeepFramedClear();
    double SecondsSincePinch() const;

    /// Two or three islets are in view.
    float defaultCameraSize = 7.5f;
    Rect viewRect;
    std::vector<Vec2> islands;
    /// The window's size when the bounds were last applied: a narrower one shows less of the sea.
    Vec2 lastScreenSize;
    Animation move;
    Animation zoom;
    Handle<Node> followedTarget;
    Handle<Node> keptClear;
    std::function<std::vector<Rect>()> allSigns;
    /// What the last rest was worked out from, and where it is. Worked out again when a panel, a
    /// sign or the zoom changes by more than a few pixels on the screen.
    struct RestQuestion {
        std::vector<Rect> panels;
        Rect framed;
        std::vector<Rect> others;
        float orthoSize = 0;
        bool IsAbout(const RestQuestion& other, float worldPerPixel) const;
    };
    std::optional<RestQuestion> restAsked;
    std::optional<Vec2> restFrom;
    Vec2 restAt;

    /// The fingers that came down on the map: two at most.
    std::vector<int> fingerIds;
    float lastCameraSize = 0;
    bool isAutoMove = false;
    Vec2 autoMoveSpeed;
    bool isScaleMode = false;
    double lastScaleTime = -std::numeric_limits<double>::infinity();
    Vec2 midScaleTouchPos;
};
