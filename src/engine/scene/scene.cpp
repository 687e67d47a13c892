/*
 * Runs the scene tree one frame at a time and frees what was destroyed along the way. `Schedule`
 * and both `Bury` overloads append to lists in one shared state, which the passes of `Step` then
 * work through between the hook phases. Freeing comes last in a frame, or at once in `Clear`, so a
 * node destroyed in mid-frame can still be read by the rest of that frame.
 */
#include "engine/scene/scene.h"

#include <deque>

#include "engine/scene/time.h"

namespace {

struct SceneState {
    Vec2 screenSize = Scene::kDesignSize;
    /// Components that are running or were until lately, in the order they were enabled.
    std::vector<Component*> scheduled;
    std::vector<Node*> deadNodes;
    std::vector<Component*> deadComponents;
    std::map<FramePhase, std::deque<std::function<void()>>> hooks;
};

// Never destroyed, like the roots: static objects elsewhere may still hold nodes at exit.
SceneState& State() {
    static SceneState* state = new SceneState;
    return *state;
}

void RunHooks(FramePhase phase) {
    const auto& hooks = State().hooks[phase];
    // Counts by index because a hook may add another to its own phase: that would invalidate a
    // deque's iterators, but leaves the running hook in place. The new one still runs in this
    // pass.
    for (size_t i = 0; i < hooks.size(); ++i) hooks[i]();
}

void FitToScreen(Node& canvas) {
    const Vec2 screen = State().screenSize;
    // The tighter side sets the scale and the other gains room. A 1024 x 768 screen gives
    // min(0.533, 0.711) = 0.533, so the canvas becomes 1920 x 1440 design pixels.
    const float scale = std::min(screen.x / Scene::kDesignSize.x, screen.y / Scene::kDesignSize.y);
    canvas.SetSize(screen / scale);
    canvas.SetScale(scale);
    canvas.SetLocalPosition(screen / 2);
}

}  // namespace

Node* Scene::NewRoot(std::string name, bool active) {
    Node* root = new Node(std::move(name));
    root->activeSelf = root->activeInHierarchy = active;
    return root;
}

Node* Scene::Canvas() {
    static Node* const canvas = [] {
        Node* root = NewRoot("Canvas", true);
        FitToScreen(*root);
        return root;
    }();
    return canvas;
}

Node* Scene::World() {
    static Node* const world = NewRoot("World", true);
    return world;
}

Node* Scene::Backstage() {
    static Node* const backstage = NewRoot("Backstage", false);
    return backstage;
}

Vec2 Scene::ScreenSize() {
    return State().screenSize;
}

void Scene::SetScreenSize(Vec2 size) {
    // At least one pixel a side keeps the scale above zero, since `FitToScreen` divides by it.
    State().screenSize = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
    FitToScreen(*Canvas());
}

void Scene::Step(float realSeconds) {
    Time::BeginFrame(realSeconds);
    RunHooks(FramePhase::Input);
    StartComponents();
    UpdateComponents(&Component::Update, &Component::LifeCycle::updates);
    RunHooks(FramePhase::Routines);
    RunHooks(FramePhase::Animation);
    // What appeared during this frame starts before it is first drawn.
    StartComponents();
    UpdateComponents(&Component::LateUpdate, &Component::LifeCycle::lateUpdates);
    RunHooks(FramePhase::Layout);
    RunHooks(FramePhase::EndOfFrame);
    FreeDestroyed();
}

void Scene::Run(float seconds) {
    // The small allowance absorbs rounding: 0.1 s may come to slightly over 6 frames and must not
    // become 7. A real remainder still counts, so 0.11 s (6.6 frames) runs 7.
    const auto frames = int(std::ceil(seconds / kFrameSeconds - 0.01f));
    for (int frame = 0; frame < frames; ++frame) Step();
}

void Scene::AddHook(FramePhase phase, std::function<void()> hook) {
    State().hooks[phase].push_back(std::move(hook));
}

void Scene::Clear() {
    for (Node* root : {Canvas(), World(), Backstage()}) root->DestroyChildren();
    FreeDestroyed();
}

void Scene::Schedule(Component* component) {
    // The flag mirrors membership of the list, so enabling a component again in the same frame
    // does not enter it twice.
    if (!std::exchange(component->life.scheduled, true)) State().scheduled.push_back(component);
}

void Scene::Bury(Node* node) {
    State().deadNodes.push_back(node);
}

void Scene::Bury(Component* component) {
    State().deadComponents.push_back(component);
}

void Scene::StartComponents() {
    const auto& scheduled = State().scheduled;
    for (size_t i = 0; i < scheduled.size(); ++i) {
        Component* component = scheduled[i];
        // Marked before the call, so `OnStart` runs once even if it leads back here. Components it
        // schedules join the end of the list and are reached by this same loop.
        if (component->life.running && !std::exchange(component->life.started, true)) {
            component->OnStart();
        }
    }
}

void Scene::UpdateComponents(void (Component::*update)(), bool Component::LifeCycle::*wanted) {
    const auto& scheduled = State().scheduled;
    for (size_t i = 0; i < scheduled.size(); ++i) {
        Component* component = scheduled[i];
        const auto& life = component->life;
        // Checked afresh at each turn: a component stopped by an earlier one is skipped, and one
        // that has not started yet waits for the next `StartComponents`.
        if (life.running && life.started && life.*wanted) (component->*update)();
    }
}

// Every `OnDestroy` runs before any memory goes, and may itself destroy more.
void Scene::FreeDestroyed() {
    SceneState& state = State();
    // The two counters persist across rounds, so whatever an `OnDestroy` buries is picked up by
    // another round until both lists are used up.
    for (size_t nodes = 0, components = 0;
         nodes < state.deadNodes.size() || components < state.deadComponents.size();) {
        std::vector<Component*> dying;
        while (components < state.deadComponents.size()) {
            dying.push_back(state.deadComponents[components++]);
        }
        while (nodes < state.deadNodes.size()) {
            state.deadNodes[nodes++]->ForEach([&dying](const Node& node) {
                for (const auto& component : node.components) dying.push_back(component.get());
            });
        }
        for (Component* component : dying) component->Finish();
    }

    // Must come before the deletions, as it reads every scheduled component. Those that have
    // started and want no updates drop out here too.
    std::erase_if(state.scheduled, [](Component* component) {
        Component::LifeCycle& life = component->life;
        life.scheduled = life.running && (!life.started || life.updates || life.lateUpdates);
        return !life.scheduled;
    });
    // Components go before nodes, because `host` must still be alive to give them up.
    for (Component* component : std::exchange(state.deadComponents, {})) {
        std::erase_if(component->host->components,
                      [component](const auto& held) { return held.get() == component; });
    }
    for (Node* node : std::exchange(state.deadNodes, {})) delete node;
}
