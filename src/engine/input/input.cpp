/*
 * Gathers what the window reports about fingers, wheel and keys, and turns it once per frame into
 * calls on the handlers of nodes. Reports wait in one shared state, whose constructor hooks it
 * into the input phase of the frame. The hook first applies the reports to the fingers and
 * publishes the list of touches, and then lets the fingers, the wheel and the keystrokes call
 * handlers, in that order. Each finger remembers which nodes it touched, pressed, hovers over and
 * drags, so that every later phase reaches the right one.
 */
#include "engine/input/input.h"

#include "engine/draw/draw_order.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace {

/// A finger wobbles as it taps; it starts a drag only beyond this many pixels.
constexpr float kDragThreshold = 12;
constexpr Vec2 kShakeJolt{0, 1};

// Gathers the handlers before any of them is called, so a component that a handler adds to the
// node does not join the current round. A null node gives an empty list, which lets `Send` take
// null as "nobody".
template <class Interface>
std::vector<Interface*> RunningHandlers(const Node* node) {
    std::vector<Interface*> handlers;
    if (!node) return handlers;
    for (const auto& component : node->Components()) {
        auto* handler = dynamic_cast<Interface*>(component.get());
        if (handler && component->IsActiveAndEnabled()) handlers.push_back(handler);
    }
    return handlers;
}

template <class Interface>
void Send(const Node* node, void (Interface::*event)(const Touch&), const Touch& touch) {
    for (Interface* handler : RunningHandlers<Interface>(node)) (handler->*event)(touch);
}

Node* NodeOf(const Graphic* graphic) {
    return graphic ? graphic->GetNode() : nullptr;
}

// Starts with the node itself. Disabled handlers do not count, so a press on a control whose
// handlers are all switched off goes to the next ancestor with a running one.
Node* ControlFrom(Node* node) {
    while (node && RunningHandlers<PointerHandler>(node).empty()) node = node->Parent();
    return node;
}

// One handler that accepts is enough to choose the node. The drag events then go to all running
// drag handlers on it, including one that declined.
Node* DraggableFrom(Node* node, Vec2 direction) {
    const auto accepts = [direction](DragHandler* h) { return h->AcceptsDrag(direction); };
    while (node && std::ranges::none_of(RunningHandlers<DragHandler>(node), accepts)) {
        node = node->Parent();
    }
    return node;
}

/// A subtree that takes no press until a moment of real time.
struct HeldTaps {
    Handle<const Node> subtree;
    double until = 0;
    double seconds = 0;
};

// Drops expired holds on each access, so callers see only those still in force. That may shift the
// entries: a pointer into the list is good only until the next call.
std::vector<HeldTaps>& HeldSubtrees() {
    static std::vector<HeldTaps> held;
    std::erase_if(held, [](const HeldTaps& each) {
        return !each.subtree || each.until <= Time::UnscaledNow();
    });
    return held;
}

/// The hold on the node, if a press on it would be lost now.
HeldTaps* HoldOn(const Node* node) {
    if (!node) return nullptr;
    for (HeldTaps& each : HeldSubtrees()) {
        if (node->IsInside(each.subtree.Get())) return &each;
    }
    return nullptr;
}

/// What one finger is doing to the interface.
class Finger {
public:
    Touch touch;
    /// How far the press was taken from where the finger came down.
    Vec2 shift;

    // A finger that rests during a drag still sends `OnDrag` each frame, with a zero
    // `deltaPosition`.
    void Dispatch() {
        switch (touch.phase) {
            case TouchPhase::Began: return Press();
            case TouchPhase::Moved: return Move();
            case TouchPhase::Stationary: return Send(dragged.Get(), &DragHandler::OnDrag, touch);
            case TouchPhase::Ended:
            case TouchPhase::Canceled: return Lift();
        }
    }

    // Relies on `Ended` and `Canceled` being the last values of `TouchPhase`.
    bool IsLifted() const { return touch.phase >= TouchPhase::Ended; }

private:
    void Press() {
        // Kept apart from `pressed` because a drag is sought from here. A list can thus still be
        // dragged when the press itself was lost to a hold.
        touched = NodeOf(DrawOrder::Pick(touch.position));
        pressed = ControlFrom(touched.Get());
        if (HeldTaps* hold = HoldOn(pressed.Get())) {
            // With a hold of 0.5 seconds that ends at 10.5, a press at 10.3 moves the end to 10.8.
            hold->until = std::max(hold->until, Time::UnscaledNow() + hold->seconds);
            pressed = nullptr;
        }
        // The old field loses the focus before `OnPointerDown` is sent, so a handler can take the
        // focus there and keep it. A press on the focused node itself leaves the focus alone.
        if (Input::Focus() && Input::Focus()->GetNode() != pressed.Get()) Input::SetFocus(nullptr);
        Hover(pressed.Get());
        Send(pressed.Get(), &PointerHandler::OnPointerDown, touch);
    }

    void Move() {
        Hover(Input::ControlAt(touch.position));
        const Vec2 travel = touch.position - touch.pressPosition;
        // Travel counts from the press, not from the last frame, so a slow drag starts too. A move
        // by (12, 0) is not yet enough, one by (9, 9) is, at about 12.7. If no node accepts, the
        // next move tries again with its new direction.
        if (!dragged && travel.Length() > kDragThreshold) BeginDrag(travel);
        Send(dragged.Get(), &DragHandler::OnDrag, touch);
    }

    void BeginDrag(Vec2 direction) {
        dragged = DraggableFrom(touched.Get(), direction);
        if (!dragged) return;
        // When another node takes the drag, the pressed one gets its `OnPointerUp` now, and since
        // `pressed` is emptied, neither a second one nor a click follows at the lift. A node that
        // handles both stays pressed.
        if (pressed != dragged) Send(TakePressed(), &PointerHandler::OnPointerUp, touch);
        Send(dragged.Get(), &DragHandler::OnBeginDrag, touch);
    }

    void Lift() {
        Node* control = TakePressed();
        // Decided before any handler runs, since `OnPointerUp` may change what lies under the
        // finger.
        const bool isClick =
            touch.phase == TouchPhase::Ended && control == Input::ControlAt(touch.position);
        Send(control, &PointerHandler::OnPointerUp, touch);
        if (isClick) Send(control, &PointerHandler::OnPointerClick, touch);
        Send(dragged.Get(), &DragHandler::OnEndDrag, touch);
        Hover(nullptr);
    }

    void Hover(Node* node) {
        if (hovered == node) return;
        // `hovered` already holds the new node when the handlers run, and the old node hears of
        // the exit before the new one hears of the entry.
        Send(std::exchange(hovered, node).Get(), &PointerHandler::OnPointerExit, touch);
        Send(node, &PointerHandler::OnPointerEnter, touch);
    }

    Node* TakePressed() { return std::exchange(pressed, nullptr).Get(); }

    Handle<Node> touched;
    Handle<Node> pressed;
    Handle<Node> hovered;
    Handle<Node> dragged;
};

class InputState {
public:
    static InputState& Instance() {
        static InputState state;
        return state;
    }

    struct Report {
        int fingerId;
        TouchPhase phase;
        Vec2 position;
    };

    std::deque<Report> reports;
    Input::PressRedirect redirect;
    std::vector<std::variant<std::string, EditKey>> keystrokes;
    float wheel = 0;
    bool isShaken = false;
    bool isBackPressed = false;
    bool isConfirmPressed = false;

    std::vector<Finger> fingers;
    std::vector<Touch> touches;
    Vec2 pointer;
    float pinch = 0;
    Vec2 acceleration;
    Handle<KeyboardHandler> focus;

private:
    InputState() {
        Scene::AddHook(FramePhase::Input, [this] { BeginFrame(); });
    }

    void BeginFrame() {
        // Lifted fingers go only now, so that their last phase stood in `Touches` for a whole
        // frame. The others become stationary, which tells `Accept` that they have not changed
        // phase yet. The first report that must wait also holds back those behind it, even from
        // other fingers, which keeps their order.
        std::erase_if(fingers, [](const Finger& finger) { return finger.IsLifted(); });
        for (Finger& finger : fingers) {
            finger.touch.phase = TouchPhase::Stationary;
            finger.touch.deltaPosition = {};
        }
        while (!reports.empty() && Accept(reports.front())) reports.pop_front();

        // The list is complete before the first handler is called, so each handler sees all
        // fingers of this frame. Reports made by a handler only join the queue and leave `fingers`
        // untouched during the loop.
        touches.clear();
        for (const Finger& finger : fingers) touches.push_back(finger.touch);
        for (Finger& finger : fingers) finger.Dispatch();
        TurnWheel();
        Type();
        acceleration = std::exchange(isShaken, false) ? kShakeJolt : Vec2{};
    }

    /// False when the report must wait, since its finger has already changed phase in this frame.
    bool Accept(const Report& report) {
        const auto finger = std::ranges::find(fingers, report.fingerId,
                                              [](const Finger& f) { return f.touch.fingerId; });
        if (finger == fingers.end()) {
            // Without a press there is nothing to move or lift, so such a report is used up
            // without effect, as when the mouse moves with no button held.
            if (report.phase != TouchPhase::Began) return true;
            const Vec2 pressed = Input::PressedPoint(report.position);
            Finger& added = fingers.emplace_back();
            added.touch = {report.fingerId, report.phase, pressed, {}, pressed};
            // A press at (100, 50) that is redirected to (300, 80) gives a shift of (200, 30). A
            // later move to (110, 50) then counts as (310, 80).
            added.shift = pressed - report.position;
            return true;
        }
        Touch& touch = finger->touch;
        // Moves within a frame merge, and their distances add up: from x = 10, reports of 14 and
        // 21 give a delta of 4 + 7 = 11. A press and its lift never merge, so even the quickest
        // tap takes two frames.
        const bool continuesMove = touch.phase == TouchPhase::Moved && report.phase == touch.phase;
        if (touch.phase != TouchPhase::Stationary && !continuesMove) return false;
        if (report.phase == TouchPhase::Began) {
            // The lift of the earlier press got lost.
            touch.phase = TouchPhase::Canceled;
            // The report stays in the queue. The next frame removes the cancelled finger, and the
            // same report then starts a new one.
            return false;
        }
        touch.phase = report.phase;
        const Vec2 position = report.position + finger->shift;
        touch.deltaPosition += position - touch.position;
        touch.position = position;
        return true;
    }

    void TurnWheel() {
        const float notches = std::exchange(wheel, 0);
        Node* node = notches == 0 ? nullptr : NodeOf(DrawOrder::Pick(pointer));
        // Over the canvas the notches belong to the interface, even if no handler uses them. A
        // graphic outside the canvas leaves them to the pinch, yet its handlers are offered them
        // as well.
        pinch = node && node->IsInside(Scene::Canvas()) ? 0 : notches;
        for (; node; node = node->Parent()) {
            for (DragHandler* handler : RunningHandlers<DragHandler>(node)) {
                if (handler->OnWheel(notches)) return;
            }
        }
    }

    void Type() {
        isBackPressed = isConfirmPressed = false;
        // The queue is emptied first, so keys sent by a handler wait for the next frame. The focus
        // is looked up anew for each keystroke, since the one before may have changed it.
        for (const auto& keystroke : std::exchange(keystrokes, {})) {
            // Escape with no field to leave means going back, as a phone's back key does.
            const auto* key = std::get_if<EditKey>(&keystroke);
            // Tested before the key is handed on, so an Escape that makes a field give up the
            // focus does not also mean going back.
            if (!focus && key && *key == EditKey::Escape) isBackPressed = true;
            if (!focus && key && *key == EditKey::Enter) isConfirmPressed = true;
            if (!focus) continue;
            if (const auto* text = std::get_if<std::string>(&keystroke))
                focus->OnTextTyped(*text);
            else
                focus->OnEditKey(std::get<EditKey>(keystroke));
        }
    }
};

void ReportPointer(int fingerId, TouchPhase phase, Vec2 position) {
    // Takes effect at once and without redirection, so the pointer can be ahead of the touches,
    // which wait for the frame.
    InputState::Instance().pointer = position;
    InputState::Instance().reports.push_back({fingerId, phase, position});
}

/// Tries the middle of the graphic, then points around it, since a badge or a neighbour may cover
/// a part of it.
std::optional<ReachableControl> Reach(const std::vector<PlacedGraphic>& order,
                                      const PlacedGraphic& placed, Node* control) {
    Rect rect = placed.toScreen.Apply(placed.rect).Intersection({{}, Scene::ScreenSize()});
    for (const Node* above = control->Parent(); above; above = above->Parent()) {
        if (above->Clips()) rect = rect.Intersection(above->ScreenRect());
    }
    if (rect.IsEmpty()) return std::nullopt;
    // Fractions of the visible part, tried row by row from the middle one, 25 points at most.
    constexpr float kSamples[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};
    for (const float y : kSamples) {
        for (const float x : kSamples) {
            const Vec2 point = rect.At({x, y});
            const Vec2 pressed = Input::PressedPoint(point);
            if (ControlFrom(NodeOf(DrawOrder::Pick(order, pressed))) == control) {
                // Gives the point before redirection, because a press reported there is redirected
                // on its own way in.
                return ReachableControl{control, rect, point};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

void Input::PointerDown(int fingerId, Vec2 position) {
    ReportPointer(fingerId, TouchPhase::Began, position);
}

void Input::PointerMove(int fingerId, Vec2 position) {
    ReportPointer(fingerId, TouchPhase::Moved, position);
}

void Input::PointerUp(int fingerId, Vec2 position) {
    ReportPointer(fingerId, TouchPhase::Ended, position);
}

void Input::CancelTouches() {
    InputState& state = InputState::Instance();
    // Presses still in the queue vanish without any handler hearing of them.
    state.reports.clear();
    for (const Finger& finger : state.fingers) {
        const Touch& touch = finger.touch;
        // `Accept` adds the shift again, so it is taken off here. The touch then ends where it
        // was, with no jump.
        state.reports.push_back(
            {touch.fingerId, TouchPhase::Canceled, touch.position - finger.shift});
    }
}

void Input::Wheel(float notches) {
    InputState::Instance().wheel += notches;
}

void Input::TypeText(std::string text) {
    InputState::Instance().keystrokes.emplace_back(std::move(text));
}

void Input::Key(EditKey key) {
    InputState::Instance().keystrokes.emplace_back(key);
}

bool Input::BackPressed() {
    return InputState::Instance().isBackPressed;
}

bool Input::ConfirmPressed() {
    return InputState::Instance().isConfirmPressed;
}

void Input::Shake() {
    InputState::Instance().isShaken = true;
}

const std::vector<Touch>& Input::Touches() {
    return InputState::Instance().touches;
}

Vec2 Input::PointerPosition() {
    return InputState::Instance().pointer;
}

float Input::Pinch() {
    return InputState::Instance().pinch;
}

Vec2 Input::Acceleration() {
    return InputState::Instance().acceleration;
}

void Input::RedirectPresses(PressRedirect redirect) {
    InputState::Instance().redirect = std::move(redirect);
}

Vec2 Input::PressedPoint(Vec2 position) {
    const PressRedirect& redirect = InputState::Instance().redirect;
    return redirect ? redirect(position).value_or(position) : position;
}

bool Input::IsOverUI(Vec2 position) {
    return DrawOrder::Pick(position) != nullptr;
}

// Takes the position as it is; a caller that wants the redirected place asks `PressedPoint` first.
Node* Input::ControlAt(Vec2 position) {
    return ControlFrom(NodeOf(DrawOrder::Pick(position)));
}

std::vector<ReachableControl> Input::ReachableControls() {
    const std::vector<PlacedGraphic> order = DrawOrder::OfScreen();
    std::vector<ReachableControl> controls;
    for (const PlacedGraphic& placed : order) {
        if (!placed.touchable || !placed.graphic->IsRaycastTarget()) continue;
        Node* control = ControlFrom(placed.graphic->GetNode());
        // Only controls that were reached are in the list, so one whose first graphic is covered
        // gets another chance with its next graphic.
        if (!control || std::ranges::count(controls, control, &ReachableControl::node) > 0)
            continue;
        if (const auto reached = Reach(order, placed, control)) controls.push_back(*reached);
    }
    return controls;
}

void Input::HoldTaps(const Node& subtree, double seconds) {
    const double until = Time::UnscaledNow() + seconds;
    std::vector<HeldTaps>& held = HeldSubtrees();
    const auto same =
        std::ranges::find(held, &subtree, [](const HeldTaps& each) { return each.subtree.Get(); });
    if (same == held.end()) {
        held.push_back({&subtree, until, seconds});
    } else {
        // A new hold never shortens the old one, but its length counts for later lost presses.
        // With an end at 12, a hold of 1 second made at 10 leaves the end at 12.
        same->until = std::max(same->until, until);
        same->seconds = seconds;
    }
}

bool Input::AreTapsHeld(const Node& node) {
    return HoldOn(&node) != nullptr;
}

bool Input::AreTapsHeldAt(Vec2 position) {
    return HoldOn(ControlAt(position)) != nullptr;
}

bool Input::AnyTapsHeld() {
    return !HeldSubtrees().empty();
}

KeyboardHandler* Input::Focus() {
    return InputState::Instance().focus.Get();
}

void Input::SetFocus(KeyboardHandler* handler) {
    // The focus changes before `OnFocusLost` is called, so a handler that clears the focus again
    // in there does not call itself endlessly.
    KeyboardHandler* former = std::exchange(InputState::Instance().focus, handler).Get();
    if (former && former != handler) former->OnFocusLost();
}
