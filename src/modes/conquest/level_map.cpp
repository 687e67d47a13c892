/*
 * Turns a level's XML text into a LevelSpec, or into a reason why it cannot be used. Loading
 * builds the asset path from the level number and hands the file's text to the parser. The parser
 * gathers the points in one pass and checks the roads afterwards, because a road may name a point
 * written further down. The first problem ends the parse, so a caller gets a complete spec or
 * nothing.
 */
#include "modes/conquest/level_map.h"

#include <fmt/format.h>

#include <pugixml.hpp>
#include <set>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/resources/resources.h"

namespace conquest {

namespace {

// Splits at spaces and drops empty pieces, so "a  b" gives two words and an empty attribute gives
// none. Other white space does not separate.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) words.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// Translates an attribute's word into an enum value. A missing attribute counts as success and
// leaves `value` at its default; false means that the attribute is there with a word outside the
// list.
template <class Enum>
bool Choice(const pugi::xml_node& node, const char* name,
            std::initializer_list<std::pair<const char*, Enum>> words, Enum& value) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return true;
    for (const auto& [word, meaning] : words) {
        if (std::string_view(attribute.value()) == word) {
            value = meaning;
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<LevelSpec> ParseLevelMap(std::string_view xml, std::string* error) {
    const auto fail = [error](std::string why) -> std::optional<LevelSpec> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return fail("the map is not XML");
    const pugi::xml_node root = document.child("Level");
    if (!root) return fail("the map has no <Level>");

    LevelSpec spec;
    // Castles and waypoints share this one set of names, because a road refers to either kind by
    // name alone.
    std::set<std::string, std::less<>> names;
    for (const pugi::xml_node& node : root.children()) {
        const std::string name = node.attribute("name").value();
        const std::vector<std::string> at = Words(node.attribute("at").value());
        // Both coordinates stay empty unless there are exactly two words, so "5" and "5 6 7" fail
        // the same check below.
        const std::optional<float> x = at.size() == 2 ? ParseFloat(at[0]) : std::nullopt;
        const std::optional<float> y = at.size() == 2 ? ParseFloat(at[1]) : std::nullopt;
        if (name.empty() || !names.insert(name).second) {
            return fail(fmt::format("every point needs a name of its own: \"{}\"", name));
        }
        if (!x || !y) return fail(fmt::format("{} needs at=\"x y\"", name));
        std::vector<std::string> roads = Words(node.attribute("roads").value());
        if (std::string_view(node.name()) == "Waypoint") {
            spec.waypoints.push_back({name, {*x, *y}, std::move(roads)});
            continue;
        }
        if (std::string_view(node.name()) != "Castle") {
            return fail(fmt::format("<{}> is neither a castle nor a waypoint", node.name()));
        }
        CastleSpec castle{.name = name, .position = {*x, *y}, .roads = std::move(roads)};
        // The default covers a missing attribute. Text that is not a number reads as 0, which the
        // range check below refuses.
        castle.level = node.attribute("level").as_int(1);
        castle.count = node.attribute("troops").as_int(0);
        castle.isAutoCreateTank = node.attribute("grows").as_bool(true);
        using enum OwnState;
        const bool isKnown =
            Choice(node, "owner", {{"none", None}, {"our", Our}, {"enemy", Enermy}},
                   castle.ownState) &&
            Choice(node, "kind",
                   {{"keep", BuildType::Type1},
                    {"hall", BuildType::Type2},
                    {"fort", BuildType::Type3},
                    {"tower", BuildType::Tower}},
                   castle.buildType) &&
            Choice(node, "tank", {{"light", TankType::Type1}, {"heavy", TankType::Type2}},
                   castle.tankType);
        if (!isKnown) return fail(fmt::format("{} has an owner, kind or tank unknown", name));
        // The level indexes the tables in Rules, which have six entries with index 0 unused, so it
        // must be within 1 to 5 before a castle is built from it.
        if (castle.level < 1 || castle.level > Rules::MaxLevel || castle.count < 0) {
            return fail(fmt::format("{} needs a level from 1 to 5 and troops of 0 or more", name));
        }
        spec.castles.push_back(std::move(castle));
    }
    // Refuses a road to an unknown name or back to its own point. It needs the finished set of
    // names, hence its place after the loop.
    const auto check = [&](const std::string& from, const std::vector<std::string>& roads) {
        for (const std::string& road : roads) {
            if (!names.contains(road) || road == from) return false;
        }
        return true;
    };
    for (const CastleSpec& c : spec.castles) {
        if (!check(c.name, c.roads)) return fail(fmt::format("a road of {} leads nowhere", c.name));
    }
    for (const WaypointSpec& w : spec.waypoints) {
        if (!check(w.name, w.roads)) return fail(fmt::format("a road of {} leads nowhere", w.name));
    }
    return spec;
}

// Pads to two digits: 7 gives "Level07" and 12 gives "Level12". Asset file names depend on this
// form.
std::string LevelName(int level) {
    return fmt::format("Level{:02}", level);
}

std::optional<LevelSpec> LoadLevelMap(int level) {
    const std::string path = "conquest/" + LevelName(level) + ".xml";
    const std::optional<std::string> text = Resources::ReadFile(path);
    if (!text) {
        Log::Error("The conquest has no map {}", path);
        return std::nullopt;
    }
    std::string error;
    std::optional<LevelSpec> spec = ParseLevelMap(*text, &error);
    // The parser fills `error` only when it fails, and the path is added here because the parser
    // does not know it.
    if (!spec) Log::Error("{}: {}", path, error);
    return spec;
}

}  // namespace conquest
