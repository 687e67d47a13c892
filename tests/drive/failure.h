#pragma once

#include <fmt/format.h>

#include <stdexcept>

/// Something that a driven run wanted did not hold.
struct Failure : std::runtime_error {
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};
