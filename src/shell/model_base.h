#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/owner.h"
#include "shell/event_param.h"

using EventKey = std::string_view;

class ModelBase;

/// A member function of an owner, waiting for an event. The function takes nothing, the carried
/// value, `const IEventParam*`, or `(ModelBase& sender, const IEventParam*)`.
/// Two handlers are the same when owner and function are.
class EventHandler {
public:
    template <class Receiver, class Class, class Result, class... Args>
    EventHandler(Receiver* receiver, Result (Class::*method)(Args...))
        : owner(receiver),
          target(static_cast<Class*>(receiver)),
          call(&Call<Class, Result, Args...>) {
        static_assert(sizeof method == sizeof methodBytes);
        std::memcpy(methodBytes.data(), &method, sizeof method);
    }
    /// A closure has no identity: it ends with its owner, or by ModelBase::OffOwner.
    EventHandler(Owner* owner, std::function<void()> closure);
    EventHandler(Owner* owner, std::function<void(const IEventParam*)> closure);

    void operator()(ModelBase& sender, const IEventParam* param) const {
        call(*this, sender, param);
    }
    bool operator==(const EventHandler& other) const;
    const Owner* GetOwner() const { return owner.Get(); }

private:
    template <class Class, class Result, class... Args>
    static void Call(const EventHandler& handler, ModelBase& sender, const IEventParam* param) {
        Result (Class::*method)(Args...);
        std::memcpy(&method, handler.methodBytes.data(), sizeof method);
        Class& receiver = *static_cast<Class*>(handler.target);
        if constexpr (sizeof...(Args) == 2) {
            (receiver.*method)(sender, param);
        } else {
            (receiver.*method)(Unwrap<std::remove_cvref_t<Args>>(param)...);
        }
    }

    template <class T>
    static T Unwrap(const IEventParam* param) {
        if constexpr (std::is_same_v<T, const IEventParam*>) {
            return param;
        } else {
            if (const T* value = param ? param->As<T>() : nullptr) return *value;
            ThrowWrongPayload(typeid(T));
        }
    }
    [[noreturn]] static void ThrowWrongPayload(const std::type_info& wanted);

    Handle<Owner> owner;
    void* target = nullptr;
    std::array<char, 2 * sizeof(void*)> methodBytes{};
    std::shared_ptr<std::function<void(const IEventParam*)>> closure;
    void (*call)(const EventHandler&, ModelBase&, const IEventParam*);
};

/// The base of every manager and model that reports its changes as named events.
/// Handlers run at once, in the order they subscribed, and may subscribe and unsubscribe meanwhile.
class ModelBase : public Owner {
public:
    void On(EventKey eventType, EventHandler handler);
    template <class Receiver, class Method>
    void On(EventKey eventType, Receiver* receiver, Method method) {
        On(eventType, EventHandler(receiver, std::move(method)));
    }

    /// Removes one subscription of the handler, the earliest.
    void Off(EventKey eventType, const EventHandler& handler);
    template <class Receiver, class Class, class Method>
    void Off(EventKey eventType, Receiver* receiver, Method Class::*method) {
        Off(eventType, EventHandler(receiver, method));
    }
    template <class Receiver, class Class, class Method>
    void UnBind(EventKey eventType, Receiver* receiver, Method Class::*method) {
        Off(eventType, receiver, method);
    }
    void OffAll(EventKey eventType);
    /// Removes all that the owner subscribed to here.
    void OffOwner(const Owner* owner);

    /// Subscribes, and hands the handler the present value for its first refresh.
    template <class Receiver, class Method, class T>
    void BindAndSync(EventKey eventType, Receiver* receiver, Method method, T value) {
        const EventHandler handler(receiver, std::move(method));
        On(eventType, handler);
        const EventParam<T> param(std::move(value));
        handler(*this, &param);
    }

    void Emit(EventKey eventType, const IEventParam* param = nullptr);
    /// Takes a ready payload, or any value, which it wraps in one.
    template <class T>
    requires(!std::is_convertible_v<T, const IEventParam*>) void Emit(EventKey eventType,
                                                                      const T& value) {
        if constexpr (std::is_base_of_v<IEventParam, T>) {
            Emit(eventType, &value);
        } else {
            const EventParam<T> param(value);
            Emit(eventType, &param);
        }
    }

private:
    std::map<std::string, std::vector<EventHandler>, std::less<>> observers;
};

/// Subscriptions that end together. Each remembers its emitter, so a view lets go of the very model
/// it listened to, even when the game has since moved on to another island or card.
class Subscriptions {
public:
    Subscriptions() = default;
    /// A copied view starts without any.
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class Receiver, class Method>
    void On(ModelBase& emitter, EventKey eventType, Receiver* receiver, Method method) {
        Add(emitter, eventType, EventHandler(receiver, std::move(method)));
    }
    void Clear();

private:
    struct Entry {
        Handle<ModelBase> emitter;
        std::string eventType;
        EventHandler handler;
    };

    void Add(ModelBase& emitter, EventKey eventType, EventHandler handler);

    std::vector<Entry> entries;
};
