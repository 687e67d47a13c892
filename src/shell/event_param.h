#pragma once

#include <optional>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "base/big_double.h"

/// What an event carries. A payload lives only for the length of its emission.
class IEventParam {
public:
    virtual ~IEventParam() = default;

    /// The carried value (the first, of two), or null when it is of another type.
    template <class T>
    const T* As() const {
        return static_cast<const T*>(ValueOfType(typeid(T)));
    }
    /// The carried value when it is a number of any type.
    virtual std::optional<BigDouble> Number() const = 0;

    bool IsBigDouble() const { return As<BigDouble>(); }
    bool IsFloat() const { return As<float>(); }
    bool IsDouble() const { return As<double>(); }
    bool IsInt() const { return As<int>(); }
    bool IsLong() const { return As<int64_t>(); }
    bool IsBool() const { return As<bool>(); }

private:
    virtual const void* ValueOfType(const std::type_info& type) const = 0;
};

template <class T>
class EventParam : public IEventParam {
public:
    explicit EventParam(T value) : value(std::move(value)) {}

    const T& Value() const { return value; }

    std::optional<BigDouble> Number() const override {
        if constexpr (std::is_same_v<T, BigDouble>) return value;
        if constexpr (std::is_arithmetic_v<T>) return BigDouble(static_cast<double>(value));
        return std::nullopt;
    }

private:
    const void* ValueOfType(const std::type_info& type) const override {
        return type == typeid(T) ? &value : nullptr;
    }

    T value;
};

template <class T>
class EventParam2 : public EventParam<T> {
public:
    EventParam2(T value, T value2) : EventParam<T>(std::move(value)), value2(std::move(value2)) {}

    const T& Value2() const { return value2; }

private:
    T value2;
};
