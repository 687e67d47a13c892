#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

/// A fault in a skeleton or particle file. The message begins with "file:line: ".
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a skeleton or particle file, read word by word. Every read that does not find what
/// it expects throws `ScriptError`.
class ScriptLine {
public:
    /// The lines that say something. A '#' that stands alone starts a comment.
    static std::vector<ScriptLine> Split(const std::string& file, const std::string& text);

    bool HasMore() const { return next < words.size(); }
    bool NumberFollows() const;
    /// Passes over the next word if it is this one.
    bool Take(std::string_view word);
    std::string Word();
    /// A word such as "a,b,c".
    std::vector<std::string> List();
    float Number() { return ToNumber(Word()); }
    float PositiveNumber();
    /// Two numbers.
    Vec2 Point() { return {Number(), Number()}; }
    /// Two numbers, or one that stands for both.
    Vec2 OneOrTwoNumbers();
    Color Colour();
    void ExpectEnd() const;

    float ToNumber(const std::string& word) const;
    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::string place;
    std::vector<std::string> words;
    size_t next = 0;
};
