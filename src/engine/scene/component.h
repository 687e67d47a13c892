#pragma once

#include <string>
#include <string_view>

#include "base/owner.h"

class Binding;
class Handler;
class LayoutAttributes;
class Node;

/// A piece of look or behaviour on a node. It comes to life when its node is first active in the
/// hierarchy: `OnCreate` and `OnEnable` run at once, children before their parents, and
/// `OnStart` before its first `Update`.
class Component : public Owner {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Node* GetNode() const { return host; }

    /// The component's own switch. It runs only while its node is active in the hierarchy too.
    bool IsEnabled() const { return life.enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return life.running; }

    /// Shows or hides the whole node: `costText->SetActive(false)`.
    void SetActive(bool active);

    /// Disables the component at once; it is removed from its node at the end of the frame.
    void DestroyComponent();
    bool IsDestroyed() const { return life.destroyed; }

    /// Adds a component that looks the same to `twin`; see `Node::CloneLook`.
    virtual void CopyLookTo(Node& /*twin*/) const {}

    /// Reads what the layout says about this component. Runs when its subtree has been built,
    /// before anything in it comes to life.
    virtual void Configure(LayoutAttributes& /*attributes*/) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void Update() { life.updates = false; }
    virtual void LateUpdate() { life.lateUpdates = false; }
    virtual void OnDisable() {}
    /// Runs at the end of the frame, and only if `OnCreate` did.
    virtual void OnDestroy() {}

private:
    friend class Binding;
    friend class Handler;
    friend class Node;
    friend class Scene;

    /// Creates, enables or disables the component to match its node and its own switch.
    void FollowNode();
    void Finish();

    struct LifeCycle {
        bool enabled = true;
        bool created = false;
        bool running = false;
        bool started = false;
        bool destroyed = false;
        bool finished = false;
        bool scheduled = false;
        // Cleared by the default `Update` and `LateUpdate`, so idle components cost nothing.
        bool updates = true;
        bool lateUpdates = true;
    };

    Node* host = nullptr;
    Binding* firstBinding = nullptr;
    Handler* firstHandler = nullptr;
    LifeCycle life;
};
