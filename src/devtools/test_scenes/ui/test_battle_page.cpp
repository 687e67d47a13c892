#include "devtools/test_scenes/ui/test_battle_page.h"

#include "base/numbers.h"
#include "engine/widgets/input_field.h"
#include "ui/tip_mgr.h"

REGISTER_COMPONENT(TestBattlePage);

namespace {

constexpr const char* kMine = "mine";
constexpr const char* kFoes = "foe";

/// A crew and a few foes to start from.
CardData Captain(int id, int star, int level) {
    CardData card;
    card.id = id;
    card.star = star;
    card.level = level;
    return card;
}

const std::vector<CardData> kFirstCrew{Captain(2, 3, 20), Captain(3, 3, 20), Captain(4, 3, 20),
                                       Captain(5, 3, 20), Captain(6, 3, 20)};
const std::vector<CardData> kFirstFoes{Captain(7, 2, 15), Captain(8, 2, 15), Captain(9, 2, 15)};

InputField& Field(const Node& row, const char* name) {
    return *row.Find(name)->GetInChildren<InputField>();
}

std::string Shown(int value) {
    return value == 0 ? "" : std::to_string(value);
}

}  // namespace

void TestBattlePage::OnCreate() {
    UIPage::OnCreate();
    Write(kMine, kFirstCrew);
    Write(kFoes, kFirstFoes);
}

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
    for (size_t slot = 0; slot < TestBattle::kTeamSlots; ++slot) {
        const CardData card = slot < cards.size() ? cards[slot] : CardData{};
        const Node& row = *GetNode()->Find(fmt::format("{}{}", side, slot));
        Field(row, "cardId").SetText(Shown(card.id));
        Field(row, "star").SetText(card.id > 0 ? Shown(card.star) : "");
        Field(row, "level").SetText(card.id > 0 ? Shown(card.level) : "");
        Field(row, "skin").SetText(Shown(card.skinId));
    }
}

void TestBattlePage::OnStartBattle() {
    battle.myCards = Read(kMine);
    battle.otherCards = Read(kFoes);
    const std::string why = battle.OnStartBattle([this] { btnGo->SetActive(true); });
    if (!why.empty()) return TipMgr::Show("No battle: " + why);
    // The stars and levels as they were fought, brought into range.
    Write(kMine, battle.myCards);
    Write(kFoes, battle.otherCards);
    btnGo->SetActive(false);
}
