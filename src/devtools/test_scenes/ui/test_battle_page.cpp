/*
 * Moves card lists between the page's input fields and a `TestBattle`. `OnCreate` fills the rows
 * with a starting line-up; the start button reads all rows, hands them over and writes back what
 * the battle made of them. Rows are found by name, side and slot joined, so the crew's are "mine0"
 * to "mine4". While a star is typed, `OnStarTyped` corrects that one field without touching the
 * battle.
 */
#include "devtools/test_scenes/ui/test_battle_page.h"

#include "base/numbers.h"
#include "cards/global.h"
#include "config/card_tables.h"
#include "engine/widgets/input_field.h"
#include "ui/tip_mgr.h"

REGISTER_COMPONENT(TestBattlePage);

namespace {

constexpr const char* kMine = "mine";
constexpr const char* kFoes = "foe";

CardData Captain(int id, int star, int level) {
    CardData card;
    card.id = id;
    card.star = star;
    card.level = level;
    return card;
}

/// A crew and a few foes to start from, each at the highest star of its quality, so that a first
/// fight leaves the lists as they were.
std::vector<CardData> AtTopStars(std::initializer_list<int> ids, int level) {
    std::vector<CardData> cards;
    for (const int id : ids) cards.push_back(Captain(id, Global::GetCardMaxStarById(id), level));
    return cards;
}

// Both lookups are dereferenced unchecked, so the layout must have an input field under every name
// used here.
InputField& Field(const Node& row, const char* name) {
    return *row.Find(name)->GetInChildren<InputField>();
}

// Zero shows as an empty field, which `Read` turns back into 0 for the id and the skin.
std::string Shown(int value) {
    return value == 0 ? "" : std::to_string(value);
}

}  // namespace

void TestBattlePage::OnCreate() {
    UIPage::OnCreate();
    Write(kMine, AtTopStars({2, 3, 4, 5, 6}, 20));
    Write(kFoes, AtTopStars({7, 8, 9}, 15));
}

// Returns five cards whatever is filled in. A blank row becomes id 0, star 1, level 1, which the
// battle takes for an empty slot.
std::vector<CardData> TestBattlePage::Read(const char* side) const {
    std::vector<CardData> cards;
    for (size_t slot = 0; slot < TestBattle::kTeamSlots; ++slot) {
        const Node& row = *GetNode()->Find(fmt::format("{}{}", side, slot));
        const auto number = [&row](const char* name, int fallback) {
            return ParseInt(Field(row, name).GetText()).value_or(fallback);
        };
        CardData card = Captain(number("cardId", 0), number("star", 1), number("level", 1));
        card.skinId = number("skin", 0);
        cards.push_back(card);
    }
    return cards;
}

void TestBattlePage::Write(const char* side, const std::vector<CardData>& cards) {
    // Goes over all five rows, not just the given cards, so that old text does not linger: three
    // foes fill the first three rows and reset the other two.
    for (size_t slot = 0; slot < TestBattle::kTeamSlots; ++slot) {
        const CardData card = slot < cards.size() ? cards[slot] : CardData{};
        const Node& row = *GetNode()->Find(fmt::format("{}{}", side, slot));
        Field(row, "cardId").SetText(Shown(card.id));
        // An empty row comes back from `Read` with star 1 and level 1; the test on the id keeps
        // those out of the fields.
        Field(row, "star").SetText(card.id > 0 ? Shown(card.star) : "");
        Field(row, "level").SetText(card.id > 0 ? Shown(card.level) : "");
        Field(row, "skin").SetText(Shown(card.skinId));
    }
}

void TestBattlePage::OnStartBattle() {
    battle.myCards = Read(kMine);
    battle.otherCards = Read(kFoes);
    // The callback holds the bare page pointer, so the page must still exist when the battle ends.
    // On a refusal the typed text and the button stay as they are.
    const std::string why = battle.OnStartBattle([this] { btnGo->SetActive(true); });
    if (!why.empty()) return TipMgr::Show("No battle: " + why);
    // The stars and levels as they were fought, brought into range.
    Write(kMine, battle.myCards);
    Write(kFoes, battle.otherCards);
    btnGo->SetActive(false);
}

void TestBattlePage::OnStarTyped(Node* field) {
    // The event may come from the id or the star field, so this climbs until it reaches the node
    // under which "star" is found.
    const Node* row = field->Parent();
    while (row && !row->Find("star")) row = row->Parent();
    if (!row) return;
    const std::optional<int> id = ParseInt(Field(*row, "cardId").GetText());
    InputField& starField = Field(*row, "star");
    const std::optional<int> star = ParseInt(starField.GetText());
    if (!id || !star || !CardCfgMgr::Instance().GetDataByID(*id)) return;
    const int lowest = Global::GetCardMinStarById(*id);
    const int highest = Global::GetCardMaxStarById(*id);
    const int inRange = std::clamp(*star, lowest, highest);
    // For a card of 2 to 5 stars, a typed 9 goes on and becomes 5, while a 4 stops here. Should
    // `SetText` raise this handler again, the second pass ends here too.
    if (inRange == *star) return;
    starField.SetText(std::to_string(inRange));
    TipMgr::Show(fmt::format("Card {} has {} to {} stars: {} became {}", *id, lowest, highest,
                             *star, inRange));
}
