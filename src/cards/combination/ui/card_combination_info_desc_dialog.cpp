/*
 * Shows the current boosts as a list of texts, formatted either as a factor or as a percentage
 * gain. `Refresh` pulls the values from the combination service, and `Show` finds the row by node
 * name, formats the number and picks its colour.
 */
#include "base/numbers.h"
#include "cards/combination/card_combination.h"
#include "cards/combination/card_combination_mgr.h"
#include "shell/game.h"
#include "ui/ui.h"

namespace {

/// Two decimals, unless both are 0.
std::string ShortText(double value) {
    const std::string text = FixedText(value, 2);
    return text.ends_with(".00") ? text.substr(0, text.size() - 3) : text;
}

// 1.5 reads "x1.50" and 2 reads "x2".
std::string AsFactor(float boost) {
    return "x" + ShortText(boost);
}
// Takes a factor and shows the gain over 1: 1.25 becomes "+25%", 1.125 becomes "+12.50%", and 1 or
// less reads "0%".
std::string AsPercent(float boost) {
    return boost > 1 ? "+" + ShortText((boost - 1) * 100) + "%" : "0%";
}

}  // namespace

/// Sums up every boost that the combinations give now.
class CardCombinationInfoDescDialog : public UIPage {
    void Refresh() override {
        const CardCombinationMgr& boosts = *Game::cardCombinationMgr;
        for (Contry contry : {Contry::Spain, Contry::UK, Contry::Netherlands}) {
            // The row name is built from the enum's number, so renumbering `Contry` would break
            // the link to the nodes.
            Show(fmt::format("contry_produce_{}", int(contry)), boosts.GetProduceBoost(contry),
                 AsFactor);
            Show(fmt::format("contry_power_{}", int(contry)), boosts.GetPowerBoost(contry),
                 AsPercent);
        }
        const auto doubleSpeed = boosts.GetCardCombinationById(CardCombination::BattleSpeedX2Id);
        // This combination has no factor of its own, so 2 stands for double speed and reads
        // "+100%"; before it is raised, 1 reads "0%".
        Show("contry_power_4", doubleSpeed && doubleSpeed->IsActive(1) ? 2 : 1, AsPercent);
        Show("ad_video_boost", boosts.GetAdVideoBoost(), AsFactor);
        Show("instant_battle_boost", boosts.GetInstantBattleBoost(), AsPercent);
        Show("battle_rum_boost", boosts.GetBattleRumBoost(), AsPercent);
        Show("island_battle_coin", boosts.GetIslandBattleCoinBoost(), AsPercent);
        scroll->ScrollToStart();
    }

    void Show(const std::string& row, float boost, std::string (*form)(float)) {
        Text& value = *scroll->GetNode()->Find(row)->Get<Text>();
        value.SetText(form(boost));
        value.SetColor(boost > 1 ? Theme::GetColor("lime") : Color::White());
    }

    Bound<ScrollView> scroll{this, "scroll"};
};
REGISTER_COMPONENT(CardCombinationInfoDescDialog);
