/*
 * Keeps the island expedition: one saved run at a chosen difficulty, fought stage by stage against
 * foes modelled on the player's own captains. Init binds the saved data and has to come first,
 * since most methods use it unchecked. Refresh starts a run and PassStage moves it on, and both
 * generate the fight for the stage reached. Treasures are held twice, as ids in the save and as
 * objects whose passive effects are summed into rates; the two lists and the rates have to change
 * together. A treasure choice that was offered stays in the save until it is taken from, closed or
 * ended with the run.
 */
#include "modes/island_battle/battle_island.h"

#include <algorithm>
#include <numeric>

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "battle/battle_data.h"
#include "battle/ladder/battle_stage.h"
#include "cards/card_order.h"
#include "cards/cards_mgr.h"
#include "cards/combination/card_combination_mgr.h"
#include "config/battle_tables.h"
#include "config/card_tables.h"
#include "config/localization.h"
#include "islands/island_mgr.h"
#include "islands/task/task_event.h"
#include "islands/task/task_mgr.h"
#include "modes/arena/pvp_mgr.h"
#include "shell/analytics.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ad_mgr.h"

namespace {

constexpr int kBossEvery = 5;
constexpr int kOfferSize = 3;
constexpr int kDifficultiesPerTab = 1000;

/// What a saved fight of no kind stands for: none. Older saves wrote an empty fight for none.
void DropIfEmpty(std::shared_ptr<BattleData>& battle) {
    if (battle && battle->battleFunctionType == BattleFunctionType::None) battle = nullptr;
}

/// The two sides of an island fight as the battle page shows them, on every read: the player as
/// they look now, and a foe who is nobody's avatar but wears the face of its middle captain.
const std::shared_ptr<BattleData>& WithSides(const std::shared_ptr<BattleData>& battle) {
    if (!battle) return battle;
    battle->leftPlayer = Game::pvpMgr->GetMyProfileVo();
    const auto& cards = battle->rightCards;
    // Both tests matter: GenerateBattleByCfg leaves a null in a place for which it found no
    // captain.
    if (cards.size() > BattleIsland::FaceSlot && cards[BattleIsland::FaceSlot])
        battle->rightPlayer.playerAvatarPack.avatarId = cards[BattleIsland::FaceSlot]->id;
    return battle;
}

// A set isStack marks a treasure that a run may hold once; IsAllowed turns a second one away. An
// id without a row counts as not unique.
bool IsUnique(int treasureId) {
    const IsLandTreasureCfg* row = IsLandTreasureCfgMgr::Instance().GetDataByID(treasureId);
    return row && row->isStack;
}

/// A weighted pick, or 0 when nothing weighs anything.
template <class Row>
int PickWeighted(const std::vector<const Row*>& candidates) {
    std::vector<int> weights;
    for (const Row* row : candidates) weights.push_back(row->weight);
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    // Leaves before GetRandomIndex is asked to choose among nothing. Callers read 0 as "no pick",
    // so 0 cannot serve as a row's ID.
    if (candidates.empty() || total <= 0) return 0;
    return candidates[Tools::GetRandomIndex(weights)]->ID;
}

// Up to 2 stars give B, 3 and 4 give A, 6 and more give S, and 5 is a toss between A and S. Two
// calls with 5 may differ, so the caller has to keep the first answer.
Quality QualityOfStar(int star) {
    if (star == 3 || star == 4) return Quality::A;
    if (star == 5) return Random::Value() < 0.5f ? Quality::A : Quality::S;
    return star < 5 ? Quality::B : Quality::S;
}

// Brings a rolled star into the range of the captain finally chosen, whose quality may not be the
// one the star suggested. A roll of 6 becomes 5 for an A captain, and a roll of 2 becomes 5 for an
// S one.
int StarOfQuality(Quality quality, int star) {
    switch (quality) {
        case Quality::B: return std::clamp(star, 1, 2);
        case Quality::A: return std::clamp(star, 3, 5);
        case Quality::S: return std::clamp(star, 5, ConstDefine::CardMaxStar);
        default: return star;
    }
}

/// The first level that is stronger than the target. Beyond them all, the strongest.
int LevelOfPower(double target) {
    // Takes the rows in table order, so their power has to rise along the table. With powers 100,
    // 200 and 300 for levels 1 to 3, a target of 200 gives level 3, because an equal power is not
    // enough, and a target of 500 gives level 3 as the highest seen. An empty table gives 1.
    int highest = 1;
    for (const CardLevelCfg& row : CardLevelCfgMgr::Instance().Dict()) {
        if (row.power > target) return row.level;
        highest = std::max(highest, row.level);
    }
    return highest;
}

/// A captain of the quality for the enemy place, or 0 when the tables have none.
int PickEnemyId(Quality& quality, int place) {
    // From this stage on captains come from ready-made teams. A team is drawn anew at each call,
    // so the places of one fight can be filled from different teams. The quality is written back
    // because the team decides it, and the caller fits the star to it afterwards.
    if (Game::user->Stage() >= ConstDefine::UnlockEscapeIlandTeam) {
        const auto& teams = IslandEnermyTeamCfgMgr::Instance().Dict();
        if (!teams.empty()) {
            const IslandEnermyTeamCfg& team = teams[Random::Range(0, int(teams.size()))];
            // A place beyond the team's list yields id 0. If the id found has no card row, the
            // pick by quality below steps in.
            const int id = place < int(team.cardIds.size()) ? team.cardIds[place] : 0;
            if (const CardCfg* row = CardCfgMgr::Instance().GetDataByID(id)) {
                quality = Quality{row->quality};
                return id;
            }
        }
        Log::Warn("No ready-made enemy for place {}; one of quality {} stands in", place,
                  static_cast<int>(quality));
    }
    std::vector<int> ids;
    for (const CardCfg& row : CardCfgMgr::Instance().Dict()) {
        // Cards above MaxCardId are left out of this pick; the ready-made teams are not held to
        // that limit.
        if (Quality{row.quality} == quality && row.ID <= ConstDefine::MaxCardId)
            ids.push_back(row.ID);
    }
    return ids.empty() ? 0 : ids[Random::Range(0, int(ids.size()))];
}

void EmitTaskEvent(EventKey event, int amount) {
    Game::islandMgr->taskManager->EmitTaskEvent(event, amount);
}

}  // namespace

void BattleIsland::Init(BattleIslandVo& vo) {
    // Only the address is kept, so the saved object has to outlive its use here.
    data = &vo;
    DropIfEmpty(data->battleData);
    DropIfEmpty(data->challengeBattleData);
    // Grows an older, shorter list to 7 entries and leaves a longer one alone. The team, by
    // contrast, is brought to exactly kSlots, with 0 for an empty slot.
    data->lastPassStages.resize(std::max<size_t>(data->lastPassStages.size(), 7));
    data->battleTeam.resize(Fight::kSlots);
    // Tick and IsDailyRefresh count on these counters being back at 0 when their period ends.
    TimeAutoReset::AddToTimeAutoReset(vo.dailyTimeCounter);
    TimeAutoReset::AddToTimeAutoReset(vo.mouthTimeCounter);

    ownedBattleTreasures.clear();
    // The effects below are added up, so the rates must start from zero or a second Init would
    // count each treasure twice.
    ResetRates();
    for (int id : data->treasures) {
        // A treasure that the tables lack, as one that came with a download no longer in use,
        // stays with the run without its effect, and works again when its row returns.
        if (!IsLandTreasureCfgMgr::Instance().GetDataByID(id)) {
            Log::Warn("Island treasure {} is not in the tables; it rests until it returns", id);
            continue;
        }
        ownedBattleTreasures.emplace_back(id);
        AddTreasureEffect(ownedBattleTreasures.back());
    }
    Game::user->On(User::Event::StageChange, this, &BattleIsland::OnStageChange);
}

void BattleIsland::OnStageChange() {
    // IsShowRed depends on this stage, so listeners are told to look again at the moment it is
    // reached.
    if (Game::user->Stage() == ConstDefine::UnlockEscapeIland1) Emit(Event::RedPointChanged);
}

void BattleIsland::Tick(float) {
    if (!data) return;
    // A count of 0 means that a new period began. Setting it to 1 makes sure that the period is
    // handled once and not at each tick.
    if (data->mouthTimeCounter.Count() == 0) {
        data->mouthTimeCounter.SetCount(1);
        data->mouthIndex += 1;
    }
    if (data->dailyTimeCounter.Count() == 0) {
        data->dailyTimeCounter.SetCount(1);
        SetIsShowRed(true);
    }
}

bool BattleIsland::IsShowRed() const {
    return data && Game::user->Stage() >= ConstDefine::UnlockEscapeIland1 && data->isShowRed;
}

void BattleIsland::SetIsShowRed(bool value) {
    data->isShowRed = value;
    Emit(Event::RedPointChanged);
}

// The daily counter is 0 after a reset, 1 once Tick has seen the new day, and 2 or more after a
// Refresh. Exactly 1 therefore means a new day on which no run has been started.
bool BattleIsland::IsDailyRefresh() const {
    return data->dailyTimeCounter.Count() == 1;
}

// Returns false when the current run simply goes on. Choosing another difficulty ends that run,
// even on the same day.
bool BattleIsland::Enter(int difficulty) {
    if (difficulty == data->difficulty && !IsDailyRefresh()) return false;
    Refresh(difficulty);
    Game::user->MarkDataDirty();
    return true;
}

void BattleIsland::Refresh(int newDifficulty) {
    // Moves the counter past 1, so that IsDailyRefresh stops asking for a new run.
    data->dailyTimeCounter.SetCount(data->dailyTimeCounter.Count() + 1);
    // The draws are refilled by each refresh, one caused by a change of difficulty included.
    SetLeftTreasureCount(DailyRandomCount);
    // The run that ends is kept under the difficulty it was played on, for the next one's skip.
    if (data->difficulty >= 0 && data->difficulty < int(data->lastPassStages.size())) {
        data->lastPassStages[data->difficulty] = data->curStage;
    }
    data->difficulty = newDifficulty;
    data->curStage = 1;
    data->skipCount = 0;
    data->treasures.clear();
    data->buyItemIndexes.clear();
    data->battleTeam.assign(Fight::kSlots, 0);
    // The ids, the objects and the rates go together; a rate left behind would strengthen the next
    // run without a treasure to show for it.
    ownedBattleTreasures.clear();
    ResetRates();
    data->challengeBattleData = nullptr;
    // A choice left open belongs to the run that ends, whose treasures go with it.
    data->openTreasureIds.clear();
    for (const auto& card : Game::cardsMgr()->OwnedCards()) card->ResetHp();
    // Has to come last: the row depends on the new difficulty and stage, and the rewards leave out
    // unique treasures that are still listed as owned.
    GenerateNextBattle();
}

void BattleIsland::ResetRates() {
    critRate = dodgeRate = stealHpRate = maxHpRate = slotRate = 0;
    contryPowerRate.fill(0);
    typePowerRate.fill(0);
}

int64_t BattleIsland::LeftResetTimeInSeconds() const {
    return data->dailyTimeCounter.LeftResetTimeInSeconds();
}

int64_t BattleIsland::LeftCardResetTimeInSeconds() const {
    return data->mouthTimeCounter.LeftResetTimeInSeconds();
}

void BattleIsland::SetLeftTreasureCount(int count) {
    data->leftTreasureRandomCount = count;
    Emit(Event::RandomCountChange, count);
}

// An empty optional means that no draw was left and nothing changed.
std::optional<std::vector<int>> BattleIsland::UseTreasureDraw() {
    if (LeftTreasureCount() < 1) return std::nullopt;
    SetLeftTreasureCount(LeftTreasureCount() - 1);
    // The draw is spent and its choice owed in the same save.
    std::vector<int> offered = GetRandomTreasureRewards();
    KeepTreasureChoice(offered);
    Game::user->Save();
    return offered;
}

int BattleIsland::DifficultyOfTab(int tab) {
    // The condition covers the whole "or". Tab 1 means difficulty 1 until the unlock stage and 2
    // from then on, while tab 2 is difficulty 3 at any stage.
    return Game::user->Stage() >= ConstDefine::UnlockEscapeIland1_2 || tab > 1 ? tab + 1 : tab;
}

int BattleIsland::GetTabIndex() const {
    // The way back from DifficultyOfTab: difficulties 1 and 2 share tab 1, and difficulty 3 is tab
    // 2.
    return data->difficulty < 3 ? 1 : data->difficulty - 1;
}

bool BattleIsland::IsRunInProgress() const {
    // Passive treasures do not count, so a run on stage 1 that holds nothing else is not yet in
    // progress.
    const auto inFight = [](const BattleTreasure& treasure) { return !treasure.IsPassive(); };
    return data->curStage > 1 || std::ranges::any_of(ownedBattleTreasures, inFight);
}

const IsLandBattleCfg* BattleIsland::GetIsLandCfgId() const {
    // Row ids join the two numbers: stage 7 of difficulty 2 is row 2007. Callers have to expect
    // null where the table has no such row.
    return IsLandBattleCfgMgr::Instance().GetDataByID(data->curStage +
                                                      data->difficulty * kDifficultiesPerTab);
}

void BattleIsland::GenerateNextBattle() {
    data->battleData = GenerateBattleByCfg(GetIsLandCfgId());
    // Stages 5, 10, 15 and so on are boss fights. The flag is set here and not in
    // GenerateBattleByCfg, so a challenge fight does not get it.
    if (data->battleData) data->battleData->isBoss = data->curStage % kBossEvery == 0;
}

// Builds a fight without storing it. The result is null without a row or without any owned captain
// to model the foes on, so callers must be ready for no fight.
std::shared_ptr<BattleData> BattleIsland::GenerateBattleByCfg(const IsLandBattleCfg* cfg) const {
    CardList models = Game::cardsMgr()->OwnedCards();
    if (!cfg || models.empty()) return nullptr;
    SortByPower(models, &Card::GetBasePower);
    // One model per place is enough; TeamPosIndexs then says which rank of the power order stands
    // behind which place.
    if (models.size() > TeamPosIndexs.size()) models.resize(TeamPosIndexs.size());

    auto battle = std::make_shared<BattleData>();
    // Numbers missing from a row leave the model as it is: a ratio of 1 and a star offset of 0.
    const auto ratio = [&](size_t i) {
        return i < cfg->levelRatials.size() ? cfg->levelRatials[i] : 1;
    };
    const auto offset = [&](size_t i) {
        return i < cfg->starRatials.size() ? cfg->starRatials[i] : 0;
    };
    for (size_t place = 0; place < TeamPosIndexs.size(); ++place) {
        const size_t rank = TeamPosIndexs[place];
        // With fewer captains than places, the first in the order stands in for the missing ranks,
        // so a small collection still meets a full team.
        const Card& model = *models[rank < models.size() ? rank : 0];
        const double low = model.GetLevelPower() * ratio(0);
        const double high = model.GetLevelPower() * ratio(1);
        // A model of level power 1000 with ratios 0.8 and 1.2 gives a target between 800 and 1200,
        // which LevelOfPower then turns into a level.
        const double target = low + (high - low) * Random::Value();
        // The upper end is not rolled, as with the index picks in this file: a 5 star model with
        // offsets 0 and 2 gives 5 or 6.
        int star = Random::Range(model.GetStar() + offset(0), model.GetStar() + offset(1));
        Quality quality = QualityOfStar(star);
        const int level = LevelOfPower(target);
        // May replace the quality, which is why the star is fitted to it after the pick and not
        // before.
        const int id = PickEnemyId(quality, int(place));
        if (id == 0) {
            Log::Warn("No captain of quality {} can stand for an enemy", static_cast<int>(quality));
            // The null holds the place, so later captains keep their slots and FaceSlot still
            // points at the right one.
            battle->rightCards.push_back(nullptr);
            continue;
        }
        star = StarOfQuality(quality, star);
        const auto enemy = std::make_shared<Card>(CardVo::Make(id, star, level, 0), true);
        enemy->ResetHp();
        battle->rightCards.push_back(enemy->GetSaveData());
    }
    battle->rewardTreasureIds = GetTreasureRewards(*cfg);

    const float coinBoost = Game::cardCombinationMgr->GetIslandBattleCoinBoost();
    battle->rewards.emplace_back(
        PropType::IsLandCoin, RoundHalfEven(static_cast<float>(cfg->rewardIslandCoin) * coinBoost));
    // The production is per minute and the row's time is divided by 60: 10 a minute and a
    // rewardRumTime of 90 give 15 rum.
    const double rum = Game::battleStage->GetProduceRumPerMin() * cfg->rewardRumTime / 60;
    battle->rewards.emplace_back(PropType::Rum, RoundHalfEven(rum));
    if (cfg->rewardTicket != 0) battle->rewards.emplace_back(cfg->rewardTicket, 1.0);

    // A fight that kept the kind None would be dropped by Init when the save is loaded again.
    battle->battleFunctionType = BattleFunctionType::IslandBattle;
    battle->isLeftFirstAttack = true;
    battle->battleType = BattleType::Normal;
    battle->randSeed = -1;
    battle->title = Localization::Get(cfg->name);
    return battle;
}

std::shared_ptr<BattleData> BattleIsland::GetBattleData() const {
    return WithSides(data->battleData);
}

// Returns true just when this call raised a challenge; one still standing blocks another. A
// challengeRate of 0 raises none, because the roll is not below it.
bool BattleIsland::CheckAndShowChallenge() {
    if (HasChanlengeBattle()) return false;
    const IsLandBattleCfg* row = GetIsLandCfgId();
    if (!row || Random::Value() >= row->challengeRate) return false;
    GenerateChanllengeBattle();
    // A row without a challenge to make raises none.
    return HasChanlengeBattle();
}

void BattleIsland::GenerateChanllengeBattle() {
    const IsLandBattleCfg* row = GetIsLandCfgId();
    // Without a row the null passes through GenerateBattleByCfg, and the stored challenge becomes
    // null as well.
    data->challengeBattleData = GenerateBattleByCfg(
        row ? IsLandBattleCfgMgr::Instance().GetDataByID(row->challengeId) : nullptr);
}

std::shared_ptr<BattleData> BattleIsland::GetChallengeBattleData() const {
    return WithSides(data->challengeBattleData);
}

bool BattleIsland::IsChallenge(const std::shared_ptr<BattleData>& battle) const {
    // Compares identity, not content. This works because GetChallengeBattleData hands out the
    // stored pointer itself.
    return battle && battle == data->challengeBattleData;
}

bool BattleIsland::CheckAndShowRecover() const {
    const IsLandBattleCfg* row = GetIsLandCfgId();
    // The recovery is offered only while a rewarded ad is loaded, even if the roll succeeds.
    return row && Random::Value() < row->recoverRate && AdMgr::IsRadLoaded();
}

bool BattleIsland::CheckAndShowSlot() const {
    return Random::Value() < slotRate;
}

bool BattleIsland::PassStage() {
    // Rolled before the stage is raised, because the chance and the challenge come from the row of
    // the stage just passed. The two log calls need the old number too.
    const bool isChallengeRaised = CheckAndShowChallenge();
    AnalyticsMgr::LogEvent("island_battle_stage", "id", data->curStage);
    EventAnalyticsMgr::LogEvent("island_battle_pass", "island_stage", data->curStage);
    data->curStage += 1;
    GenerateNextBattle();
    EmitTaskEvent(TaskEvent::BattleCompleted, 1);
    EmitTaskEvent(TaskEvent::IslandBattle, 1);
    // The stage has already been raised, so passing stage StageCount leaves the run at StageCount
    // + 1 and meets this test.
    if (data->curStage > StageCount) EmitTaskEvent(TaskEvent::IslandBattleCompletedAll, 1);
    Game::user->MarkDataDirty();
    return isChallengeRaised;
}

bool BattleIsland::IsInTeam(int id) const {
    return std::ranges::find(data->battleTeam, id) != data->battleTeam.end();
}

bool BattleIsland::IsDead(const Card& card) {
    return card.GetSavedHp() <= 0;
}

bool BattleIsland::Revive(Card& card) {
    // Both refusals come before the payment. The diamonds and the restored health are then written
    // by the same Save.
    if (!IsDead(card) || !Game::user->IsDiamondEnough(ReviveCost)) return false;
    Game::user->AddDiamond(-ReviveCost, "ReviveCard");
    card.ResetHp();
    Game::user->Save();
    return true;
}

// Costs nothing and picks at random; null means that nobody has fallen.
std::shared_ptr<Card> BattleIsland::ReviveOneFallen() {
    const CardList dead = GetDeadCards();
    if (dead.empty()) return nullptr;
    const auto& card = dead[Random::Range(0, int(dead.size()))];
    card->ResetHp();
    Game::user->Save();
    return card;
}

std::vector<std::shared_ptr<Card>> BattleIsland::GetDeadCards() const {
    // The list is a copy, so erasing from it leaves the collection alone, while the cards in it
    // are shared: ResetHp on one of them heals the owned captain.
    CardList dead = Game::cardsMgr()->OwnedCards();
    std::erase_if(dead, [](const auto& card) { return !IsDead(*card); });
    return dead;
}

bool BattleIsland::HasDeadCard() const {
    return !GetDeadCards().empty();
}

// Tells how many stages the run may skip, judged by the last run on this difficulty, and 0 once a
// skip was used. If, for example, EscapeIlandSubStage were 5, a last run that reached 30 would
// give the target 25 where the limits allow it, and from stage 1 the answer is 25 - 1 + 1 = 25,
// which leads to stage 26.
int BattleIsland::GetSkipStage() const {
    if (data->skipCount > 0) return 0;
    const int last = data->difficulty < int(data->lastPassStages.size())
                         ? data->lastPassStages[data->difficulty]
                         : 0;
    int target =
        std::max(last - ConstDefine::EscapeIlandSubStage, ConstDefine::EscapeIlandMinStage);
    // As it always was: the test adds the target to the stage, so a late start skips to the top.
    if (data->curStage + target > ConstDefine::EscapeIlandMaxStage) {
        target = ConstDefine::EscapeIlandMaxStage;
    }
    return std::max(target - data->curStage + 1, 0);
}

bool BattleIsland::IsShopItemBuyed(int index) const {
    // Goods are remembered by their index, and Refresh clears the list, so they can be bought
    // again in a new run.
    return std::ranges::find(data->buyItemIndexes, index) != data->buyItemIndexes.end();
}

void BattleIsland::AddTreasure(int id) {
    BattleTreasure treasure(id);
    // An unknown id is refused before it reaches the save, unlike in Init, which has to put up
    // with ids saved earlier.
    if (!treasure.IsValid()) return Log::Error("There is no island treasure {}", id);
    data->treasures.push_back(id);
    ownedBattleTreasures.push_back(treasure);
    AddTreasureEffect(ownedBattleTreasures.back());
    Game::user->MarkDataDirty();
}

void BattleIsland::KeepTreasureChoice(std::vector<int> offered) {
    data->openTreasureIds = std::move(offered);
    Game::user->MarkDataDirty();
}

std::vector<int> BattleIsland::OpenTreasureChoice() const {
    std::vector<int> offered = data->openTreasureIds;
    // A treasure that the tables lack cannot be shown; the rest of its choice still can.
    std::erase_if(offered,
                  [](int id) { return !IsLandTreasureCfgMgr::Instance().GetDataByID(id); });
    return offered;
}

void BattleIsland::TakeTreasure(int id) {
    const auto& open = data->openTreasureIds;
    // Taking one of the offered treasures settles the whole choice. A treasure from elsewhere
    // leaves an open choice standing, unless its id happens to be among those offered.
    if (std::ranges::find(open, id) != open.end()) data->openTreasureIds.clear();
    AddTreasure(id);
}

void BattleIsland::CloseTreasureChoice() {
    if (data->openTreasureIds.empty()) return;
    data->openTreasureIds.clear();
    Game::user->MarkDataDirty();
}

void BattleIsland::AddTreasureEffect(const BattleTreasure& treasure) {
    // Treasures that act in the fight itself add nothing here; GetAllBattleTreasure passes them on
    // instead.
    if (!treasure.IsPassive()) return;
    const float value = treasure.GetValue();
    const int target = static_cast<int>(treasure.GetTargetType());
    constexpr int kFirstCountry = static_cast<int>(TargetType::UK);
    constexpr int kFirstManager = static_cast<int>(TargetType::Function);
    switch (treasure.GetSkillType()) {
        // The last slot treasure taken is the one that counts.
        case SkillType::None: slotRate = value; break;
        case SkillType::BattleAttakcUp:
            // The enum's order carries the meaning: countries run from UK up to Function, card
            // types from Function to Military. The first of each goes to index 1, so index 0 stays
            // empty, as GetPowerRate expects. A target outside both ranges adds nothing.
            if (target >= kFirstCountry && target < kFirstManager) {
                contryPowerRate[target - kFirstCountry + 1] += value;
            } else if (target >= kFirstManager &&
                       target <= static_cast<int>(TargetType::Military)) {
                typePowerRate[target - kFirstManager + 1] += value;
            }
            break;
        case SkillType::BattleDodge: dodgeRate += value; break;
        case SkillType::BattleCrit: critRate += value; break;
        case SkillType::BattleHpSteal: stealHpRate += value; break;
        case SkillType::MaxHp: maxHpRate += value; break;
        default: break;
    }
}

std::vector<BattleTreasure> BattleIsland::GetAllBattleTreasure() const {
    std::vector<BattleTreasure> inFight;
    for (const BattleTreasure& treasure : ownedBattleTreasures) {
        if (!treasure.IsPassive()) inFight.push_back(treasure);
    }
    return inFight;
}

bool BattleIsland::IsAllowed(int treasureId, const std::vector<int>& curIds) const {
    // A treasure that is not unique may appear twice in one offer. A unique one must be absent
    // both from the offer so far and from the run.
    if (!IsUnique(treasureId)) return true;
    return std::ranges::find(curIds, treasureId) == curIds.end() &&
           std::ranges::find(data->treasures, treasureId) == data->treasures.end();
}

int BattleIsland::GetRewardTreasure(const std::vector<int>& rewardGroup,
                                    const std::vector<int>& curIds) const {
    std::vector<const RewardTreasuresWeightCfg*> candidates;
    for (const RewardTreasuresWeightCfg& row : RewardTreasuresWeightCfgMgr::Instance().Dict()) {
        const bool inGroup = std::ranges::find(rewardGroup, row.group) != rewardGroup.end();
        if (inGroup && IsAllowed(row.ID, curIds)) candidates.push_back(&row);
    }
    return PickWeighted(candidates);
}

std::vector<int> BattleIsland::GetTreasureRewards(const IsLandBattleCfg& cfg) const {
    std::vector<int> ids;
    for (int round = 0; round < kOfferSize; ++round) {
        // The ids picked so far go into the next pick, which keeps a unique treasure from being
        // offered twice. A pick of 0 is left out, so the offer can be shorter than kOfferSize.
        if (const int id = GetRewardTreasure(cfg.rewardGroup, ids)) ids.push_back(id);
    }
    return ids;
}

int BattleIsland::GetAdRewardTreasure(const std::vector<int>& curIds) const {
    std::vector<const AdTreasuresRewardWeightCfg*> candidates;
    // Unlike the rewards of a fight, this table is not narrowed by group.
    for (const AdTreasuresRewardWeightCfg& row : AdTreasuresRewardWeightCfgMgr::Instance().Dict()) {
        if (IsAllowed(row.ID, curIds)) candidates.push_back(&row);
    }
    return PickWeighted(candidates);
}

std::vector<int> BattleIsland::GetRandomTreasureRewards() const {
    std::vector<int> ids;
    for (int round = 0; round < kOfferSize; ++round) {
        if (const int id = GetAdRewardTreasure(ids)) ids.push_back(id);
    }
    return ids;
}

float BattleIsland::GetPowerRate(const Card& card) const {
    const auto part = [](const std::array<float, 4>& rates, int index) {
        return index > 0 && index < int(rates.size()) ? rates[index] : 0.0f;
    };
    // The bonuses are added, not multiplied: 0.2 for the type and 0.1 for the country give 1.3.
    // Index 0 and indexes beyond the array count as no bonus.
    return 1 + part(typePowerRate, static_cast<int>(card.GetManagerType())) +
           part(contryPowerRate, static_cast<int>(card.GetContry()));
}

Expedition BattleIsland::GetExpedition() const {
    // Dodge and crit are copied now, while powerRate asks this object at each call. The island
    // must therefore outlive the expedition, and a treasure added later still shows in the power.
    Expedition expedition{.dodgeRate = dodgeRate,
                          .critRate = critRate,
                          .powerRate = [this](const Card& card) { return GetPowerRate(card); }};
    for (const BattleTreasure& treasure : GetAllBattleTreasure()) {
        // Each treasure is copied into an object of its own, so the fight does not share the run's
        // list.
        expedition.battleTreasures.push_back(std::make_shared<BattleTreasure>(treasure));
    }
    return expedition;
}
