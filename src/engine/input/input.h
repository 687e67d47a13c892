#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;
    Vec2 pressPosition;
};

/// A component that is told about touches. They go to the front node under the finger that catches
/// touches, or else to the nearest of its ancestors that has such a component.
class PointerHandler {
public:
    virtual void OnPointerDown(const Touch&) {}
    /// Ends every press, wherever the finger is by then, and also when a list takes it over.
    virtual void OnPointerUp(const Touch&) {}
    /// The finger was lifted on the node that it pressed.
    virtual void OnPointerClick(const Touch&) {}
    virtual void OnPointerEnter(const Touch&) {}
    virtual void OnPointerExit(const Touch&) {}

protected:
    ~PointerHandler() = default;
};

/// A component that follows a finger which has moved away from where it pressed.
class DragHandler {
public:
    /// A drag that is declined goes on to the ancestors, so lists can lie across each other.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const Touch&) {}
    virtual void OnDrag(const Touch&) {}
    virtual void OnEndDrag(const Touch&) {}
    /// Notches away from the player. Answers whether it has used them.
    virtual bool OnWheel(float /*notches*/) { return false; }

protected:
    ~DragHandler() = default;
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// What has the keyboard while the player types.
class KeyboardHandler : public Component {
public:
    virtual void OnTextTyped(std::string_view text) = 0;
    virtual void OnEditKey(EditKey key) = 0;
    virtual void OnFocusLost() = 0;
};

/// A control that a tap at `point` would reach now.
struct ReachableControl {
    Node* node = nullptr;
    /// The part of it that is not cut off, in screen pixels.
    Rect rect;
    Vec2 point;
};

/// Touches, wheel and keyboard. The window reports them at any time; they are handed out at the
/// start of the next frame, one change of phase per finger and frame.
class Input {
public:
    static constexpr int kMouseFinger = 0;

    static void PointerDown(int fingerId, Vec2 position);
    /// For the mouse also while no button is held, so that the wheel knows where it is.
    static void PointerMove(int fingerId, Vec2 position);
    static void PointerUp(int fingerId, Vec2 position);
    /// Ends all touches without a click, as when the window is left.
    static void CancelTouches();
    static void Wheel(float notches);
    static void TypeText(std::string text);
    static void Key(EditKey key);
    static void Shake();
    /// Whether Escape was pressed in this frame with no field taking the keys: the player wants
    /// to go back.
    static bool BackPressed();
    /// Whether Enter was pressed in this frame with no field taking the keys: the player says yes
    /// to what lies on top.
    static bool ConfirmPressed();

    static const std::vector<Touch>& Touches();
    static Vec2 PointerPosition();
    /// This frame's wheel notches if the pointer is not over the interface; they stand for a pinch.
    static float Pinch();
    /// In g. A shake is one frame of a sharp upward jolt.
    static Vec2 Acceleration();

    /// A picture over the screen may stand for what it points at: a press that begins where the
    /// redirect answers a place is taken to that place, and the finger with it until it is lifted.
    /// One at a time; null takes it away.
    using PressRedirect = std::function<std::optional<Vec2>(Vec2 position)>;
    static void RedirectPresses(PressRedirect redirect);
    /// Where a press that begins at this point is taken.
    static Vec2 PressedPoint(Vec2 position);

    static bool IsOverUI(Vec2 position);
    static bool IsOverUI(const Touch& touch) { return IsOverUI(touch.position); }
    /// The node whose handlers a tap at this point would reach, or null.
    static Node* ControlAt(Vec2 position);
    /// Back to front, each with a point where a press reaches it, redirected or not.
    static std::vector<ReachableControl> ReachableControls();

    /// The subtree takes no press for that many seconds of real time: what has just come under
    /// the pointer is not pressed before it could be seen. A press in that time is lost, and holds
    /// the subtree as long again, since a player clicking on and on has not looked yet.
    static void HoldTaps(const Node& subtree, double seconds);
    /// Whether a press on the node would be lost now.
    static bool AreTapsHeld(const Node& node);
    static bool AreTapsHeldAt(Vec2 position);
    static bool AnyTapsHeld();

    static KeyboardHandler* Focus();
    static void SetFocus(KeyboardHandler* handler);
    static bool IsTyping() { return Focus() != nullptr; }
};
