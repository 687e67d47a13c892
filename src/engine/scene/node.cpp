/*
 * Keeps the tree of nodes: its ownership, names, activity and placement. A node owns its children
 * and components; a destroyed one leaves its parent and is handed to the scene. Activity spreads
 * down in two steps, first the flags of the subtree and then the callbacks. Sizes and transforms
 * are worked out from the parents on each call, while changes that affect layout leave dirty
 * marks.
 */
#include "engine/scene/node.h"

#include <deque>

#include "base/log.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
    // Components go first, while the child nodes still exist.
    components.clear();
    for (Node* child : children) delete child;
}

Node* Node::AddChild(std::string childName, bool active) {
    Node* child = new Node(std::move(childName));
    child->parent = this;
    child->activeSelf = active;
    child->activeInHierarchy = active && activeInHierarchy;
    // A child added to a destroyed node is born destroyed, so it can never become active.
    child->destroyed = destroyed;
    children.push_back(child);
    MarkLayoutDirty();
    return child;
}

std::string Node::Path() const {
    const std::string above = parent ? parent->Path() : "";
    return above.empty() || name.empty() ? above + name : above + "/" + name;
}

const Node* Node::Root() const {
    return parent ? parent->Root() : this;
}

bool Node::IsInside(const Node* ancestor) const {
    return this == ancestor || (parent && parent->IsInside(ancestor));
}

void Node::SetParent(Node* newParent, bool keepWorldPlacement) {
    if (destroyed) return;
    // `IsInside` counts the node itself, so this refuses a node as its own parent as well as any
    // loop.
    if (!newParent || newParent->IsInside(this)) {
        Log::Error("{} cannot be moved to {}", Path(), newParent ? newParent->Path() : "nowhere");
        return;
    }
    if (newParent->destroyed) return Destroy();

    // Both depend on the old parent, so they are taken before `Detach`.
    const Transform world = LocalToWorld();
    const Vec2 size = Size();
    Detach();
    parent = newParent;
    parent->children.push_back(this);

    if (keepWorldPlacement && !parent->LocalToWorld().IsCollapsed()) {
        const Transform local = parent->LocalToWorld().Inverse() * world;
        // Lengths are never negative, so `Scale` loses a mirroring. It is put into the x scale,
        // and the angle is read from the reversed x axis: axes (-2, 0) and (0, 3) have the cross
        // product -6 and give scale (-2, 3) and rotation 0.
        const bool mirrored = local.xAxis.Cross(local.yAxis) < 0;
        SetSize(size);
        SetLocalPosition(local.origin);
        SetScale(local.Scale() * Vec2{mirrored ? -1.0f : 1.0f, 1});
        SetRotation((mirrored ? -local.xAxis : local.xAxis).Angle());
    }
    MarkLayoutDirty();
    MarkStretchedChildrenDirty();
    // Comes last, because the callbacks it runs may use or change the tree and must find the move
    // complete.
    RefreshActivity();
}

void Node::Detach() {
    if (!parent) return;
    std::erase(parent->children, this);
    std::exchange(parent, nullptr)->MarkLayoutDirty();
}

Node* Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children[index] : nullptr;
}

int Node::SiblingIndex() const {
    return parent ? int(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    index = std::clamp(index, 0, parent->ChildCount() - 1);
    if (parent->children[index] == this) return;
    // The node is taken out first, so `index` is its final place: in a, b, c, moving a to 1 gives
    // b, a, c.
    std::erase(parent->children, this);
    parent->children.insert(parent->children.begin() + index, this);
    parent->MarkLayoutDirty();
}

void Node::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount());
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Only the first match for each part of the path is followed. If "a/b" finds an a without a b
    // below it, the answer is null, even if another a has one.
    Node* found = FindByName(path.substr(0, slash));
    return found && slash != path.npos ? found->Find(path.substr(slash + 1)) : found;
}

Node* Node::FindByName(std::string_view wanted) const {
    std::deque<const Node*> open{this};
    std::deque<const Node*> scopes;
    while (!open.empty() || !scopes.empty()) {
        // Searches breadth first, but puts off the inside of a name scope until everything open
        // has been searched. A scope's own name is still found from outside, and a name outside
        // wins over the same name within.
        auto& queue = open.empty() ? scopes : open;
        const Node* node = queue.front();
        queue.pop_front();
        for (Node* child : node->children) {
            if (child->name == wanted) return child;
            if (!child->children.empty()) (child->nameScope ? scopes : open).push_back(child);
        }
    }
    return nullptr;
}

void Node::Destroy() {
    if (destroyed) return;
    // The whole subtree is marked before any callback runs, so nothing in it can be brought to
    // life again.
    ForEach([](const Node& node) {
        const_cast<Node&>(node).destroyed = true;
        for (const auto& component : node.components) component->life.destroyed = true;
    });
    // `OnDisable` runs while the node still hangs in its tree, so components can reach their
    // ancestors.
    RefreshActivity();
    Detach();
    Scene::Bury(this);
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

Node* Node::CloneLook(Node* newParent) const {
    // Built aside, in case the new parent lies within what is being copied.
    Node* twin = Scene::Backstage()->AddChild(name, activeSelf);
    twin->box = box;
    twin->group = group;
    twin->nameScope = nameScope;
    for (const auto& component : components) {
        if (component->IsEnabled() && !component->IsDestroyed()) component->CopyLookTo(*twin);
    }
    for (const Node* child : children) child->CloneLook(twin);
    twin->SetParent(newParent);
    return twin;
}

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    MarkLayoutDirty();
    RefreshActivity();
}

// The whole subtree knows its new state before the first component hears of it.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(parent && parent->activeInHierarchy, affected);
    for (Component* component : affected) component->FollowNode();
}

void Node::SpreadActivity(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && activeSelf && !destroyed;
    // If a node's state stays the same, so does that of everything below it, and the walk can
    // stop.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    // Children are gathered before the node's own components, which gives the callbacks their
    // order.
    for (Node* child : children) child->SpreadActivity(active, affected);
    for (const auto& component : components) affected.push_back(component.get());
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    Component* attached = components.emplace_back(std::move(component)).get();
    attached->host = this;
    MarkLayoutDirty();
    // May run `OnCreate` and `OnEnable` at once, so the host must be set by now.
    attached->FollowNode();
    return attached;
}

Vec2 Node::Box::SizeIn(Vec2 parentSize) const {
    // In a parent 200 wide, anchors at 0.25 and 0.75 with a delta of -10 give 90.
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

Vec2 Node::Box::AnchorPointIn(const Rect& parentRect) const {
    return parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect Node::Box::RectIn(Vec2 parentSize) const {
    const Vec2 size = SizeIn(parentSize);
    return Rect::FromSize(-size * pivot, size);
}

Transform Node::Box::TransformIn(const Rect& parentRect) const {
    return Transform::From(AnchorPointIn(parentRect) + anchoredPosition, rotation, scale);
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (box.anchorMin == min && box.anchorMax == max) return;
    box.anchorMin = min;
    box.anchorMax = max;
    MarkLayoutDirty();
    MarkStretchedChildrenDirty();
}

void Node::SetPivot(Vec2 pivot) {
    // A pivot shifts the rectangle but not its size, so stretched children need no mark.
    if (std::exchange(box.pivot, pivot) != pivot) MarkLayoutDirty();
}

void Node::SetSizeDelta(Vec2 delta) {
    if (std::exchange(box.sizeDelta, delta) == delta) return;
    MarkLayoutDirty();
    MarkStretchedChildrenDirty();
}

Vec2 Node::Size() const {
    // Equal anchors take no share of the parent's size, so the climb ends at the first such node.
    return box.anchorMin == box.anchorMax || !parent ? box.sizeDelta : box.SizeIn(parent->Size());
}

void Node::SetSize(Vec2 size) {
    // Undoes `SizeIn`: a width of 150 in a parent 200 wide, with anchors 0 and 1, needs a delta of
    // -50.
    SetSizeDelta(size - ParentRect().Size() * (box.anchorMax - box.anchorMin));
}

void Node::Stretch(const Insets& margins) {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta(-margins.Total());
    // With margins of 10 left and 30 right, a middle pivot in a width of 200 moves by 10 - 20 =
    // -10, to 90. The width is 160, so the edges lie at 10 and 170.
    box.anchoredPosition = Vec2{margins.left, margins.bottom} - margins.Total() * box.pivot;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return Rect::FromSize(-size * box.pivot, size);
}

Rect Node::ParentRect() const {
    return parent ? parent->LocalRect() : Rect{};
}

void Node::SetRectInParent(const Rect& rect) {
    SetSize(rect.Size());
    SetLocalPosition(rect.At(box.pivot));
}

Vec2 Node::LocalPosition() const {
    return box.AnchorPointIn(ParentRect()) + box.anchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) {
    box.anchoredPosition = position - box.AnchorPointIn(ParentRect());
}

void Node::SetWorldPosition(Vec2 position) {
    // Under a collapsed parent the inverse sends any position to the local origin.
    SetLocalPosition(parent ? parent->LocalToWorld().Inverse().Apply(position) : position);
}

Transform Node::LocalToParent() const {
    return box.TransformIn(ParentRect());
}

Transform Node::LocalToWorld() const {
    return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Transform Node::LocalToScreen() const {
    // Only nodes below the world's root are seen through the camera. For others, or without a
    // camera, world coordinates serve as screen coordinates.
    const Camera* camera = Root() == Scene::World() ? Camera::Main() : nullptr;
    return camera ? camera->View() * LocalToWorld() : LocalToWorld();
}

void Node::SetClips(bool clips, float cornerRadius) {
    group.clips = clips;
    group.cornerRadius = cornerRadius;
}

void Node::MarkLayoutDirty() {
    // Does not stop at a node that is already dirty: `MarkStretchedChildrenDirty` marks nodes
    // without their ancestors, so a mark here proves nothing about those above.
    for (Node* node = this; node; node = node->parent) node->layoutDirty = true;
}

void Node::MarkStretchedChildrenDirty() {
    for (Node* child : children) {
        // A child with equal anchors keeps its size whatever the parent does, so nothing below it
        // needs a mark either.
        if (child->box.anchorMin == child->box.anchorMax) continue;
        child->layoutDirty = true;
        child->MarkStretchedChildrenDirty();
    }
}
