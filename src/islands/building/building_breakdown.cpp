/*
 * Explains a building's income, interval and upgrade price as lists of display rows, plus a short
 * text on automatic work. Each list opens with the bare level figure, adds a row per acting factor
 * and closes with the building's own computed result. The rows are not multiplied together to get
 * that result, so a factor newly added to the building's calculation also needs a row here. Skill
 * and equipment rows are followed by the single items behind them.
 */
#include "islands/building/building_breakdown.h"

#include "base/numbers.h"
#include "cards/card.h"
#include "cards/combination/card_combination_mgr.h"
#include "cards/equip/equip.h"
#include "cards/skill/card_skill.h"
#include "cards/talent/card_talent_mgr.h"
#include "config/island_tables.h"
#include "config/localization.h"
#include "engine/resources/resources.h"
#include "events/event_mgr.h"
#include "islands/boost/boost_mgr.h"
#include "islands/building/building.h"
#include "islands/island_mgr.h"
#include "islands/midas/midas_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "world/new_world/new_world_mgr.h"

namespace {

using enum BreakdownRow::Kind;

constexpr auto kSkillIcon = "TaskIcon/task_scroll";
constexpr auto kEquipIcon = "TaskIcon/task_equip";
constexpr auto kTalentIcon = "TaskIcon/task_card_star";
constexpr auto kCombinationIcon = "TaskIcon/task_links";
constexpr auto kDoublingIcon = "Icons/advert";
constexpr auto kNewWorldIcon = "TaskIcon/task_island";
constexpr auto kBoostIcon = "Icons/bolt";

/// Writes one sum. A factor of 1 or less does nothing for the building and gets no line.
class Reckoning {
public:
    Reckoning(const Building& building, std::string base)
        : building(building), card(building.GetCard().get()) {
        rows.push_back({Base, Localization::Get("common_base"), std::move(base),
                        Resources::FindSprite(building.GetKeyPointIconUrl())});
    }

    void Add(BreakdownRow row) { rows.push_back(std::move(row)); }

    bool AddFactor(const char* nameKey, const char* icon, const char* prefix, auto rate) {
        return AddIfActs(Factor, Localization::Get(nameKey), Resources::FindSprite(icon), prefix,
                         rate);
    }

    void AddSkills(const char* prefix, auto total, auto rateOf) {
        // The combined rate decides for the whole group: if it is 1 or less, no single skill is
        // listed either.
        if (!AddFactor("common_skill", kSkillIcon, prefix, total)) return;
        for (const auto& skill : card->GetAllBuildingSkills()) {
            if (!skill->IsUnlocked()) continue;
            AddIfActs(Share, skill->GetName(), skill->GetIconSprite(), prefix, rateOf(*skill));
        }
    }

    void AddEquips(const char* prefix, auto total, auto rateOf) {
        if (!AddFactor("common_equip_boost", kEquipIcon, prefix, total)) return;
        for (const auto& equip : card->GetAllEquips()) {
            AddIfActs(Share, equip->GetName(), equip->GetIconSprite(), prefix,
                      std::invoke(rateOf, *equip));
        }
    }

    /// The building's own booster holds talents in the new world and trick props at an event.
    void AddBooster(const char* prefix, auto rateOf) {
        // The rate is copied out because the booster is a temporary. Going through invoke lets
        // callers pass either a member pointer or a function that converts the value.
        const auto rate = std::invoke(rateOf, building.GetBuildingBooster(card));
        // On an ordinary island neither branch applies and the booster gets no row.
        if (Game::islandMgr->IsNewWorldModel()) {
            AddFactor("NewWorldTalentPage_title", kTalentIcon, prefix, rate);
        } else if (Game::IsEventStage()) {
            AddIfActs(Factor, Localization::Get("function_prop"),
                      Game::eventMgr->GetCurEvent()->GetIconTrick(), prefix, rate);
        }
    }

    // Must be the last call, as it moves the rows out and leaves the sum empty.
    std::vector<BreakdownRow> Close(std::string total) {
        Add({Total, Localization::Get("BuildingDetailDialog_total"), std::move(total)});
        return std::move(rows);
    }

private:
    bool AddIfActs(BreakdownRow::Kind kind, std::string name, const Sprite* icon,
                   const char* prefix, auto rate) {
        // Rates must arrive in the form where more than 1 is a gain. One that shrinks a value,
        // such as 0.5, would be dropped unless inverted first.
        if (rate > 1) Add({kind, std::move(name), prefix + Tools::ToDisplayUnit(rate), icon});
        return rate > 1;
    }

    const Building& building;
    const Card* card;
    std::vector<BreakdownRow> rows;
};

const BuildingBooster& TalentsOf(const Card& card) {
    return card.GetTalentMgr()->GetbuildingBooster();
}

float AsFloat(const BigDouble& rate) {
    return static_cast<float>(rate.ToDouble());
}

std::vector<BreakdownRow> ReckonIncome(const Building& building) {
    const Card* card = building.GetCard().get();
    const BuildingType type = building.GetBuildingType();
    Reckoning sum(building, Tools::ToDisplayUnit(building.GetBaseIncomeCoin()));
    if (card) {
        // Added directly instead of as a factor, so the manager's row appears even when its rate
        // is 1.
        sum.Add({Factor, Localization::Get("function_card"),
                 "x" + Tools::ToDisplayUnit(card->GetProduce()), card->GetHeadSprite()});
        sum.AddSkills("x", card->GetSkillProduce(type), [&](const CardSkill& skill) {
            return skill.GetProduce(type, building.GetManagerType());
        });
        sum.AddEquips("x", card->GetEquipProduce(), &Equip::GetProduce);
        sum.AddFactor("building_info_card_talent_product", kTalentIcon, "x",
                      AsFloat(TalentsOf(*card).produce));
    }
    if (const BigDouble multiple = Game::islandMgr->GetIncomeMultiple(); multiple > 1) {
        sum.Add({Stage, Localization::Format("BuildingDetailDialog_stage", Game::user->Stage()),
                 "x" + Tools::ToDisplayUnit(multiple)});
    }
    // Null outside event stages, so the pointer also serves below as the test for being at an
    // event.
    const EventBase* event = Game::IsEventStage() ? Game::eventMgr->GetCurEvent() : nullptr;
    // A casino's buildings take its boosts in place of the doubling.
    if (!event || !event->IsEventTypeCasino()) {
        sum.AddFactor("common_video_boost", kDoublingIcon, "x",
                      Game::midasMgr->GetIncomeMultiple());
    }
    if (card && !event) {
        sum.AddFactor("common_card_combination", kCombinationIcon, "x",
                      Game::cardCombinationMgr->GetProduceBoost(card->GetContry()));
    }
    if (card && Game::islandMgr->IsNewWorldModel()) {
        const float blessing = Game::newWorldMgr->GetBuffProduce(card->GetContry());
        // Compared with 1 for inequality, so a value below 1 is shown as well, unlike the ordinary
        // factors.
        if (blessing != 1) {
            sum.Add({Factor, Localization::Get("common_copy"), GeneralText(blessing),
                     Resources::FindSprite(kNewWorldIcon)});
        }
    }
    sum.AddBooster(event ? "x" : "", &BuildingBooster::produce);
    if (event)
        sum.AddFactor("common_produce_boost", kBoostIcon, "x",
                      event->boostMgr->GetIncomeMultiple());
    return sum.Close("x" + Tools::ToDisplayUnit(building.GetIncomeCoin()));
}

std::vector<BreakdownRow> ReckonInterval(const Building& building) {
    const auto seconds = [](auto time) {
        return Localization::Format("common_second", Tools::ToDisplayUnit(time));
    };
    // The time rate multiplies the interval, so a faster building has one below 1. Inverting 0.5
    // gives 2, which passes the test for acting factors and is shown after "1/".
    const auto speedOf = [](const BuildingBooster& booster) { return 1 / booster.timeRate; };
    const BuildingType type = building.GetBuildingType();
    Reckoning sum(building, seconds(building.GetBaseInterval()));
    if (const auto& card = building.GetCard()) {
        sum.AddSkills("", card->GetSkillSpeedRate(type),
                      [&](const CardSkill& skill) { return skill.GetBuildingSpeedRate(type); });
        sum.AddEquips("1/", card->GetEquipSpeedRate(), &Equip::GetBuildingSpeedRate);
        sum.AddFactor("building_info_card_talent_time", kTalentIcon, "1/",
                      speedOf(TalentsOf(*card)));
    }
    sum.AddBooster("1/", speedOf);
    // This is the effective interval, with the manager and any booster already applied.
    return sum.Close(seconds(building.Interval()));
}

// Cost rates divide the price, so a helpful one is already above 1 and needs no inversion, unlike
// the time rates.
std::vector<BreakdownRow> ReckonCost(const Building& building) {
    const BuildingType type = building.GetBuildingType();
    Reckoning sum(building, Tools::ToDisplayUnit(building.GetBaseExpendCoin()));
    if (const auto& card = building.GetCard()) {
        sum.AddSkills("", card->GetBuildingUpgradeCostRate(type, true),
                      [&](const CardSkill& skill) {
                          return skill.GetBuildingUpgradeCostRate(type, building.GetManagerType());
                      });
        sum.AddFactor("building_info_card_talent_cost", kTalentIcon, "x",
                      AsFloat(TalentsOf(*card).costRate));
    }
    sum.AddBooster("", &BuildingBooster::costRate);
    return sum.Close(Tools::ToDisplayUnit(building.GetExpendCoin()));
}

std::string ReckonAutoWork(const Building& building) {
    const auto& card = building.GetCard();
    // Shows the manager's level against the required one, with the reduction left as a separate
    // term: level 35 of 50 with 5 off reads "35/50 -5". Without a manager the level is 0.
    std::string text = fmt::format("{}/{}", card ? card->GetLevel() : 0,
                                   building.DataInfoCfg()->autoProducePirateLevel);
    if (card && card->GetAutoLevel() >= 1) text += fmt::format(" -{}", card->GetAutoLevel());
    return text;
}

}  // namespace

// The rows are worked out once, at construction. They do not follow later changes to the building,
// so a fresh breakdown is needed after an upgrade or a new manager.
BuildingBreakdown::BuildingBreakdown(const Building& building)
    : income(ReckonIncome(building)),
      interval(ReckonInterval(building)),
      cost(ReckonCost(building)),
      autoWork(ReckonAutoWork(building)) {}
