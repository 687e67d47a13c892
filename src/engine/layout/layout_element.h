#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Where something stands in the layout files, for error messages.
struct LayoutPlace {
    std::string_view file;
    int line = 0;

    /// Logs "file:line: message" as an error.
    void Report(std::string_view message) const;
};

/// One `name="value"` of an element, with the parameters of its template already filled in.
struct LayoutAttribute {
    std::string name;
    std::string value;
    LayoutPlace place;
    /// The use of a file or template in which the value was written. Node and handler names are
    /// looked up in their own scope first, so a template's insides never shadow a page's names.
    int scope = 0;
    /// Came from the theme, and may go unused without being a mistake.
    bool isFromStyle = false;
};

/// One element of a layout. After expansion only built-in tags and component classes are left.
struct LayoutElement {
    std::string tag;
    LayoutPlace place;
    std::vector<LayoutAttribute> attributes;
    std::vector<LayoutElement> children;
    /// All below came from a template, so its names yield to those of the layout that uses it.
    bool isSealed = false;

    const LayoutAttribute* Find(std::string_view name) const;
    /// Replaces the attribute of that name; `class` alone adds up.
    void Set(LayoutAttribute attribute);
    void Remove(std::string_view name);
};

/// Splits at spaces and commas.
std::vector<std::string> SplitWords(std::string_view text);
/// The word of `text` that starts at or after `from`, which moves past it; empty after the last.
std::string_view NextWord(std::string_view text, size_t& from);
