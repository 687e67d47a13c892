/*
 * Turns layout elements into trees of nodes with components, and looks up the colours and sprites
 * that layouts name. A path is expanded into one element, from which nodes are built recursively
 * and switched on last. Each built node keeps its element, so that cloning and repeating can build
 * it again. Component classes come from a table that has to be filled before a layout names them.
 */
#include "engine/layout/layout.h"

#include "base/log.h"
#include "engine/layout/layout_box.h"
#include "engine/layout/layout_expansion.h"
#include "engine/layout/layout_library.h"
#include "engine/layout/layout_pass.h"
#include "engine/layout/layout_source.h"
#include "engine/layout/look_tags.h"
#include "engine/resources/resources.h"

namespace {

// Created on first use, because classes register while static objects are initialised, and the
// order of that across source files is not fixed.
auto& Classes() {
    static std::map<std::string, Layout::Factory, std::less<>> classes;
    return classes;
}

auto& Translator() {
    static std::function<std::string(const std::string&)> translator;
    return translator;
}

/// An unnamed control goes by its handler, so that messages and test scripts can refer to it.
std::string NameOf(const LayoutElement& element, std::string_view fallback) {
    // The first attribute present wins: with `click="OnBuyClicked"` and no `name`, the node is
    // called OnBuyClicked.
    for (const char* attribute : {"name", "click", "change"}) {
        if (const LayoutAttribute* name = element.Find(attribute)) return name->value;
    }
    return std::string(fallback);
}

void AttachClasses(const LayoutAttribute& names, LayoutSource& source) {
    for (const std::string& name : SplitWords(names.value)) {
        const auto found = Classes().find(name);
        // An unknown name is reported and skipped, and the other names in the list are still
        // attached.
        if (found != Classes().end()) {
            source.classes.push_back({found->second(*source.GetNode()), names.scope});
        } else {
            names.place.Report(fmt::format("unknown {} \"{}\"", names.name, name));
        }
    }
}

/// Builds an element, and leaves its node inactive so that nothing in it comes to life half made.
Node* Build(const LayoutElement& element, Node& parent, std::string_view defaultName) {
    Node& node = *parent.AddChild(NameOf(element, defaultName), false);
    node.SetNameScope(element.isSealed);
    LayoutAttributes attributes(element, node);
    // The results are not needed here: `NameOf` and the loop of the parent read the element
    // directly. Asking for them keeps `ReportUnread` from complaining. On the root, `active` has
    // no effect, as the caller decides.
    attributes.Get<std::string>("name", {});
    attributes.Get("active", true);

    auto& source = *node.Add<LayoutSource>(element);
    const bool isBuiltIn = ApplyTag(element.tag, node, attributes);
    // A tag that is not built in counts as the name of a class.
    if (!isBuiltIn) AttachClasses(*element.Find("tag"), source);
    for (const LayoutAttribute& attribute : element.attributes) {
        if (attribute.name == "class") AttachClasses(attribute, source);
    }

    for (const LayoutElement& child : element.children) {
        const LayoutAttribute* active = child.Find("active");
        // The child is switched on while this node is still inactive, so nothing starts before the
        // outermost node is activated.
        Build(child, node, child.tag)->SetActive(!active || active->value != "false");
    }
    // Comes after all classes and children are in place, so a component can look for them while it
    // is configured. Unread attributes can be told only after that.
    for (const auto& named : source.classes) named.component->Configure(attributes);
    attributes.ReportUnread();
    return &node;
}

}  // namespace

bool Layout::Exists(std::string_view path) {
    return LayoutLibrary::Instance().FindFile(path) != nullptr;
}

// Each page's first opening asks, so the paths are looked up by name rather than all copied.
std::string Layout::PathOf(std::string_view name) {
    return LayoutLibrary::Instance().PathNamed(name);
}

std::vector<std::string> Layout::AllPaths() {
    return LayoutLibrary::Instance().Paths();
}

Node* Layout::Instantiate(std::string_view path, Node* parent, bool active) {
    const LayoutElement* root = ExpandLayout(path);
    if (!root || !parent) return nullptr;
    LayoutPass::Install();
    // "UI/Common/ConfirmDialog" gives "ConfirmDialog". Without a slash, `rfind` returns `npos`,
    // which plus 1 wraps to 0, so the whole path is kept.
    Node* node = Build(*root, *parent, path.substr(path.rfind('/') + 1));
    if (active) node->SetActive(true);
    return node;
}

Node* Layout::Clone(const Node& original, Node* parent, bool active) {
    if (!parent) parent = original.Parent();
    const auto* source = original.Get<LayoutSource>();
    // A node from a layout is built afresh, so changes made to the original since then are not
    // carried over, apart from its name. Without a given parent, the original must have one.
    Node* copy = source ? Build(source->element, *parent, {}) : original.CloneLook(parent);
    copy->SetName(original.Name());
    copy->SetActive(active);
    return copy;
}

std::vector<Node*> Layout::Repeat(Node& container, int count) {
    const Node* first = container.Child(0);
    if (!first) {
        Log::Error("{} has no child to repeat", container.Path());
        return {};
    }
    std::vector<Node*> copies = container.Children();
    while (std::ssize(copies) < count) copies.push_back(Clone(*first));
    // Surplus children are hidden, not removed, and serve the next call. With 3 children, a count
    // of 5 adds 2; a later count of 2 hides 3 and returns the first 2. A count of 0 hides even the
    // first child, which still remains as the pattern.
    for (int i = 0; i < std::ssize(copies); ++i) copies[i]->SetActive(i < count);
    copies.resize(std::max(count, 0));
    return copies;
}

void Layout::Rebuild(Node& node) {
    Node* outermost = &node;
    // The climb ends at the first parent without a `LayoutBox`, even if there are boxes further
    // up.
    while (outermost->Parent() && outermost->Parent()->Get<LayoutBox>()) {
        outermost = outermost->Parent();
    }
    LayoutPass::Arrange(*outermost, &node);
}

std::string Layout::Translate(const std::string& text) {
    if (!text.starts_with('@')) return text;
    // Without a translator the key itself is shown: "@shop" becomes "shop".
    return Translator() ? Translator()(text.substr(1)) : text.substr(1);
}

void Layout::SetTranslator(std::function<std::string(const std::string& key)> translator) {
    Translator() = std::move(translator);
}

bool Layout::RegisterClass(const char* name, Factory factory) {
    // The first class registered under a name stays; a second one is ignored and answered with
    // false.
    return Classes().emplace(name, factory).second;
}

void Layout::ReportMissingClass(const Node& node, const std::type_info& type) {
    Log::Error("{} has no {}", node.Path(), type.name());
}

Color Theme::GetColor(std::string_view name) {
    const std::string* value = LayoutLibrary::Instance().FindColor(name);
    if (!value) Log::Error("The theme has no colour \"{}\"", name);
    // A colour that cannot be parsed becomes white, so callers always get one they can draw with.
    return Color::Parse(value ? *value : "").value_or(Color::White());
}

const Sprite* Theme::FindSprite(std::string_view name) {
    if (name.find('/') != name.npos) return Resources::FindSprite(name);
    // Built once, on the first bare name, and kept from then on. `emplace` does not overwrite, so
    // a name found in both folders means the picture in Kit/.
    static const auto bareNames = [] {
        std::map<std::string, const Sprite*, std::less<>> sprites;
        for (const std::string_view folder : {"Kit/", "Icons/"}) {
            for (const Sprite* sprite : Resources::SpritesUnder(folder)) {
                sprites.emplace(sprite->path.substr(folder.size()), sprite);
            }
        }
        return sprites;
    }();
    const auto found = bareNames.find(name);
    return found == bareNames.end() ? nullptr : found->second;
}
