/*
 * Finds the XML layout files, turns them into trees of elements and answers lookups by path, tag,
 * style or colour. Construction first registers the path of each file, then parses the kit's
 * files; the others wait until FindFile asks for them. A file whose root is `<Kit>` feeds the
 * shared templates, styles and colours, while another root gives a layout with templates of its
 * own. FindTemplate starts from the file that an element was read from and remembers its answer by
 * the element's address, so parsed elements must stay where they are.
 */
#include "engine/layout/layout_library.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <pugixml.hpp>

#include "engine/resources/resources.h"

namespace {

/// Files in this folder hold the theme and the templates that every layout may use.
constexpr std::string_view kKitFolder = "Kit/";
constexpr std::string_view kExtension = ".xml";

// Keeps only references to the file's name and text, so both must outlive the reader.
class XmlReader {
public:
    // Collects the offsets of the newlines once, in rising order, so that PlaceAt can search them
    // by halves instead of counting lines again for each element.
    XmlReader(std::string_view file, const std::string& xml) : file(file), xml(xml) {
        for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1)) {
            lineEnds.push_back(static_cast<ptrdiff_t>(at));
        }
    }

    std::optional<LayoutElement> ReadRoot() const {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
        if (result) return Read(document.document_element());
        // An empty text ends up here as well, since pugixml treats a missing root element as an
        // error.
        PlaceAt(result.offset).Report(result.description());
        return std::nullopt;
    }

private:
    LayoutPlace PlaceAt(ptrdiff_t offset) const {
        const auto linesBefore = std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin();
        return {file, static_cast<int>(linesBefore) + 1};
    }

    LayoutElement Read(const pugi::xml_node& node) const {
        LayoutElement element{node.name(), PlaceAt(node.offset_debug()), {}, {}};
        const auto attributes = node.attributes();
        element.attributes.reserve(std::distance(attributes.begin(), attributes.end()));
        for (const pugi::xml_attribute& attribute : attributes) {
            element.Set({attribute.name(), attribute.value(), element.place});
        }
        for (const pugi::xml_node& child : node.children()) {
            // Text and comments between the tags are dropped; only attributes carry values.
            if (child.type() == pugi::node_element) element.children.push_back(Read(child));
        }
        // The files' elements are kept for as long as the process runs.
        element.children.shrink_to_fit();
        return element;
    }

    std::string_view file;
    const std::string& xml;
    std::vector<ptrdiff_t> lineEnds;
};

// A missing attribute and an empty one look the same to the caller.
std::string ValueOf(const LayoutElement& element, std::string_view name) {
    const LayoutAttribute* attribute = element.Find(name);
    return attribute ? attribute->value : std::string();
}

void Survey(const LayoutElement& element, LayoutLibrary::Template& into) {
    if (element.tag == "Slot" && !element.Find("name")) into.hasDefaultSlot = true;
    for (const LayoutAttribute& attribute : element.attributes) {
        // Each search resumes one character after the last opening brace, so "{a} of {b}" yields
        // both names.
        for (auto parameter = LayoutParameter::Find(attribute.value); parameter;
             parameter = LayoutParameter::Find(attribute.value, parameter->start + 1)) {
            into.parameters.emplace(parameter->name);
        }
    }
    for (const LayoutElement& child : element.children) Survey(child, into);
}

LayoutLibrary::Template MakeTemplate(LayoutElement root) {
    LayoutLibrary::Template made;
    Survey(root, made);
    // The root is moved only after the survey has read it; the parameter names are copies and do
    // not point into it.
    made.root = std::move(root);
    return made;
}

/// Moves the `<Template>` children of `parent` into `templates`.
void TakeTemplates(LayoutElement& parent, auto& templates) {
    for (LayoutElement& child : parent.children) {
        if (child.tag != "Template") continue;
        const std::string tag = ValueOf(child, "tag");
        if (tag.empty() || child.children.size() != 1) {
            child.place.Report("a template needs a tag and exactly one root element");
        } else if (!templates.emplace(tag, MakeTemplate(std::move(child.children[0]))).second) {
            // The earlier template stays, since emplace does not replace an entry.
            child.place.Report(fmt::format("there is already a template <{}>", tag));
        }
    }
    // Removes the reported ones too, so that no `<Template>` is left among the elements to lay
    // out.
    std::erase_if(parent.children, [](const auto& child) { return child.tag == "Template"; });
}

}  // namespace

// The result's views point into `value`, which must outlive them. "{name|Bob}" gives start 0,
// length 10, name "name" and fallback "Bob"; "{name|}" has an empty fallback, which differs from
// having none.
std::optional<LayoutParameter> LayoutParameter::Find(std::string_view value, size_t from) {
    for (size_t open = value.find('{', from); open != value.npos;
         open = value.find('{', open + 1)) {
        const size_t close = value.find('}', open);
        // With no closing brace after this one, there is none after a later one either. Past this
        // check `open + 1` is also a valid index.
        if (close == value.npos) break;
        // "{0}" is a text's own placeholder.
        if (!std::isalpha(static_cast<unsigned char>(value[open + 1]))) continue;
        const std::string_view inside = value.substr(open + 1, close - open - 1);
        const size_t bar = inside.find('|');
        LayoutParameter parameter{open, close - open + 1, inside.substr(0, bar), std::nullopt};
        if (bar != inside.npos) parameter.fallback = inside.substr(bar + 1);
        return parameter;
    }
    return std::nullopt;
}

LayoutLibrary& LayoutLibrary::Instance() {
    // Nodes point into the library for as long as they live, which is beyond static destruction.
    static LayoutLibrary& library = *new LayoutLibrary;
    return library;
}

LayoutLibrary::LayoutLibrary() {
    AddFolder(Resources::Root().string() + "/layouts/", "");
    // Styles, colours and kit templates are looked up without a path that could trigger parsing,
    // so the kit has to be read up front. The map's order makes this happen by ascending path.
    for (auto& [path, file] : files) {
        if (path.starts_with(kKitFolder)) Parse(file);
    }
}

// By plain names: with the standard library's paths, walking the game's 477 files took four
// times what parsing the kit takes, before the first screen could be built.
void LayoutLibrary::AddFolder(const std::string& folder, const std::string& path) {
    DIR* const listing = opendir(folder.c_str());
    if (!listing) return;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        bool isFolder = entry->d_type == DT_DIR;
        // Some file systems do not tell the type in the listing. lstat does not follow links, so a
        // linked folder is not walked in this case either.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            isFolder =
                lstat((folder + entry->d_name).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
        }
        if (isFolder) {
            AddFolder(folder + entry->d_name + '/', path + entry->d_name + '/');
        } else if (name.size() > kExtension.size() && name.ends_with(kExtension)) {
            const std::string_view stem = name.substr(0, name.size() - kExtension.size());
            // Notes only where the text lies, without opening it. "Kit/Button.xml" is registered
            // as "Kit/Button".
            AddFile(path + std::string(stem)).source = folder + entry->d_name;
        }
    }
    closedir(listing);
}

// A path that is already known keeps its entry and is not listed under its tag a second time.
LayoutLibrary::File& LayoutLibrary::AddFile(const std::string& path) {
    const auto [entry, isNew] = files.try_emplace(path);
    if (isNew) {
        entry->second.name = path + ".xml";
        // The tag is the last part of the path. Without a slash, npos + 1 wraps to 0 and the whole
        // path is the tag.
        pathsByTag[path.substr(path.rfind('/') + 1)].push_back(path);
    }
    return entry->second;
}

void LayoutLibrary::AddSource(const std::string& path, std::string xml) {
    // As long as the path has not been parsed, this text wins over a file on disk, which Parse
    // opens only when there is no text.
    AddFile(path).xml = std::move(xml);
    templatesOfUses.clear();
}

std::vector<std::string> LayoutLibrary::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [path, file] : files) {
        if (!path.starts_with(kKitFolder)) paths.push_back(path);
    }
    return paths;
}

std::string LayoutLibrary::PathNamed(std::string_view name) const {
    const auto found = pathsByTag.find(name);
    if (found == pathsByTag.end()) return {};
    // Paths of one name stand in the order they were added, which for files is that of the
    // directory listing. Taking the smallest makes the answer independent of it.
    const std::string* first = nullptr;
    for (const std::string& path : found->second) {
        if (!path.starts_with(kKitFolder) && (!first || path < *first)) first = &path;
    }
    return first ? *first : std::string();
}

void LayoutLibrary::Parse(File& file) {
    // The flag is set before reading, so a file that fails is reported once and not tried again.
    if (std::exchange(file.isParsed, true)) return;
    if (file.xml.empty()) {
        std::ifstream stream(file.source);
        file.xml.assign(std::istreambuf_iterator<char>(stream), {});
    }
    std::optional<LayoutElement> root = XmlReader(file.name, file.xml).ReadRoot();
    // The elements hold their own copies of the values, so the text is no longer needed.
    std::string().swap(file.xml);
    if (!root) return;
    if (root->tag == "Kit") {
        ReadDefinitions(*root);
    } else {
        // Templates leave the root before it is surveyed, so their parameters and slots do not
        // count as the layout's own.
        TakeTemplates(*root, file.templates);
        file.layout = MakeTemplate(std::move(*root));
    }
}

void LayoutLibrary::ReadDefinitions(LayoutElement& kit) {
    TakeTemplates(kit, kitTemplates);
    for (LayoutElement& definition : kit.children) {
        const std::string name = ValueOf(definition, "name");
        if (definition.tag == "Color") {
            // A later colour of the same name replaces the earlier one, unlike templates, where
            // the first stays.
            colors[name] = ValueOf(definition, "value");
        } else if (definition.tag == "Style") {
            const std::string tags = ValueOf(definition, "for");
            // These two only say where the style belongs. Once they are gone, the attributes left
            // are those the style gives.
            definition.Remove("name");
            definition.Remove("for");
            // Each tag listed gets its own copy of the style.
            for (const std::string& tag : SplitWords(tags)) styles[tag][name] = definition;
        } else {
            definition.place.Report("a kit file holds <Template>, <Style> and <Color> only");
        }
    }
}

// Null for an unknown path, for a file that could not be parsed and for a kit file, which has no
// layout.
const LayoutLibrary::Template* LayoutLibrary::FindFile(std::string_view path) {
    const auto found = files.find(path);
    if (found == files.end()) return nullptr;
    Parse(found->second);
    return found->second.layout ? &*found->second.layout : nullptr;
}

const LayoutLibrary::Template* LayoutLibrary::FindTemplate(const LayoutElement& use) {
    const auto [entry, isNew] = templatesOfUses.try_emplace(&use);
    // A null answer is kept too, so an element whose tag has no template is looked up only once.
    if (isNew) entry->second = LookUpTemplate(use);
    return entry->second;
}

const LayoutLibrary::Template* LayoutLibrary::LookUpTemplate(const LayoutElement& use) {
    // The file's name without its extension is its key in `files`: "Shop/Main.xml" leads to
    // "Shop/Main". The element must come from a registered file, as the result of the search is
    // used unchecked.
    const std::string_view usedIn = use.place.file.substr(0, use.place.file.rfind('.'));
    const ByName<Template>& local = files.find(usedIn)->second.templates;
    if (const auto found = local.find(use.tag); found != local.end()) return &found->second;
    if (const auto found = kitTemplates.find(use.tag); found != kitTemplates.end()) {
        return &found->second;
    }
    const auto paths = pathsByTag.find(use.tag);
    if (paths == pathsByTag.end()) return nullptr;
    if (paths->second.size() > 1) {
        use.place.Report(
            fmt::format("<{}> could be {} or {}", use.tag, paths->second[0], paths->second[1]));
    }
    // Parses the file if this is its first use. With several candidates, the one added first is
    // taken after the report.
    return FindFile(paths->second[0]);
}

const LayoutElement* LayoutLibrary::FindStyle(std::string_view tag, std::string_view name) const {
    const auto ofTag = styles.find(tag);
    if (ofTag == styles.end()) return nullptr;
    const auto found = ofTag->second.find(name);
    return found == ofTag->second.end() ? nullptr : &found->second;
}

const std::string* LayoutLibrary::FindColor(std::string_view name) const {
    const auto found = colors.find(name);
    return found == colors.end() ? nullptr : &found->second;
}
