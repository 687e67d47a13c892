#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "shell/beats.h"

class User;

/// How a list of managers is made, started and called on the main loop's beats. The list itself
/// names every feature, so it is the game's own (GameManagers); this is only the walk over it.
/// A list is a tuple of `Entry` and `Step`, and everything goes down it in its order.
namespace ManagerList {

/// A manager of the list: its field in `Game`, and how the start-up hands it its part of the
/// save record, if it is started at all.
template <class Manager>
struct Entry {
    Manager** slot;
    const char* name;
    void (*start)(Manager&, User&);
};

/// A step of the start-up that is no one manager's start.
struct Step {
    const char* name;
    void (*run)(User&);
};

template <class Manager>
constexpr Entry<Manager> Started(Manager** slot, const char* name,
                                 std::type_identity_t<void (*)(Manager&, User&)> start) {
    return {slot, name, start};
}

template <class Manager>
constexpr Entry<Manager> Made(Manager** slot, const char* name) {
    return {slot, name, nullptr};
}

template <class Manager>
constexpr Beats<Manager> BeatsOf() {
    if constexpr (requires { Manager::beats; }) {
        return Manager::beats;
    } else {
        return {};
    }
}

/// Calls `onManager` with each manager's entry and `onStep` with each step, in the list's order.
template <class List, class OnManager, class OnStep>
void Walk(const List& list, OnManager&& onManager, OnStep&& onStep) {
    const auto visit = [&]<class Item>(const Item& item) {
        if constexpr (std::is_same_v<Item, Step>) {
            onStep(item);
        } else {
            onManager(item);
        }
    };
    std::apply([&](const auto&... item) { (visit(item), ...); }, list);
}

template <class List, class OnManager>
void WalkManagers(const List& list, OnManager&& onManager) {
    Walk(list, onManager, [](const Step&) {});
}

template <class List>
void Create(const List& list) {
    // A manager is never destroyed, so nothing that ends with the process can outlive one.
    WalkManagers(list,
                 []<class Manager>(const Entry<Manager>& entry) { *entry.slot = new Manager; });
}

template <class List>
void Start(const List& list, User& user) {
    Walk(
        list,
        [&]<class Manager>(const Entry<Manager>& entry) {
            if (entry.start) entry.start(**entry.slot, user);
        },
        [&](const Step& step) { step.run(user); });
}

template <class List>
void Frame(const List& list, float dt) {
    WalkManagers(list, [dt]<class Manager>(const Entry<Manager>& entry) {
        if constexpr (constexpr auto beat = BeatsOf<Manager>().frame; beat != nullptr) {
            ((*entry.slot)->*beat)(dt);
        }
    });
}

template <class List>
void Second(const List& list) {
    WalkManagers(list, []<class Manager>(const Entry<Manager>& entry) {
        if constexpr (constexpr auto beat = BeatsOf<Manager>().second; beat != nullptr) {
            ((*entry.slot)->*beat)();
        }
    });
}

template <class List>
void StageChange(const List& list) {
    WalkManagers(list, []<class Manager>(const Entry<Manager>& entry) {
        if constexpr (constexpr auto beat = BeatsOf<Manager>().stageChange; beat != nullptr) {
            ((*entry.slot)->*beat)();
        }
    });
}

template <class List>
void Pause(const List& list) {
    WalkManagers(list, []<class Manager>(const Entry<Manager>& entry) {
        if constexpr (constexpr auto beat = BeatsOf<Manager>().pause; beat != nullptr) {
            ((*entry.slot)->*beat)();
        }
    });
}

/// The list as text, one line an entry in its order: a manager's field and the beats it takes, or
/// a step of the start-up.
template <class List>
std::vector<std::string> Describe(const List& list) {
    std::vector<std::string> lines;
    Walk(
        list,
        [&]<class Manager>(const Entry<Manager>& entry) {
            constexpr Beats<Manager> beats = BeatsOf<Manager>();
            std::string line = entry.name;
            if (entry.start) line += " start";
            if constexpr (beats.frame != nullptr) line += " frame";
            if constexpr (beats.second != nullptr) line += " second";
            if constexpr (beats.stageChange != nullptr) line += " stageChange";
            if constexpr (beats.pause != nullptr) line += " pause";
            lines.push_back(std::move(line));
        },
        [&](const Step& step) { lines.push_back(std::string("- ") + step.name); });
    return lines;
}

}  // namespace ManagerList
