#pragma once

#include <functional>
#include <string>

#include "base/json.h"
#include "drive/script/words.h"

/// What follows `expect` and `wait until`; docs/driver.md lists the forms.
struct Condition {
    /// `noted` is the record as the last `note` found it.
    static Condition Read(Words& words, const Json& noted);

    std::function<bool()> holds;
    /// How things stand instead.
    std::function<std::string()> describe;
};
