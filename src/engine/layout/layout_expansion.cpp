#include "engine/layout/layout_expansion.h"

#include <algorithm>
#include <cstdlib>

#include "engine/layout/layout_library.h"

namespace {

using Elements = std::vector<LayoutElement>;
using Attributes = std::vector<LayoutAttribute>;
using Template = LayoutLibrary::Template;

/// One use of a template: what the user passed in.
struct TemplateUse {
    const Template* body = nullptr;
    const TemplateUse* outer = nullptr;
    int scope = 0;
    LayoutElement arguments;
    /// For one copy of a repeated element, the use that it is repeated in; `arguments` then holds
    /// only the copy's `i` and `n`, so that what the user passed in is not copied.
    const TemplateUse* repeated = nullptr;

    bool IsInside(const Template* other) const {
        return body == other || (outer && outer->IsInside(other));
    }

    const LayoutAttribute* Argument(std::string_view name) const {
        const LayoutAttribute* given = arguments.Find(name);
        return given || !repeated ? given : repeated->Argument(name);
    }

    const Elements& GivenChildren() const {
        return repeated ? repeated->GivenChildren() : arguments.children;
    }
};

/// Fills the parameters into a value. A value that is one parameter and nothing else is handed on
/// whole, with its place and scope, and vanishes when the parameter was not given.
std::optional<LayoutAttribute> Substitute(LayoutAttribute attribute, const TemplateUse& use) {
    attribute.scope = use.scope;
    size_t from = 0;
    while (const auto parameter = LayoutParameter::Find(attribute.value, from)) {
        const LayoutAttribute* given = use.Argument(parameter->name);
        if (parameter->length == attribute.value.size()) {
            if (given)
                return LayoutAttribute{attribute.name, given->value, given->place, given->scope};
            if (!parameter->fallback) return std::nullopt;
        }
        const std::string text(given ? given->value : parameter->fallback.value_or(""));
        attribute.value.replace(parameter->start, parameter->length, text);
        from = parameter->start + text.size();
    }
    return attribute;
}

/// `size` is short for `w` and `h`; it is split early so that either can be overridden alone.
void SetSplittingSize(LayoutElement& element, LayoutAttribute attribute) {
    if (attribute.name != "size") return element.Set(std::move(attribute));
    const std::vector<std::string> sides = SplitWords(attribute.value);
    if (sides.empty()) return;
    for (const auto& [name, side] : {std::pair{"w", sides.front()}, {"h", sides.back()}}) {
        attribute.name = name;
        attribute.value = side;
        element.Set(attribute);
    }
}

bool IsTrue(const LayoutAttribute* attribute) {
    return attribute && !attribute->value.empty() && attribute->value != "false";
}

void AddStyle(const LayoutElement& style, int scope, LayoutElement& to) {
    if (const LayoutAttribute* base = style.Find("base")) {
        const LayoutElement* inherited = LayoutLibrary::Instance().FindStyle(to.tag, base->value);
        if (inherited)
            AddStyle(*inherited, scope, to);
        else
            base->place.Report(fmt::format("<{}> has no style \"{}\"", to.tag, base->value));
    }
    for (LayoutAttribute attribute : style.attributes) {
        if (attribute.name == "base") continue;
        attribute.scope = scope;
        attribute.isFromStyle = true;
        SetSplittingSize(to, std::move(attribute));
    }
}

/// Lays the element's own attributes over its tag's defaults and its named styles.
void ApplyStyles(LayoutElement& element, int scope) {
    const LayoutLibrary& library = LayoutLibrary::Instance();
    if (!library.HasStyles(element.tag)) return;
    const Attributes own = std::exchange(element.attributes, {});
    const LayoutElement* defaults = library.FindStyle(element.tag, "");
    element.attributes.reserve(own.size() + (defaults ? defaults->attributes.size() : 0) + 1);
    if (defaults) AddStyle(*defaults, scope, element);
    if (const auto names = std::ranges::find(own, "style", &LayoutAttribute::name);
        names != own.end()) {
        for (const std::string& name : SplitWords(names->value)) {
            const LayoutElement* style = library.FindStyle(element.tag, name);
            if (style)
                AddStyle(*style, scope, element);
            else
                names->place.Report(fmt::format("<{}> has no style \"{}\"", element.tag, name));
        }
    }
    for (const LayoutAttribute& attribute : own) {
        if (attribute.name != "style") element.Set(attribute);
    }
}

void Expand(const LayoutElement& source, const TemplateUse& use, Elements& out,
            LayoutElement overrides = {});

/// Unfolds a template. What the user wrote and the template does not ask for goes to its root.
void Unfold(const Template& body, LayoutElement written, const TemplateUse* outer, Elements& out) {
    static int lastScope = 0;
    TemplateUse use{&body, outer, ++lastScope, {}};
    LayoutElement overrides;
    for (LayoutAttribute& attribute : written.attributes) {
        (body.parameters.contains(attribute.name) ? use.arguments : overrides)
            .Set(std::move(attribute));
    }
    const bool isSealed = written.children.empty();
    const size_t first = out.size();
    (body.hasDefaultSlot ? use.arguments : overrides).children = std::move(written.children);
    Expand(body.root, use, out, std::move(overrides));
    if (out.size() > first) out[first].isSealed = isSealed;
}

void FillSlot(const LayoutElement& slot, const TemplateUse& use, Elements& out) {
    const auto nameOf = [](const LayoutAttribute* name) { return name ? name->value : ""; };
    const size_t countBefore = out.size();
    for (const LayoutElement& given : use.GivenChildren()) {
        if (nameOf(given.Find("slot")) != nameOf(slot.Find("name"))) continue;
        out.emplace_back(given).Remove("slot");
    }
    if (out.size() > countBefore) return;
    for (const LayoutElement& fallback : slot.children) Expand(fallback, use, out);
}

void ExpandOnce(const LayoutElement& source, const TemplateUse& use, Elements& out,
                LayoutElement overrides) {
    LayoutElement element{source.tag, source.place, {}, {}};
    element.attributes.reserve(source.attributes.size() + overrides.attributes.size() + 1);
    for (const LayoutAttribute& attribute : source.attributes) {
        if (auto filled = Substitute(attribute, use)) SetSplittingSize(element, std::move(*filled));
    }
    if ((source.Find("if") && !IsTrue(element.Find("if"))) || IsTrue(element.Find("unless")))
        return;
    for (const char* directive : {"if", "unless", "repeat"}) element.Remove(directive);
    for (LayoutAttribute& attribute : overrides.attributes) element.Set(std::move(attribute));
    ApplyStyles(element, use.scope);

    element.children.reserve(source.children.size() + overrides.children.size());
    for (const LayoutElement& child : source.children) Expand(child, use, element.children);
    std::ranges::move(overrides.children, std::back_inserter(element.children));

    // Inside its own template a tag means the component class of that name.
    const Template* body = LayoutLibrary::Instance().FindTemplate(source);
    if (body && !use.IsInside(body)) return Unfold(*body, std::move(element), &use, out);
    element.attributes.push_back({"tag", element.tag, element.place, use.scope});
    // The expansion is kept for as long as the process runs, and overrides, conditions and
    // repeats leave the lists shorter or longer than reserved.
    element.attributes.shrink_to_fit();
    element.children.shrink_to_fit();
    out.push_back(std::move(element));
}

void Expand(const LayoutElement& source, const TemplateUse& use, Elements& out,
            LayoutElement overrides) {
    if (source.tag == "Slot") return FillSlot(source, use, out);
    const LayoutAttribute* repeat = source.Find("repeat");
    if (!repeat) return ExpandOnce(source, use, out, std::move(overrides));

    const std::optional<LayoutAttribute> times = Substitute(*repeat, use);
    TemplateUse counted{use.body, use.outer, use.scope, {}, &use};
    for (int i = 0; times && i < std::atoi(times->value.c_str()); ++i) {
        counted.arguments.Set({"i", std::to_string(i), source.place, use.scope});
        counted.arguments.Set({"n", std::to_string(i + 1), source.place, use.scope});
        ExpandOnce(source, counted, out, overrides);
    }
}

}  // namespace

const LayoutElement* ExpandLayout(std::string_view path) {
    static auto& expanded = *new std::map<std::string, Elements, std::less<>>;
    auto found = expanded.find(path);
    if (found == expanded.end()) {
        const Template* file = LayoutLibrary::Instance().FindFile(path);
        if (!file) return nullptr;
        found = expanded.try_emplace(std::string(path)).first;
        Unfold(*file, {}, nullptr, found->second);
    }
    return found->second.empty() ? nullptr : &found->second.front();
}
