#pragma once

#include <stdexcept>

/// A configuration file that is missing, cut short or malformed.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
