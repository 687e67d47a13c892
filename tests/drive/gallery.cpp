#include "drive/gallery.h"

#include "base/files.h"
#include "config/config_manager.h"
#include "drive/failure.h"
#include "drive/mid_game.h"
#include "engine/layout/layout.h"

namespace {

std::map<std::string, Gallery::Exhibit>& ExhibitsByName() {
    static std::map<std::string, Gallery::Exhibit> exhibits;
    return exhibits;
}

/// By name, so that their order does not depend on the linker.
std::map<std::string, void (*)(UserVo&)>& Furnishers() {
    static std::map<std::string, void (*)(UserVo&)> furnishers;
    return furnishers;
}

}  // namespace

const std::map<std::string, Gallery::Exhibit>& Gallery::Exhibits() {
    return ExhibitsByName();
}

bool Gallery::Add(const char* name, Exhibit exhibit) {
    return ExhibitsByName().emplace(name, exhibit).second;
}

bool Gallery::Add(const char* name, void (*furnish)(UserVo&)) {
    return Furnishers().emplace(name, furnish).second;
}

void Gallery::Open(const std::string& name) {
    if (Exhibits().contains(name)) return Exhibits().at(name).open();
    if (Layout::PathOf(name).empty()) throw Failure("there is no page \"{}\"", name);
    UIPage::ShowPage(name);
}

UserVo Gallery::MidGame() {
    ConfigManager::LoadConfig((AssetsFolder() / "Config/Config.data").string());
    UserVo record = PlainMidGame();
    for (const auto& [name, furnish] : Furnishers()) furnish(record);
    ConfigManager::Clear();
    return record;
}
