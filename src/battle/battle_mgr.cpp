/*
 * Turns two lists of cards into battle units, has the whole fight decided in one call, and carries
 * the outcome back to the cards and the team. Init comes first: it stores the battle data and
 * fills the slots of `fight`, which almost everything else reads. StartBattle then fixes the
 * starting maximum health, runs the fight and snapshots how each unit ended, before any playback
 * begins. RestoreFinalHp puts that snapshot back, so it belongs before the methods that save
 * health to cards whenever the units have changed since.
 */
#include "battle/battle_mgr.h"

#include "base/log.h"
#include "battle/battle_data.h"
#include "battle/fight/battle_unit.h"
#include "cards/cards_mgr.h"
#include "cards/talent/card_talent_mgr.h"
#include "islands/building/building_type.h"
#include "modes/arena/pvp_record_vo.h"
#include "modes/island_battle/battle_island.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"

namespace {

constexpr int kLeastSeed = 10'000'000;
constexpr int kSeedLimit = 99'999'999;

// `measure` may be a member function such as &BattleUnit::GetHp, which std::invoke calls on the
// unit. An empty slot adds 0.
template <class Measure>
double Total(const BattleSide& side, Measure measure) {
    double total = 0;
    for (const auto& unit : side) total += unit ? std::invoke(measure, *unit) : 0;
    return total;
}

// A side without health gives 0 instead of a division by zero.
float Share(double part, double whole) {
    return whole > 0 ? static_cast<float>(part / whole) : 0;
}

BattleMgr::Cards CardsOf(const BattleSide& side) {
    BattleMgr::Cards cards;
    for (const auto& unit : side) cards.push_back(unit ? unit->GetCard() : nullptr);
    return cards;
}

/// Records may come from another player: anything odd is an empty slot.
BattleMgr::Cards CardsFrom(CardVoList records) {
    // Pads a short list with nulls and cuts a long one, so the result meets the size check in
    // Init. The list is a copy, so the caller's keeps its length.
    records.resize(BattleMgr::MaxUnitCount);
    BattleMgr::Cards cards;
    for (const auto& record : records) {
        const auto card = record && record->id > 0 ? std::make_shared<Card>(record, true) : nullptr;
        cards.push_back(card && card->IsValid() ? card : nullptr);
    }
    return cards;
}

// Matches log entries to units by address, so the log must come from a fight between these very
// units. The first pass sums each unit's share and finds the side's highest values; the second
// copies those into every report, empty slots included. Cards that dealt 300 and 500 both get a
// maxDamage of 500.
std::vector<CardBattleReportVo> ReportOn(const BattleSide& side, const BattleLog& log) {
    std::vector<CardBattleReportVo> reports(side.size());
    CardBattleReportVo best;
    for (size_t slot = 0; slot < side.size(); ++slot) {
        const BattleUnit* unit = side[slot].get();
        if (!unit) continue;
        CardBattleReportVo& report = reports[slot];
        report.id = unit->GetCard()->GetId();
        for (const BattleActionVo& action : log.GetAllActions()) {
            if (action.actor == unit) report.dealDamage += action.statisticsDealDamege;
            if (action.actor == unit) report.heal += action.statisticsHeal;
            if (action.target == unit) report.receiveDamage += action.statisticsReceiveDamege;
        }
        best.maxDamage = std::max(best.maxDamage, report.dealDamage);
        best.maxHeal = std::max(best.maxHeal, report.heal);
        best.maxReceiveDamage = std::max(best.maxReceiveDamage, report.receiveDamage);
    }
    for (CardBattleReportVo& report : reports) {
        report.maxDamage = best.maxDamage;
        report.maxHeal = best.maxHeal;
        report.maxReceiveDamage = best.maxReceiveDamage;
    }
    return reports;
}

}  // namespace

void BattleMgr::Init(std::vector<int>& myTeam, std::shared_ptr<BattleData> battle, Result onResult,
                     BuildingType building, MapThemeType theme) {
    buildingType = building;
    mapThemeType = theme;
    Cards myCards;
    // Ids of 0 or less stand for empty slots.
    for (int id : myTeam) myCards.push_back(id > 0 ? Game::cardsMgr()->GetCardById(id) : nullptr);
    Init(myCards, CardsFrom(battle ? battle->rightCards : CardVoList()), battle,
         std::move(onResult));
    // Set last, because the other Init clears `team`.
    team = &myTeam;
}

void BattleMgr::Init(const Cards& myCards, const Cards& oppositeCards,
                     std::shared_ptr<BattleData> battle, Result onResult) {
    // Stored before the units are made: SelectTalents and IsIslandBattle read the kind of battle
    // from it.
    battleData = std::move(battle);
    if (myCards.size() != MaxUnitCount) {
        return Log::Error("我方人员传入组必须是5,没有补充null  ={}", myCards.size());
    }
    if (oppositeCards.size() != MaxUnitCount) {
        return Log::Error("敌方人员传入组必须是5,没有补充null  ={}", oppositeCards.size());
    }
    result = std::move(onResult);
    team = nullptr;
    isWin = isShowScene = false;
    // Zero makes the maximum-health getters add up the new units until StartBattle fixes a value.
    myMaxHp = oppositeMaxHp = 0;
    // The same Fight serves battle after battle, so an earlier expedition must not linger.
    fight.expedition.reset();
    if (IsIslandBattle()) fight.expedition = Game::battleIsland->GetExpedition();

    for (int slot = 0; slot < MaxUnitCount; ++slot) {
        // An enemy that fell in an earlier attempt stays down.
        const auto enemy = MakeUnit(oppositeCards[slot], false, slot);
        fight.oppositeUnits[slot] = enemy && enemy->IsAlive() ? enemy : nullptr;
        fight.myUnits[slot] = MakeUnit(myCards[slot], true, slot);
    }
}

std::shared_ptr<BattleUnit> BattleMgr::MakeUnit(const std::shared_ptr<Card>& card, bool isMine,
                                                int slot) {
    if (!card) return nullptr;
    if (isMine) SelectTalents(*card);
    // A power of 0 is taken as not yet worked out.
    if (card->GetBattlePower() == 0) card->UpdateBattlePower();
    return std::make_shared<BattleUnit>(fight, card, isMine, slot);
}

// While a team is edited there is no battle data and the kind would be None, so the arena's
// talents are used.
void BattleMgr::SelectTalents(Card& card) const {
    // A replay has to pick the talents that the recorded arena attack used.
    const bool asInArena = IsEditTeam() || IsReplay();
    card.GetTalentMgr()->ResetCardTalentAttribute(
        asInArena ? BattleFunctionType::PvpBattle : GetBattleFunctionType(), !IsEditTeam());
}

BattleMgr::Cards BattleMgr::CrewInListOrder() const {
    Cards cards = Game::cardsMgr()->OwnedCards();
    for (const auto& card : cards) SelectTalents(*card);
    // Descending by power, then by id, so cards of equal power keep a fixed order.
    std::ranges::sort(cards, std::greater{}, [](const auto& card) {
        return std::pair(card->GetBattlePower(), card->GetId());
    });
    // Places the partner at the current index, pushing the card one further, where the next step
    // meets it again. With 10, 20, 30 and 10 linked to 30, the first step gives 30, 10, 20 and the
    // second 10, 30, 20, so the stronger card ends up in front.
    for (size_t i = 0; i < cards.size(); ++i) {
        if (!cards[i]->CanLinkOther() || !cards[i]->IsLinked()) continue;
        const auto partner = std::ranges::find(cards, cards[i]->GetLinkedId(), &Card::GetId);
        if (partner == cards.end()) continue;
        // Copied out first, because erasing invalidates `partner`.
        const auto moved = *partner;
        cards.erase(partner);
        cards.insert(cards.begin() + i, moved);
    }
    return cards;
}

bool BattleMgr::StartBattle(float moveTime) {
    if (!battleData) {
        Log::Error("There is no battle to start");
        return false;
    }
    if (isShowScene && !IsReplay()) ReportBattleStart();
    fight.battleType = battleData->battleType;
    // Measured before the first blow. The getter returns a value that is already set, so only a
    // zero leads to a new sum.
    myMaxHp = GetMyMaxHp();
    oppositeMaxHp = GetOppositeMaxHp();

    finalHps.clear();
    for (const BattleSide* side : {&fight.myUnits, &fight.oppositeUnits}) {
        for (const auto& unit : *side) {
            if (!unit) continue;
            unit->StartBattle();
            // Only the unit is noted here; its health is filled in once the fight is over.
            finalHps.push_back({unit});
        }
    }
    const int fixedSeed = battleData->randSeed;
    // Range never reaches its upper bound, so drawn seeds run from 10,000,000 to 99,999,998.
    const int seed = fixedSeed == -1 ? Random::Range(kLeastSeed, kSeedLimit) : fixedSeed;
    isWin = fight.StartFight(seed, battleData->isLeftFirstAttack);
    isVictoryPaid = false;
    // Has to precede PlayBattle, since the playback may alter the units' health.
    for (FinalHp& end : finalHps) end = {end.unit, end.unit->GetHp(), end.unit->GetMaxHp()};

    if (isShowScene) PlayBattle(moveTime);
    return isWin;
}

// Relies on StartBattle having checked `battleData`. Empty slots are skipped, so a place in these
// lists is not a slot number.
void BattleMgr::ReportBattleStart() const {
    Json::Array cardIds;
    Json::Array cardDetail;
    for (const auto& card : GetMyCards()) {
        if (!card) continue;
        cardIds.push_back(card->GetId());
        cardDetail.push_back(Json::Object{
            {"id", card->GetId()}, {"level", card->GetLevel()}, {"star", card->GetStar()}});
    }
    EventAnalyticsMgr::LogEvent("battle_start",
                                {{"buildingType", EnumName(buildingType)},
                                 {"battleType", static_cast<int>(GetBattleFunctionType())},
                                 {"battleName", battleData->shortTitle},
                                 {"cardIds", cardIds},
                                 {"cardDetail", cardDetail}});
}

// Does nothing before the first StartBattle, when the list is still empty.
void BattleMgr::RestoreFinalHp() {
    for (const FinalHp& end : finalHps) end.unit->UpdateHp(end.hp, end.maxHp);
}

// Also turns a fallen card's id in the team into 0, which marks the slot as free. A battle set up
// from cards has no team, so only health is saved.
void BattleMgr::SaveCardHp() {
    for (const auto& unit : fight.myUnits) {
        if (!unit) continue;
        unit->GetCard()->SaveHp(unit->GetHp());
        // By id, because a swap may have moved the unit off its place in the team.
        if (team && !unit->IsAlive()) std::ranges::replace(*team, unit->GetCard()->GetId(), 0);
    }
}

// No id list needs changing here: Init leaves a slot empty when its enemy's unit is not alive.
void BattleMgr::SaveEnermyCardHp() {
    for (const auto& unit : fight.oppositeUnits) {
        if (unit) unit->GetCard()->SaveHp(unit->GetHp());
    }
}

// Call it after StartBattle and before another Init, while the log still refers to the units in
// the slots.
void BattleMgr::CaclPvPReportDetail() {
    if (!battleData || !battleData->pvpRecordVo)
        return Log::Error("The battle has no arena record");
    battleData->pvpRecordVo->attackerInfo.cardsReports = ReportOn(fight.myUnits, fight.log);
    battleData->pvpRecordVo->defenderInfo.cardsReports = ReportOn(fight.oppositeUnits, fight.log);
}

// Searching for 0 finds the first free slot. In a team of 12, 0, 7, id 7 gives 2, 0 gives 1 and 5
// gives -1.
int BattleMgr::GetPositionIndex(int cardId) const {
    if (!team) return -1;
    const auto found = std::ranges::find(*team, cardId);
    return found == team->end() ? -1 : static_cast<int>(found - team->begin());
}

BattleFunctionType BattleMgr::GetBattleFunctionType() const {
    return battleData ? battleData->battleFunctionType : BattleFunctionType::None;
}

const PlayerProfileVo& BattleMgr::GetLeftPlayer() const {
    // Static, so the returned reference stays valid when there is no battle.
    static const PlayerProfileVo nobody;
    return battleData ? battleData->leftPlayer : nobody;
}

const PlayerProfileVo& BattleMgr::GetRightPlayer() const {
    return battleData ? battleData->rightPlayer : GetLeftPlayer();
}

// Empty slots stay in as null, so an index is still a slot number.
BattleMgr::Cards BattleMgr::GetMyCards() const {
    return CardsOf(fight.myUnits);
}
BattleMgr::Cards BattleMgr::GetOppositeCards() const {
    return CardsOf(fight.oppositeUnits);
}
double BattleMgr::GetAllMyPower() const {
    return Total(fight.myUnits, &BattleUnit::GetPower);
}
double BattleMgr::GetMyCurrentHp() const {
    return Total(fight.myUnits, &BattleUnit::GetHp);
}
float BattleMgr::GetMyHpPercent() const {
    return Share(GetMyCurrentHp(), GetMyMaxHp());
}

// Once fixed, the total no longer follows the units, so GetMyHpPercent keeps measuring against the
// start of the fight.
double BattleMgr::GetMyMaxHp() const {
    return myMaxHp != 0 ? myMaxHp : Total(fight.myUnits, &BattleUnit::GetMaxHp);
}

double BattleMgr::GetAllOppositePower() const {
    return Total(fight.oppositeUnits, &BattleUnit::GetPower);
}

double BattleMgr::GetOppositeMaxHp() const {
    return oppositeMaxHp != 0 ? oppositeMaxHp : Total(fight.oppositeUnits, &BattleUnit::GetMaxHp);
}

double BattleMgr::GetOppositeCurrentHp() const {
    return Total(fight.oppositeUnits, &BattleUnit::GetHp);
}

// Measured against the starting maximum once StartBattle has fixed it, and against the present
// units before that.
float BattleMgr::GetOppositeHpPercent() const {
    return Share(GetOppositeCurrentHp(), GetOppositeMaxHp());
}
