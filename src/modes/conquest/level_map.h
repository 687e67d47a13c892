#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modes/conquest/battlefield.h"

namespace conquest {

/// Reads a level's map, as `content/conquest/LevelNN.xml` writes it:
///
///     <Level>
///       <Castle name="home" at="-600 -200" owner="our" level="1" troops="10" roads="bend"/>
///       <Waypoint name="bend" at="-300 -200" roads="fort"/>
///       <Castle name="fort" at="0 0" owner="enemy" kind="tower" tank="heavy" grows="false"/>
///     </Level>
///
/// Owners are "our", "enemy" or "none" (the default); kinds "keep", "hall", "fort" or "tower";
/// tanks "light" or "heavy". A road joins both ways, whichever end names it. Answers nothing, and
/// says why in `error`, for a map that does not read.
std::optional<LevelSpec> ParseLevelMap(std::string_view xml, std::string* error = nullptr);

/// The map of level `level`, from the assets; logs an error when it is missing or broken.
std::optional<LevelSpec> LoadLevelMap(int level);
/// "Level01" to "Level20".
std::string LevelName(int level);

}  // namespace conquest
