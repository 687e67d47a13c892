#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

/// A fault in a skeleton or particle file. The message begins with "file:line: ".
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ScriptText;

/// One line of a skeleton or particle file, read word by word. Every read that does not find what
/// it expects throws `ScriptError`. A line views its file's name and text, and the words of its
/// `ScriptText`: they must outlive it.
class ScriptLine {
public:
    /// The lines that say something. A '#' that stands alone starts a comment.
    static ScriptText Split(std::string_view file, std::string_view text);

    bool HasMore() const { return next < words.size(); }
    bool NumberFollows() const;
    /// Passes over the next word if it is this one.
    bool Take(std::string_view word);
    std::string_view Word();
    /// A word such as "a,b,c".
    std::vector<std::string_view> List();
    float Number() { return ToNumber(Word()); }
    float PositiveNumber();
    /// Two numbers.
    Vec2 Point() { return {Number(), Number()}; }
    /// Two numbers, or one that stands for both.
    Vec2 OneOrTwoNumbers();
    Color Colour();
    void ExpectEnd() const;

    float ToNumber(std::string_view word) const;
    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::string_view file;
    int number = 0;
    std::span<const std::string_view> words;
    size_t next = 0;
};

/// The lines of one file, split into words once. The words view the file's text, so that reading
/// a file copies none of it.
class ScriptText {
public:
    auto begin() { return lines.begin(); }
    auto end() { return lines.end(); }

private:
    friend class ScriptLine;
    std::vector<std::string_view> words;
    std::vector<ScriptLine> lines;
};
