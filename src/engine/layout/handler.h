#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/node.h"

/// What a control tells the handler that its layout names.
struct ControlEvent {
    Node* sender = nullptr;
    int value = 0;
    bool isOn = false;
    std::string text;
};

/// Makes a method known to layouts by its name; see `HANDLER`.
class Handler {
public:
    template <class Self, class... Arg>
    Handler(Self* holder, const char* name, void (Self::*method)(Arg...))
        : name(name),
          call([holder, method]([[maybe_unused]] const ControlEvent& event) {
              (holder->*method)(Take<Arg>(event)...);
          }),
          next(static_cast<Component*>(holder)->firstHandler) {
        static_cast<Component*>(holder)->firstHandler = this;
    }
    Handler(const Handler&) = delete;
    Handler& operator=(const Handler&) = delete;

    /// A subclass's handler hides that of its base.
    static const Handler* Find(const Component& holder, std::string_view name) {
        const Handler* handler = holder.firstHandler;
        while (handler && handler->name != name) handler = handler->next;
        return handler;
    }

    void operator()(const ControlEvent& event) const { call(event); }

private:
    template <class Arg>
    static Arg Take(const ControlEvent& event) {
        using T = std::remove_cvref_t<Arg>;
        if constexpr (std::is_same_v<T, bool>) {
            return event.isOn;
        } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
            return static_cast<T>(event.value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return event.text;
        } else if constexpr (std::is_same_v<T, Node*>) {
            return event.sender;
        } else {
            return event.sender->GetInParents<std::remove_pointer_t<T>>();
        }
    }

    const char* name;
    std::function<void(const ControlEvent&)> call;
    const Handler* next;
};

/// Declares a method that layouts may name, as in `click="OnBuyClicked"`:
///
///     HANDLER(OnBuyClicked);       // void OnBuyClicked();
///     HANDLER(OnTabChanged, int);  // void OnTabChanged(int);
///
/// The argument may be the control's `value` (an int or an enumeration), whether it is on (bool),
/// its text (const std::string&), or a pointer to its node or to a component on or above it.
#define HANDLER(Name, ...)                                        \
    void Name(__VA_ARGS__);                                       \
    Handler handlerOf##Name {                                     \
        this, #Name, &std::remove_pointer_t<decltype(this)>::Name \
    }
