#pragma once

#include <string_view>

/// Reads the guide's steps and sets their triggers up. Until then the guide has nothing to say.
/// docs/guide.md explains the format.
class GuideScript {
public:
    static void LoadTutorial();
    /// What cannot be understood is a logged error.
    static void Load(std::string_view xml);
};
