#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "base/owner.h"

/// What a widget announces. Each owner has one listener at most, so a recycled cell can be given
/// its listener again and again; a listener ends with its owner.
template <class... Args>
class Signal {
public:
    /// `listener` is a function or one of the owner's methods. It may leave out the arguments.
    template <class Self, class Listener>
    void Set(Self* owner, Listener listener) {
        Remove(owner);
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            Append(owner, std::bind_front(listener, owner));
        } else {
            Append(owner, std::move(listener));
        }
    }

    void Remove(const Owner* owner) {
        std::erase_if(entries, [owner](const Entry& e) { return !e.owner || e.owner == owner; });
    }

    bool HasListeners() const { return !entries.empty(); }

    void Emit(Args... args) const {
        for (const Entry& entry : std::vector<Entry>(entries)) {
            if (entry.owner) entry.call(args...);
        }
    }

private:
    struct Entry {
        Handle<const Owner> owner;
        std::function<void(Args...)> call;
    };

    template <class Call>
    void Append(const Owner* owner, Call call) {
        if constexpr (std::is_invocable_v<Call&, Args...>) {
            entries.push_back({owner, std::move(call)});
        } else {
            entries.push_back({owner, [call](Args...) mutable { call(); }});
        }
    }

    std::vector<Entry> entries;
};
