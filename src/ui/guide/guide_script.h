#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ui/guide/guide_step.h"

/// Reads the guide's steps and sets their triggers up. Until then the guide has nothing to say.
/// docs/guide.md explains the format.
class GuideScript {
public:
    static void LoadTutorial();
    /// What cannot be understood is a logged error.
    static void Load(std::string_view xml);
    /// The named parts of a script of `<Part name>` groups, such as an event's tutorial. A script
    /// that is missing or unreadable gives none, with a logged error.
    static std::map<std::string, GuideStepCfg, std::less<>> LoadParts(const std::string& path);
    static std::map<std::string, GuideStepCfg, std::less<>> ReadParts(std::string_view xml);
};
