#pragma once

#include <memory>
#include <type_traits>

/// Something whose end can be noticed. Subscriptions, tweens, routines and web requests name an
/// owner and are dropped once it is gone, so a late callback never reaches a dead object.
class Owner {
public:
    Owner() = default;
    /// A copy is a new individual: handles to the original do not follow it.
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; }
    virtual ~Owner() = default;

    /// The owner of callbacks that last for the whole run, such as those of static classes.
    static Owner* Process() {
        static Owner process;
        return &process;
    }

protected:
    /// Makes every handle taken so far empty, ahead of the destructor.
    void ExpireHandles() { life.reset(); }

private:
    template <class T>
    friend class Handle;

    std::weak_ptr<void> Life() const {
        if (!life) life = std::make_shared<char>();
        return life;
    }

    mutable std::shared_ptr<void> life;
};

/// A pointer to an Owner that turns null when the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object(object) {
        if (object) life = static_cast<const Owner*>(object)->Life();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : object(other.Get()), life(other.life) {}

    T* Get() const { return life.expired() ? nullptr : object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !life.expired(); }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { *this = {}; }

private:
    template <class U>
    friend class Handle;

    T* object = nullptr;
    std::weak_ptr<void> life;
};

/// Wraps a callback so that it does nothing once its owner is gone.
template <class Callback>
auto WhileAlive(const Owner* owner, Callback callback) {
    return [alive = Handle<const Owner>(owner), callback](auto&&... arguments) mutable {
        if (alive) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}
