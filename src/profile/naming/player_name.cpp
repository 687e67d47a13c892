#include "profile/naming/player_name.h"

#include "base/random.h"
#include "base/strings.h"
#include "config/localization.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"
#include "ui/tip_mgr.h"

namespace {

// clang-format off
constexpr std::string_view kFirstNames[] = {
    "Abel", "Ada", "Aiko", "Alba", "Alma", "Amara", "Amir", "Anders", "Anne", "Ansel", "Arlo",
    "Asha", "Astrid", "Aziz", "Barty", "Basil", "Bea", "Benito", "Bess", "Bjorn", "Blythe", "Bo",
    "Bonnie", "Bram", "Bruno", "Caleb", "Calla", "Carmen", "Caspar", "Cedric", "Chen", "Clara",
    "Cleo", "Cora", "Cormac", "Cyrus", "Dahlia", "Dante", "Davy", "Delia", "Diego", "Dinah",
    "Dorian", "Drake", "Ebba", "Edgar", "Eira", "Elias", "Elsa", "Emeka", "Enzo", "Esme", "Ezra",
    "Farah", "Felix", "Fergus", "Finn", "Flint", "Flora", "Freya", "Gale", "Gaspar", "Gemma",
    "Gideon", "Grace", "Greta", "Gus", "Hana", "Hank", "Harper", "Hattie", "Hazel", "Hector",
    "Hugo", "Ida", "Idris", "Imani", "Ines", "Ingrid", "Iris", "Isla", "Ivan", "Jack", "Jade",
    "Jasper", "Jin", "Joaquin", "Jonah", "Juno", "Kai", "Kenji", "Kira", "Kit", "Kofi", "Lars",
    "Leif", "Leila", "Lena", "Lorcan", "Lottie", "Luca", "Luna", "Mabel", "Maeve", "Magnus",
    "Marco", "Marlow", "Mateo", "Mei", "Milo", "Mira", "Morgan", "Nadia", "Ned", "Nell", "Nico",
    "Nils", "Noor", "Nora", "Odile", "Olaf", "Olive", "Omar", "Opal", "Orla", "Oscar", "Otto",
    "Pablo", "Pearl", "Percy", "Pia", "Piet", "Pip", "Poppy", "Priya", "Quentin", "Quinn", "Rafael",
    "Ravi", "Reed", "Remy", "Rhea", "Robin", "Rosa", "Rowan", "Ruby", "Rufus", "Sable", "Sadie",
    "Samir", "Sana", "Silas", "Sofia", "Soren", "Sven", "Talia", "Tariq", "Tess", "Thea", "Theo",
    "Tobias", "Tova", "Ulf", "Uma", "Una", "Ursula", "Vasco", "Vera", "Victor", "Viola", "Wade",
    "Wanda", "Wei", "Willa", "Wren", "Xavier", "Ximena", "Yara", "Yuki", "Yusuf", "Zadie", "Zane",
    "Zara", "Zeke", "Zoe",
};
// clang-format on
static_assert(std::ranges::all_of(kFirstNames, [](std::string_view name) {
    const size_t twice = 2 * name.size() + 1;
    return twice >= PlayerName::kShortest && twice <= PlayerName::kLongest;
}));

std::string_view AnyFirstName() {
    return kFirstNames[Random::Range(0, static_cast<int>(std::size(kFirstNames)))];
}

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
    const std::string_view first = AnyFirstName();
    return fmt::format("{} {}", first, AnyFirstName());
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
