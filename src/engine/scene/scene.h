#pragma once

#include <functional>

#include "engine/scene/node.h"

/// The moments of a frame at which the engine's other systems run, in order.
enum class FramePhase {
    Input,       ///< before components start and update
    Routines,    ///< after `Update`
    Animation,   ///< after routines, before `LateUpdate`
    Layout,      ///< after `LateUpdate`
    EndOfFrame,  ///< last, before destroyed nodes are freed
};

/// The one scene tree and its frame. A frame needs no window: tests call `Step` themselves.
class Scene {
public:
    static constexpr Vec2 kDesignSize{1920, 1080};
    static constexpr float kFrameSeconds = 1.0f / 60;
    /// Sprites and figures in the world are drawn at this many design pixels to a world unit.
    static constexpr float kPixelsPerUnit = 100;

    /// The root of the interface: covers the screen, and is never smaller than the design size.
    static Node* Canvas();
    /// The root of what the main camera shows, under the canvas.
    static Node* World();
    /// Never active: build a subtree here, and it comes to life when it is moved out.
    static Node* Backstage();

    /// In pixels.
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 size);

    /// Runs one frame that took `realSeconds`.
    static void Step(float realSeconds = kFrameSeconds);
    /// Runs whole frames until `seconds` have passed.
    static void Run(float seconds);

    /// For the engine's own systems; the hook stays for the rest of the process.
    static void AddHook(FramePhase phase, std::function<void()> hook);

    /// Destroys everything in the tree, now.
    static void Clear();

private:
    friend class Component;
    friend class Node;

    static Node* NewRoot(std::string name, bool active);
    static void Schedule(Component* component);
    static void Bury(Node* node);
    static void Bury(Component* component);
    static void StartComponents();
    static void UpdateComponents(void (Component::*update)(), bool Component::LifeCycle::*wanted);
    static void FreeDestroyed();
};
