#include "profile/naming/player_name.h"

#include "base/log.h"
#include "base/random.h"
#include "base/strings.h"
#include "config/localization.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/tip_mgr.h"

namespace {

/// The parts that the dice joins into a name, in the player's own script: two first names in
/// English, two words of the sea that read as one name in Chinese.
constexpr std::string_view kPartsKey = "RenameDialog_randomNameParts";
/// How two parts make a name: with a space between them, or side by side.
constexpr std::string_view kPatternKey = "RenameDialog_randomName";

bool AcceptName(const std::string& name) {
    const bool isValid = PlayerName::IsNameValid(name);
    if (!isValid) TipMgr::Show(Localization::Get("DiamondRenameDialog_tips"));
    return isValid;
}

}  // namespace

bool PlayerName::IsNameValid(const std::string& strName) {
    const int length = Utf16Length(strName);
    return length >= kShortest && length <= kLongest;
}

std::string PlayerName::RandomName() {
    if (!Localization::Exists(kPartsKey)) {
        Log::Error("no name parts to draw from in {}", Localization::language());
        return "";
    }
    const std::string list = Localization::Get(kPartsKey);
    const std::vector<std::string_view> parts = SplitViews(list, ',');
    const auto any = [&parts] {
        return Trim(parts[Random::Range(0, static_cast<int>(parts.size()))]);
    };
    const std::string_view first = any();
    return Localization::Format(kPatternKey, first, any());
}

bool PlayerName::HasBeenRenamed() {
    return Game::user->GetRecordAccum(ConstDefine::RenameRecordKey) > 0;
}

bool PlayerName::GiveFirstName(const std::string& name) {
    if (!AcceptName(name)) return false;
    Game::user->SetName(name);
    return true;
}

bool PlayerName::Rename(const std::string& name) {
    User& user = *Game::user;
    const bool isPaid = HasBeenRenamed();
    if (!AcceptName(name)) return false;
    if (isPaid && !user.IsDiamondEnough(SpendDiamondCount, true)) return false;
    user.SetName(name);
    user.AddRecordAccum(ConstDefine::RenameRecordKey, 1);
    if (isPaid) user.AddDiamond(-SpendDiamondCount, "Rename");
    return true;
}
