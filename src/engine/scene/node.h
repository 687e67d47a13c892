#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/transform.h"
#include "engine/scene/component.h"

/// Where something is drawn among its neighbours: by layer, then order, then place in the tree.
struct Sorting {
    int layer = 0;
    int order = 0;

    constexpr auto operator<=>(const Sorting&) const = default;
};

/// A named rectangle in the scene tree. It owns its children and its components; later siblings
/// draw over earlier ones. Keep a `Handle<Node>` to one that may go away before you do.
class Node final : public Owner {
public:
    ~Node();

    // The tree. Start from `Scene::Canvas()`, `Scene::World()` or `Scene::Backstage()`.

    Node* AddChild(std::string name = {}, bool active = true);
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// "Canvas/CardPage/closeButton", for messages.
    std::string Path() const;

    Node* Parent() const { return parent; }
    const Node* Root() const;
    /// True for the node itself too.
    bool IsInside(const Node* ancestor) const;
    /// Becomes the last child. Keeps its anchors and local placement, or its place in the world.
    void SetParent(Node* newParent, bool keepWorldPlacement = false);

    /// A copy, so a loop over it may add, move or destroy children.
    std::vector<Node*> Children() const { return children; }
    int ChildCount() const { return int(children.size()); }
    /// Null when there is no such child.
    Node* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The nearest descendant of that name, active or not; "a/b" finds b below a. The insides of
    /// name scopes are searched last, so a page's "icon" wins over that of a widget on it.
    Node* Find(std::string_view path) const;
    void SetNameScope(bool value) { nameScope = value; }

    /// Leaves the tree and is disabled at once; the memory lives until the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return destroyed; }

    /// A copy of this live subtree as it looks now (pictures, texts, figures), with no behaviour.
    Node* CloneLook(Node* newParent) const;

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // Components. Searches include inactive nodes, and start with this node.

    template <class T, class... Args>
    T* Add(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (component->IsDestroyed() && !destroyed) continue;
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetOrAdd() {
        T* found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) {
            found = children[i]->GetInChildren<T>();
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        ForEach([&all](const Node& node) {
            if (T* found = node.Get<T>()) all.push_back(found);
        });
        return all;
    }
    /// Visits this node and its descendants in tree order. The visit must not change the tree.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        visit(*this);
        for (const Node* child : children) child->ForEach(visit);
    }

    // The rectangle. Anchors are fractions of the parent's rectangle and the pivot is a fraction
    // of the node's own; (0, 0) is bottom left and all three start in the middle. A node's local
    // space has its origin at the pivot.

    Vec2 AnchorMin() const { return box.anchorMin; }
    Vec2 AnchorMax() const { return box.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    Vec2 Pivot() const { return box.pivot; }
    void SetPivot(Vec2 pivot);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return box.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { box.anchoredPosition = position; }
    /// The size beyond the span of the anchors: simply the size while they are together.
    Vec2 SizeDelta() const { return box.sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    /// Fills the parent, less the margins.
    void Stretch(const Insets& margins = {});
    Rect LocalRect() const;
    /// Takes this place in the parent's local space, whatever the anchors and pivot are.
    void SetRectInParent(const Rect& rect);

    // Placement. Under the canvas, "world" coordinates are screen pixels from the bottom left.

    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Vec2 Scale() const { return box.scale; }
    void SetScale(Vec2 scale) { box.scale = scale; }
    void SetScale(float scale) { box.scale = {scale, scale}; }
    /// Degrees anticlockwise; never wrapped, so a tween may run past 360.
    float Rotation() const { return box.rotation; }
    void SetRotation(float degrees) { box.rotation = degrees; }

    Transform LocalToParent() const;
    Transform LocalToWorld() const;
    /// Through the main camera for nodes in the world.
    Transform LocalToScreen() const;
    Vec2 ScreenToLocal(Vec2 point) const { return LocalToScreen().Inverse().Apply(point); }
    Vec2 ScreenPosition() const { return LocalToScreen().origin; }
    Rect ScreenRect() const { return LocalToScreen().Apply(LocalRect()); }

    // What the whole subtree inherits.

    float Alpha() const { return group.alpha; }
    void SetAlpha(float alpha) { group.alpha = alpha; }
    /// Draws every picture and text below without colour.
    bool IsGrey() const { return group.grey; }
    void SetGrey(bool grey) { group.grey = grey; }
    /// When off, touches pass through the subtree as if it were not there.
    bool IsTouchable() const { return group.touchable; }
    void SetTouchable(bool touchable) { group.touchable = touchable; }
    /// Cuts drawing and touches to this node's rectangle.
    bool Clips() const { return group.clips; }
    void SetClips(bool clips, float cornerRadius = 0);

    /// Lifts the subtree out of tree order. What it leaves unset, it takes from its parent.
    void SetSortingOrder(int order) { group.sortingOrder = order; }
    void SetSortingLayer(int layer) { group.sortingLayer = layer; }
    void ClearSorting() { group.sortingOrder = group.sortingLayer = std::nullopt; }
    int SortingOrder() const { return group.sortingOrder.value_or(0); }
    /// A group is sorted as one piece; orders inside it count only against each other.
    void SetSortingGroup(bool value) { group.sortsAsOne = value; }

    /// Set on a node and its ancestors when a size, the children, activity or a text changes.
    /// Whoever arranges rows and columns clears it.
    bool IsLayoutDirty() const { return layoutDirty; }
    void MarkLayoutDirty();
    void ClearLayoutDirty() { layoutDirty = false; }

private:
    friend class Scene;
    friend class DrawOrder;

    struct Box {
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 anchoredPosition;
        Vec2 sizeDelta;
        Vec2 scale{1, 1};
        float rotation = 0;

        Vec2 SizeIn(Vec2 parentSize) const;
        Vec2 AnchorPointIn(const Rect& parentRect) const;
        Rect RectIn(Vec2 parentSize) const;
        Transform TransformIn(const Rect& parentRect) const;
    };

    struct Group {
        float alpha = 1;
        float cornerRadius = 0;
        std::optional<int> sortingLayer;
        std::optional<int> sortingOrder;
        bool sortsAsOne = false;
        bool grey = false;
        bool touchable = true;
        bool clips = false;
    };

    explicit Node(std::string name);
    Rect ParentRect() const;
    Node* FindByName(std::string_view wanted) const;
    void Detach();
    void RefreshActivity();
    void SpreadActivity(bool parentActive, std::vector<Component*>& affected);
    void MarkStretchedChildrenDirty();

    std::string name;
    Node* parent = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    Box box;
    Group group;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyed = false;
    bool nameScope = false;
    bool layoutDirty = true;
};
