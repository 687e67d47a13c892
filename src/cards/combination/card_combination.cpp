/*
 * Tracks how far one card goal has been raised and whether its next level can be taken. The goal
 * comes from a table row, while the level is the part that changes and is saved. A check runs from
 * `GetCards` through `Counts` to `IsEarned`, and the answer for the next level is cached in
 * `canActive`. `Raise` tests afresh before `ActiveLevel` stores the level, and the cached flag has
 * to be recalculated after card or level changes.
 */
#include "cards/combination/card_combination.h"

#include "base/numbers.h"
#include "cards/cards_mgr.h"
#include "cards/combination/card_combination_mgr.h"
#include "config/card_tables.h"
#include "config/localization.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

// Levels count from 1, indexes from 0. On a ladder of three, level 2 reads index 1, level 0 reads
// the first rung and level 5 the last; an empty ladder gives a zero value.
template <class T>
T RungOf(const std::vector<T>& ladder, int level) {
    return ladder.empty() ? T{} : ladder[std::clamp<int>(level, 1, ladder.size()) - 1];
}

Contry ContryEmpoweredBy(int id) {
    switch (id) {
        case CardCombination::PowerSpain: return Contry::Spain;
        case CardCombination::PowerUk: return Contry::UK;
        case CardCombination::PowerNetherlands: return Contry::Netherlands;
        default: return Contry::None;
    }
}

bool ReadsAsPercent(int id) {
    return ContryEmpoweredBy(id) != Contry::None || id == CardCombination::IslandBattleCoin ||
           id == CardCombination::InstantBattleRumBoost || id == CardCombination::BattleRumBoost;
}

void RecachePowerOf(Contry contry) {
    for (const auto& card : Game::cardsMgr_->OwnedCards()) {
        if (card->GetContry() != contry) continue;
        card->UpdateBattlePower();
        if (card->IsInPublicTeam()) Game::user->TrySyncPlayerProfile(1);
    }
}

}  // namespace

// The row is kept by reference, so the table must outlive the combination. A saved level above the
// ladder's top is trimmed, because `IsFinished` tests for equality and would miss a larger one.
CardCombination::CardCombination(const CombinationsCfg& row, int savedLevel)
    : cfg(row), level(std::clamp(savedLevel, 0, GetMaxLevel())) {}

int CardCombination::GetId() const {
    return cfg.ID;
}
std::string CardCombination::GetName() const {
    return Localization::Get(cfg.name);
}
std::string CardCombination::getRequireText() const {
    return Localization::Get(cfg.requireDesc);
}
int CardCombination::GetMaxLevel() const {
    return std::ssize(cfg.starLevels);
}
float CardCombination::GetValue(int lv) const {
    return RungOf(cfg.values, lv);
}
int CardCombination::GetRequiredStar(int lv) const {
    return RungOf(cfg.starLevels, lv);
}
int CardCombination::GetRequredCardCount() const {
    return cfg.count;
}
Contry CardCombination::GetRequiredContryType() const {
    return Contry(cfg.requireContry);
}

// Boosts shown as percentages are stored as factors, so 1.2 is passed on as 0.2.
std::string CardCombination::GetDesc(int lv) const {
    const float value = GetValue(lv);
    return Localization::Format(
        cfg.des, ReadsAsPercent(cfg.ID) ? PercentText(value - 1) : Tools::ToDisplayUnit(value));
}

int CardCombination::GetCardShowCount() const {
    return cfg.requireIds.size() > 1 ? std::ssize(cfg.requireIds) : cfg.count;
}

CardList CardCombination::GetCards() const {
    CardList cards;
    const Contry contry = GetRequiredContryType();
    if (contry == Contry::None) {
        for (int id : cfg.requireIds) cards.push_back(Game::cardsMgr_->GetCardById(id));
        return cards;
    }
    const int star = GetRequiredStar(GetNextLevel());
    cards = Game::cardsMgr_->GetOwnedCards(
        [&](const Card& card) { return card.GetContry() == contry && card.GetMaxStar() >= star; });
    std::ranges::stable_sort(cards, std::greater{}, &Card::GetStar);
    // The highest stars now come first. Resizing cuts the surplus or pads with nulls: two fitting
    // cards for a count of 3 leave one null place.
    cards.resize(cfg.count);
    return cards;
}

bool CardCombination::Counts(const Card& card, int lv) const {
    return card.IsUnlocked() && card.GetStar() >= GetRequiredStar(lv);
}

// A level already reached is not earned again, which keeps `canActive` false on a finished
// combination. For a country goal, a null place means that too few cards can reach the star.
bool CardCombination::IsEarned(int lv) const {
    if (IsActive(lv) || lv > GetMaxLevel()) return false;
    int counted = 0;
    for (const auto& card : GetCards()) {
        if (!card) return false;
        counted += Counts(*card, lv);
    }
    return counted >= cfg.count;
}

void CardCombination::CalcAndUpdateActiveState() {
    canActive = IsEarned(GetNextLevel());
}

// Does not check that the level is earned; `Raise` does. The new level is set and stored before
// card power is recalculated, and the event goes out last, so listeners find the level and the
// count of raisable combinations up to date.
void CardCombination::ActiveLevel(int lv) {
    level = lv;
    Game::cardCombinationMgr->StoreLevel(cfg.ID, level);
    if (const Contry contry = ContryEmpoweredBy(cfg.ID); contry != Contry::None) {
        RecachePowerOf(contry);
    }
    Game::user->MarkDataDirty();
    Game::cardCombinationMgr->OnCardCountOrStarChanged();
    Emit(Event::LevelChange, level);
}

bool CardCombination::Raise(int lv) {
    if (!IsEarned(lv)) return false;
    ActiveLevel(lv);
    // One deed per call, even when it climbs several levels at once.
    Game::islandMgr->taskManager->EmitTaskEvent(TaskEvent::CardsLinks, 1);
    return true;
}
