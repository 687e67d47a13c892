/*
 * Reads star goals from compact text, words them for the player and tests them against a battle. A
 * goal keeps plain numbers and no link to the battle, so the test judges the field as it stands at
 * the call and its answer can change while play goes on.
 */
#include "modes/conquest/level_star.h"

#include "base/numbers.h"
#include "config/localization.h"
#include "modes/conquest/battlefield.h"

namespace conquest {

namespace {

// Keeps empty parts, unlike a split into words, so that a number's place keeps its meaning: "3--4"
// gives "3", "" and "4". The parts point into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

}  // namespace

// Numbers that are absent or do not parse leave the member defaults. "3-2-4" gives the kind Level,
// a limit of 2 and `lv` 4. The kind is cast unchecked; one outside 1 to 4 has an empty description
// and is never complete.
LevelStar::LevelStar(std::string_view cfg) {
    const std::vector<std::string_view> numbers = Split(cfg, '-');
    const auto at = [&](size_t i) {
        return i < numbers.size() ? ParseInt(numbers[i]) : std::nullopt;
    };
    if (const auto kind = at(0)) type = static_cast<StarType>(*kind);
    // The second number is the limit of whichever goal this is.
    if (const auto n = at(1)) time = lvCount = beOccupiedCount = *n;
    if (const auto level = at(2)) lv = *level;
}

std::vector<LevelStar> LevelStar::FromCfg(std::string_view cfg) {
    std::vector<LevelStar> stars;
    for (std::string_view goal : Split(cfg, ';')) stars.emplace_back(goal);
    return stars;
}

std::string LevelStar::GetDescription() const {
    switch (type) {
        case StarType::LimitedTime: return Localization::Format("Occupy_star_des1", time);
        case StarType::OccupyAll: return Localization::Get("Occupy_star_des2");
        // The top level has a text of its own: "3-1-5" picks "Occupy_star_des3_one", while "3-2-4"
        // picks "Occupy_star_des4".
        case StarType::Level: {
            // English counts one castle apart: "Own a castle", not "Own 1 castles".
            std::string key = lv == Rules::MaxLevel ? "Occupy_star_des3" : "Occupy_star_des4";
            if (lvCount == 1) key += "_one";
            return Localization::Format(key, lvCount, lv);
        }
        case StarType::BeOccupied: return Localization::Format("Occupy_star_des5", beOccupiedCount);
    }
    return {};
}

bool LevelStar::IsComplete(const Battlefield& levelInst) const {
    switch (type) {
        // The difference is the time used, and the limit itself is too late: for "1-90", 89 passes
        // and 90 does not.
        case StarType::LimitedTime: return levelInst.timeLimit - levelInst.leftTime < time;
        case StarType::OccupyAll: return levelInst.IsAllMyCastle();
        case StarType::Level: return levelInst.GetMyCastleCount(lv) >= lvCount;
        case StarType::BeOccupied: return levelInst.beOccupiedCount <= beOccupiedCount;
    }
    return false;
}

}  // namespace conquest
