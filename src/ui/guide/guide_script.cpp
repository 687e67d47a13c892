/*
 * Turns guide XML into lists of GuideStepCfg. Load gives each top-level element except Role and
 * List a trigger component, and ReadList fills that trigger's dictGroups by check point, handing
 * single steps to ReadStep and groups to ReadGroup. ReadParts shares ReadGroup but returns its
 * groups by name and leaves the scene alone.
 */
#include "ui/guide/guide_script.h"

#include <pugixml.hpp>

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/scene/scene.h"
#include "ui/guide/guide_trigger.h"

namespace {

using Element = pugi::xml_node;

// A missing attribute, or a null element from a failed lookup, gives an empty string, so callers
// need no test of their own.
std::string TextOf(Element element, const char* attribute) {
    return element.attribute(attribute).value();
}

bool Is(Element element, std::string_view tag) {
    return element.name() == tag;
}

// The caller sets the default beforehand: an absent attribute leaves it as it is, and so does an
// unknown word, which is logged as well.
template <class Enum>
void ReadEnum(Element element, const char* attribute, Enum& value) {
    if (!element.attribute(attribute)) return;
    const auto named = ParseEnum<Enum>(TextOf(element, attribute));
    if (!named) Log::Error("The guide knows no {}=\"{}\"", attribute, TextOf(element, attribute));
    value = named.value_or(value);
}

// With once="ever" both flags are false, with "a run" both are true, and otherwise only
// isCanRepeatShow is. Each call rewrites the two flags, while the step type and datas keep their
// values if their attributes are absent.
void ReadCondition(Element element, GuideStepData& step) {
    ReadEnum(element, "when", step.stepType);
    step.isCanRepeatShow = TextOf(element, "once") != "ever";
    step.isShowOnce = TextOf(element, "once") == "a run";
    if (!element.attribute("datas")) return;
    step.datas.clear();
    for (const std::string& number : Split(TextOf(element, "datas"), ' ')) {
        // An unreadable number becomes 0 instead of being dropped, because steps look their
        // numbers up by position.
        step.datas.push_back(ParseInt(number).value_or(0));
    }
}

GuideStepData ReadStep(Element element) {
    GuideStepData step;
    if (Is(element, "Say")) {
        // Roles are children of the root element. An unknown speaker yields a null element, and
        // the line then gets role id 1 and the right side.
        const Element role = element.root().first_child().find_child_by_attribute(
            "Role", "name", element.attribute("who").value());
        step.note = step.descKey = TextOf(element, "text");
        step.showType = GuideShowType::Dialog;
        step.roleId = RoleId(role.attribute("id").as_int(1));
        step.isLeft = TextOf(role, "side") == "left";
        step.isStory = element.parent().attribute("story").as_bool();
        step.eventMsg = TextOf(element, "cue");
        step.openPage = TextOf(element, "openPage");
        step.closePage = TextOf(element, "closePage");
    } else if (Is(element, "Rest")) {
        step.showType = GuideShowType::None;
    } else {
        step.note = step.eventMsg = TextOf(element, "at");
        step.showType = GuideShowType::Arrow_Breath;
        ReadEnum(element, "show", step.showType);
    }
    ReadCondition(element, step);
    return step;
}

GuideStepCfg ReadGroup(Element element) {
    GuideStepCfg group{.isGroup = true};
    for (const Element child : element.children()) group.steps.push_back(ReadStep(child));
    // The group's condition lands on its first step, over what that step read for itself. An empty
    // group has no front to write to.
    if (!group.steps.empty()) ReadCondition(element, group.steps.front());
    return group;
}

void ReadList(Element list, std::vector<GuideStepCfg>& cfgs) {
    for (const Element entry : list.children()) {
        if (Is(entry, "Use")) {
            // The named list's entries are spliced in at this place, in their order; an unknown
            // name adds nothing.
            ReadList(entry.root().first_child().find_child_by_attribute(
                         "List", "name", entry.attribute("list").value()),
                     cfgs);
        } else if (Is(entry, "Group")) {
            cfgs.push_back(ReadGroup(entry));
        } else {
            cfgs.push_back({.steps = {ReadStep(entry)}});
        }
    }
}

GuideTrigger* AddTrigger(Element element, Node& node) {
    if (Is(element, "Home")) return node.Add<HomeTrigger>();
    if (Is(element, "Page")) return node.Add<PageGuideTigger>();
    return node.Add<GuideTrigger>();
}

}  // namespace

void GuideScript::LoadTutorial() {
    // A missing file becomes empty text, which the parser rejects, so it ends in Load's logged
    // error.
    Load(ReadFile(AssetsFolder() / "Guide/tutorial.xml").value_or(""));
}

void GuideScript::Load(std::string_view xml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        return Log::Error("The guide's script cannot be read: {}", result.description());
    }
    Node* triggers = Scene::World()->AddChild("GuideTriggers", false);
    for (const Element element : document.first_child().children()) {
        if (Is(element, "Role") || Is(element, "List")) continue;
        const std::string name = TextOf(element, "name");
        GuideTrigger* trigger = AddTrigger(element, *triggers);
        trigger->triggerKey = name;
        for (const Element list : element.children()) {
            // Tags other than At go through the same CheckPointOf as the page checks in GuideMgr,
            // so a Show element answers CheckPageShow.
            const std::string checkPoint = Is(list, "At")
                                               ? TextOf(list, "point")
                                               : PageGuideTigger::CheckPointOf(name, list.name());
            // Two elements with the same check point add to one list, in document order.
            ReadList(list, trigger->dictGroups[checkPoint]);
        }
    }
    // Switched on last, when the triggers already have their keys and groups.
    triggers->SetActive(true);
}

std::map<std::string, GuideStepCfg, std::less<>> GuideScript::LoadParts(const std::string& path) {
    const auto xml = ReadFile(AssetsFolder() / path);
    if (!xml) {
        Log::Error("The guide's script {} is missing", path);
        return {};
    }
    return ReadParts(*xml);
}

std::map<std::string, GuideStepCfg, std::less<>> GuideScript::ReadParts(std::string_view xml) {
    std::map<std::string, GuideStepCfg, std::less<>> parts;
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        Log::Error("The guide's script cannot be read: {}", result.description());
        return parts;
    }
    for (const Element element : document.first_child().children("Part")) {
        // A later Part of the same name replaces the earlier one.
        parts[TextOf(element, "name")] = ReadGroup(element);
    }
    return parts;
}
