#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/layout/layout_element.h"

/// The layout files as they are written: screens by resource path, templates by tag, and the
/// theme's styles and colours. Files are parsed on first use and kept for the whole run.
class LayoutLibrary {
public:
    /// A tag that stands for a tree of elements: a whole layout file or a `<Template>`.
    struct Template {
        LayoutElement root;
        std::set<std::string, std::less<>> parameters;
        bool hasDefaultSlot = false;
    };

    static LayoutLibrary& Instance();

    /// Adds a layout from memory, as if it were the file `<path>.xml`.
    void AddSource(const std::string& path, std::string xml);

    std::vector<std::string> Paths() const;
    /// The first path, of those outside the kit, whose file is `<name>.xml`; or empty.
    std::string PathNamed(std::string_view name) const;
    const Template* FindFile(std::string_view path);
    /// A `<Template>` of the file in which the tag is used, else one of the kit, else the layout
    /// file of that name. `use` is an element of the files, which stay as they were read.
    const Template* FindTemplate(const LayoutElement& use);
    /// The nameless style of a tag holds its defaults.
    const LayoutElement* FindStyle(std::string_view tag, std::string_view name) const;
    bool HasStyles(std::string_view tag) const { return styles.contains(tag); }
    const std::string* FindColor(std::string_view name) const;

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    struct File {
        std::string name;
        std::string source;
        std::string xml;
        bool isParsed = false;
        std::optional<Template> layout;
        ByName<Template> templates;
    };

    LayoutLibrary();
    File& AddFile(const std::string& path);
    /// Adds the layout files in `folder` and below it, `path` being the folder's from the
    /// layouts' own.
    void AddFolder(const std::string& folder, const std::string& path);
    void Parse(File& file);
    void ReadDefinitions(LayoutElement& kit);

    const Template* LookUpTemplate(const LayoutElement& use);

    ByName<File> files;
    /// What each element of the files stands for, as elements are used again and again in
    /// templates and repeats; forgotten when a source is added, which may bring a new tag.
    std::unordered_map<const LayoutElement*, const Template*> templatesOfUses;
    ByName<std::vector<std::string>> pathsByTag;
    ByName<Template> kitTemplates;
    ByName<ByName<LayoutElement>> styles;
    ByName<std::string> colors;
};

/// A `{name}` or `{name|fallback}` inside an attribute's value.
struct LayoutParameter {
    size_t start = 0;
    size_t length = 0;
    std::string_view name;
    std::optional<std::string_view> fallback;

    static std::optional<LayoutParameter> Find(std::string_view value, size_t from = 0);
};
