#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/scene/node.h"

/// The part of `Bound` that needs no type: a name to find below a component's node.
class Binding {
public:
    enum Need { Required, Optional };

    Binding(Component* holder, const char* name, Need need = Required);
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    /// Logs each required name of `holder` that its node lacks. Runs just before `OnCreate`.
    static void ResolveAll(Component& holder);

protected:
    /// The named descendant, or the holder's own node if that bears the name; else null.
    Node* Target() const;
    /// Logs that the target is no `type`, and gives an unseen node to stand in for it.
    Node* StandIn(const std::type_info& type) const;

    Need need;

private:
    void ReportMissing(std::string_view what) const;

    Component* holder;
    const char* name;
    Binding* next;
    mutable Handle<Node> target;
    mutable bool reported = false;
};

/// A node, or a component on it, found by name: `Bound<Text> costText{this, "costText"};`.
/// `T` may be only declared in the header. A name that does not bind is a logged error, and `->`
/// then reaches a harmless stand-in. Test an `Optional` one before using it.
template <class T>
class Bound : public Binding {
public:
    using Binding::Binding;

    T* Get() const { return need == Optional ? Find() : operator->(); }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* found = Find()) return found;
        Node* standIn = StandIn(typeid(T));
        if constexpr (std::is_same_v<T, Node>) {
            return standIn;
        } else if constexpr (std::is_default_constructible_v<T>) {
            return standIn->GetOrAdd<T>();
        } else {
            return nullptr;
        }
    }

private:
    T* Find() const {
        Node* node = Target();
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            return node ? node->GetInChildren<T>() : nullptr;
        }
    }
};
