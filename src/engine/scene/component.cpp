/*
 * Moves a component through its life as its node, its own switch and its destruction demand. Every
 * change ends in `FollowNode`, which compares the wanted state with the flags and runs the
 * callbacks that are due.
 */
#include "engine/scene/component.h"

#include "engine/scene/bound.h"
#include "engine/scene/scene.h"

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (life.enabled == enabled) return;
    life.enabled = enabled;
    if (!host) return;
    host->MarkLayoutDirty();
    FollowNode();
}

void Component::SetActive(bool active) {
    host->SetActive(active);
}

void Component::DestroyComponent() {
    if (life.destroyed) return;
    life.destroyed = true;
    FollowNode();
    Scene::Bury(this);
}

// Any of the callbacks may switch the node again, so each step looks at the state afresh.
void Component::FollowNode() {
    const auto isLive = [this] { return host->IsActiveInHierarchy() && !life.destroyed; };
    if (!life.created && isLive()) {
        // Set before the callback, so that a nested call does not create the component twice.
        life.created = true;
        Binding::ResolveAll(*this);
        OnCreate();
    }

    // Looked at again, as `OnCreate` may have switched the component off or destroyed it.
    const bool shouldRun = life.enabled && isLive();
    if (shouldRun == life.running) return;
    life.running = shouldRun;
    if (shouldRun) {
        Scene::Schedule(this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::Finish() {
    if (std::exchange(life.finished, true)) return;
    if (life.created) OnDestroy();
}
