/*
 * Runs two animations bound to this component. One unrolls the panel, holds it and rolls it up;
 * the other counts from the old production to the new. A further call replaces both.
 */
#include "cards/ui/card_upgrade_info_tips.h"

#include "cards/card.h"
#include "islands/building/building.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(CardUpgradeInfoTips);

namespace {

constexpr float kUnrollSeconds = 0.2f;
constexpr float kCountSeconds = 1;
constexpr float kStaySeconds = 3;

}  // namespace

void CardUpgradeInfoTips::ShowUpgradeInfoTips(const BigDouble& producePre, const BigDouble& produce,
                                              const Card& card, const Building& building) {
    Node* panel = GetNode();
    // Flat only if it was hidden; a tip still in view goes on from its present height.
    if (!panel->IsActiveSelf()) panel->SetScale({1, 0});
    SetActive(true);
    // Must precede the new tweens: the old sequence would otherwise close the panel early.
    Tweens::Kill(this);
    // Insert counts from the sequence's start: open by 0.2 s, closing from 3 to 3.2 s.
    Tweens::NewSequence(this)
        .Append(Tweens::ScaleY(panel, 1, kUnrollSeconds))
        .Insert(kStaySeconds, Tweens::ScaleY(panel, 0, kUnrollSeconds))
        .OnComplete([this] { SetActive(false); });

    // Copies both figures, since the tween outlives the call. From 100 to 300, a share of 0.25
    // shows 150.
    const auto showShare = [this, producePre, produce](float share) {
        textCoin->SetText(Tools::ToDisplayUnit(producePre + (produce - producePre) * share));
    };
    textCoinBefor->SetText(Tools::ToDisplayUnit(producePre));
    showShare(0);
    Tweens::Value(this, 0, 1, kCountSeconds, showShare);

    const bool isAuto = building.IsAutoWork();
    autoIcon->SetGrey(!isAuto);
    textAuto->SetText(
        Localization::Get(isAuto ? "BuildingUpgradeDialog_desc2" : "BuildingUpgradeDialog_desc3"));
    // In words: two bare figures read as a fraction, or as a level and its cap.
    textAutoLevel->SetText(Localization::Format("CardUpgradeInfoTips_autoLevel", card.GetLevel(),
                                                building.GetBuildingAutoLevel()));
    for (Text* text : {textAuto.Get(), textAutoLevel.Get()}) {
        text->SetColor(Theme::GetColor(isAuto ? "lime" : "coral"));
    }
}
