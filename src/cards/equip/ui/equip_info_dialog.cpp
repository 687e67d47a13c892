/*
 * Lays out one piece and offers what may be done with it. `Refresh` takes the piece from the
 * page's data, settles where it belongs and hands it to `ShowEquip`, which runs again after an
 * upgrade, a reset or a page turn. `isBag` and `isShowBtnGroup` are set in `Refresh` alone and
 * hold for all pieces paged to, since these share one card or one bag. `upgradeLevel` and
 * `upgradeCost` carry the offer from `ShowUpgradeOffer` to the click that buys it.
 */
#include "base/numbers.h"
#include "cards/equip/equip.h"
#include "cards/equip/equip_workshop.h"
#include "cards/equip/ui/equip_item.h"
#include "cards/equip/ui/equip_select_dialog.h"
#include "cards/skill/card_skill.h"
#include "cards/ui/card_look.h"
#include "cards/ui/pager.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/ui/bag_dialog.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/ui.h"

/// One piece of equipment, which is its data, with all its values. A worn piece is upgraded or
/// changed here; one in the bag is sold, or reset while it has levels.
class EquipInfoDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    void ShowEquip(std::shared_ptr<Equip> shown);
    void ShowValues();
    void ShowSpecialEffect();
    void ShowUpgradeOffer();
    /// Shows the line of that name if it applies.
    void ShowLine(const char* name, bool applies, const std::string& value);
    void Ask(const char* question, void (EquipInfoDialog::*ifYes)());
    void Sell();
    void ResetLevel();

    HANDLER(OnUpgradeClicked);
    HANDLER(OnMaxTroggleChanged);
    HANDLER(OnChangeClicked);
    HANDLER(OnSaltClicked);
    HANDLER(OnResetClicked);
    HANDLER(OnInfoClicked);
    HANDLER(OnPageClicked, int);

    Bound<Node> contentTf{this, "dialogBody"};
    Bound<Node> arrows{this, "leftRightGo"};
    Bound<EquipItem> equipItem{this, "piece"};
    Bound<Text> nameText{this, "titleText"};
    Bound<Text> typeText{this, "typeText"};
    Bound<Text> levelText{this, "levelText"};
    Bound<Text> ratingText{this, "ratingText"};
    Bound<Text> descText{this, "descText"};
    Bound<Node> wearers{this, "wearers"};
    Bound<Text> arenaLabel{this, "arenaLabel"};
    Bound<Text> effectTitle{this, "effectTitle"};
    Bound<Node> skillGo{this, "skillGo"};
    Bound<Image> skillIcon{this, "skillIcon"};
    Bound<Text> skillText{this, "skillText"};
    Bound<Node> noEffectGo{this, "noEffectGo"};
    Bound<Node> upgradeGroupGo{this, "upgradeGroupGo"};
    Bound<Toggle> maxSwitch{this, "equipMaxSwitch"};
    Bound<ScaleButton> upgradeBtn{this, "equipUpgradeBtn"};
    Bound<Node> amountGo{this, "amountGo"};
    Bound<Text> amountText{this, "amountText"};
    Bound<Text> costText{this, "costText"};
    Bound<Node> changeBtn{this, "changeBtn"};
    Bound<Node> sellBtn{this, "sellBtn"};
    Bound<Node> resetBtn{this, "equipResetBtn"};

    // The piece on show, on which the buttons act. Paging replaces it but leaves the page's data
    // as it was.
    std::shared_ptr<Equip> equip;
    /// What the arrows page through: the card's pieces, or the bag's.
    EquipList equips;
    Pager pager;
    bool isBag = false;
    bool isShowBtnGroup = false;
    // The offer on the upgrade button: at least one level, with `upgradeCost` as the price of all
    // `upgradeLevel` levels together.
    int upgradeLevel = 1;
    double upgradeCost = 0;
};
REGISTER_COMPONENT(EquipInfoDialog);

void EquipInfoDialog::Refresh() {
    const auto shown = Data<std::shared_ptr<Equip>>();
    if (!shown) return Close();
    const auto wearer = shown->OwnerCard();
    // Over the selection dialog the buttons stay hidden, as the change button would only lead to
    // that dialog again.
    isShowBtnGroup = wearer && EquipWorkshop::CanEdit(*wearer) && !IsOpen("EquipSelectDialog");
    // A worn piece pages through its card's pieces. One without a wearer pages through the bag if
    // that is open, and otherwise the list stays empty, which also hides the arrows.
    equips = wearer ? wearer->GetAllEquips() : EquipList{};
    if (!wearer && IsOpen("BagDialog")) equips = FindPage<BagDialog>()->GetAllEquips();
    // A reward shown above the bag looks like a piece of the bag, but is not the player's to sell.
    const bool isListed = std::ranges::count(equips, shown) > 0;
    isBag = !wearer && isListed;
    arrows->SetActive(isListed && equips.size() > 1);
    // Ends a page turn that may still be running on the body before a piece is laid out on it.
    pager.Stop(*contentTf);
    ShowEquip(shown);
}

void EquipInfoDialog::Hide() {
    pager.Stop(*contentTf);
    UIPage::Hide();
}

void EquipInfoDialog::ShowEquip(std::shared_ptr<Equip> shown) {
    equip = std::move(shown);
    equipItem->SetEquip(equip, equip->OwnerCard());
    nameText->SetText(equip->GetName());
    typeText->SetText(equip->GetTypeName());
    descText->SetText(equip->GetDescription());
    ratingText->SetText(Tools::ToDisplayUnit(equip->GetEquipPower()));
    levelText->SetText(
        fmt::format("{}/{}", CardLook::LevelText(equip->GetLevel()), equip->GetMaxLevel()));
    for (int i = 0; i < wearers->ChildCount(); ++i) {
        // The children stand for the manager types from 1 up, so child 0 asks about
        // `ManagerType(1)`. The slot passed is the piece's own, which leaves the manager type to
        // decide.
        wearers->Child(i)->SetActive(equip->Fits(equip->GetEquipType(), ManagerType(i + 1)));
    }
    ShowValues();
    ShowSpecialEffect();
    ShowUpgradeOffer();
    changeBtn->SetActive(isShowBtnGroup);
    // The level decides between the two buttons, so they never show together. A bag piece at level
    // 12 can only be reset here, and one at level 1 can only be sold.
    resetBtn->SetActive(isBag && equip->GetLevel() > 1);
    sellBtn->SetActive(isBag && equip->GetLevel() == 1);
}

void EquipInfoDialog::ShowLine(const char* name, bool applies, const std::string& value) {
    // The body must hold a node of this name with a child "value" that bears a `Text`. The text is
    // set even when the line is hidden.
    Node& line = *contentTf->Find(name);
    line.SetActive(applies);
    line.Find("value")->Get<Text>()->SetText(value);
}

void EquipInfoDialog::ShowValues() {
    ShowLine("powerLine", equip->GetPower() > 0, Tools::ToDisplayUnit(equip->GetPower()));
    ShowLine("hpLine", equip->GetHp() > 0, Tools::ToDisplayUnit(equip->GetHp()));
    // Production is a factor, so 1 means no gain and hides the line, whereas the other values
    // count from 0.
    ShowLine("produceLine", equip->GetProduce() > 1,
             "x" + Tools::ToDisplayUnit(equip->GetProduce()));
    // The rate is the share taken off an interval, hence the minus sign: 0.2 makes it a fifth
    // shorter.
    ShowLine("speedLine", equip->GetTimeRate() > 0, "-" + PercentText(equip->GetTimeRate()));
}

void EquipInfoDialog::ShowSpecialEffect() {
    // A battle skill, automation and an arena bonus are looked for separately, so a piece may show
    // several of them. The "no effect" node appears only when all three are absent.
    const auto& skill = equip->GetSkill();
    skillGo->SetActive(skill != nullptr);
    if (skill) {
        skillIcon->SetSprite(skill->GetIconSprite());
        skillText->SetText(CardLook::SkillText(*skill));
    }
    const bool automates = equip->GetAutoLevel() > 0;
    ShowLine("autoLine", automates, fmt::format("-{}", equip->GetAutoLevel()));
    // Automation takes the title even if the piece has a battle skill as well.
    effectTitle->SetText(Localization::Get(automates ? "automation" : "common_skill"));

    struct ArenaValue {
        double amount;
        const char* label;
        std::string text;
    };
    const ArenaValue arenaValues[] = {
        {equip->GetDamageDown(), "common_tallent_beDamaged",
         "-" + Tools::ToDisplayUnit(equip->GetDamageDown())},
        {equip->GetDamageUp(), "common_tallent_damage",
         "+" + Tools::ToDisplayUnit(equip->GetDamageUp())},
        {equip->GetCritRate(), "common_tallent_crit", "+" + PercentText(equip->GetCritRate())},
        {equip->GetDodgeRate(), "common_tallent_dodge", "+" + PercentText(equip->GetDodgeRate())},
    };
    // The arena line has room for one value, so the first positive one in table order wins. A
    // piece with both a damage bonus and a critical rate shows the damage bonus.
    const auto arena =
        std::ranges::find_if(arenaValues, [](auto& value) { return value.amount > 0; });
    const bool helpsInArena = arena != std::end(arenaValues);
    // Without a match `arena` points past the table and must not be read, so the text falls back
    // to an empty one.
    ShowLine("arenaLine", helpsInArena, helpsInArena ? arena->text : "");
    if (helpsInArena) arenaLabel->SetText(Localization::Get(arena->label));
    noEffectGo->SetActive(!skill && !automates && !helpsInArena);
}

void EquipInfoDialog::ShowUpgradeOffer() {
    // `GetMaxLevelCanUpgrade` has to run before `GetToMaxUpgradeCost`, which then gives the price
    // of the level it found. From level 10 with 14 in reach, the offer is 4 levels at that price.
    // If nothing is in reach, the difference is 0 and the offer falls back to one level at its own
    // price, as it does with the switch off.
    const int affordable =
        maxSwitch->IsOn() ? equip->GetMaxLevelCanUpgrade() - equip->GetLevel() : 0;
    upgradeLevel = std::max(affordable, 1);
    upgradeCost = affordable > 0 ? equip->GetToMaxUpgradeCost() : equip->GetUpgradeCost();

    const double exp = EquipWorkshop::Exp();
    upgradeGroupGo->SetActive(isShowBtnGroup && equip->GetLevel() < equip->GetMaxLevel());
    amountGo->SetActive(maxSwitch->IsOn());
    amountText->SetText(fmt::format("+{}", upgradeLevel));
    costText->SetText(Tools::ToDisplayUnit(upgradeCost) + "/" + Tools::ToDisplayUnit(exp));
    // A single level that is too dear is still offered, but greyed.
    upgradeBtn->SetInteractableWithGray(upgradeCost <= exp);
}

void EquipInfoDialog::OnMaxTroggleChanged() {
    ShowUpgradeOffer();
}

void EquipInfoDialog::OnUpgradeClicked() {
    // The answer is not needed: the redraw shows the piece as it now is, and a refused upgrade
    // leaves it as it was. The redraw also works out the next offer, since the old price no longer
    // fits a raised level.
    EquipWorkshop::Upgrade(*equip, upgradeLevel, upgradeCost);
    ShowEquip(equip);
}

void EquipInfoDialog::OnChangeClicked() {
    const auto wearer = equip->OwnerCard();
    // The choice is made for a card, so a piece that is no longer worn has nothing to change.
    if (!wearer) return;
    Close();
    EquipSelectDialog::Show(wearer, equip->GetEquipType());
}

void EquipInfoDialog::Ask(const char* question, void (EquipInfoDialog::*ifYes)()) {
    // The answer comes later, so the piece asked about is kept with the question. If another piece
    // is on show by then, a yes does nothing, and the player cannot sell or reset a piece that the
    // question was not about.
    ConfirmDialog::Show(Localization::Get(question), [this, ifYes, asked = equip](bool isOk) {
        if (isOk && equip == asked) (this->*ifYes)();
    });
}

void EquipInfoDialog::OnSaltClicked() {
    Ask("EquipInfoDialog_tip1", &EquipInfoDialog::Sell);
}
void EquipInfoDialog::OnResetClicked() {
    Ask("EquipInfoDialog_tip2", &EquipInfoDialog::ResetLevel);
}

void EquipInfoDialog::Sell() {
    // The entry is null once it has left the bag, and then there is nothing to sell. Holding it
    // here keeps it alive through the closing and the sale.
    const auto entry = equip->GetBagProp();
    if (!entry) return;
    Close();
    // `Salvage` itself puts the experience into the bag; its answer only tells the reward how much
    // to show.
    RewardFlyMgr::FlyReward(RewardData(PropType::EquipExp, EquipWorkshop::Salvage({entry})),
                            *contentTf);
}

void EquipInfoDialog::ResetLevel() {
    RewardFlyMgr::FlyReward(RewardData(PropType::EquipExp, EquipWorkshop::ResetLevel(*equip)),
                            *contentTf);
    // The page stays open on the same piece, so its level, its values and the choice between the
    // reset and sell buttons must be worked out again.
    ShowEquip(equip);
}

void EquipInfoDialog::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("function_equip"),
                            Localization::Get("EquipInfoDialog_tip3"));
}

void EquipInfoDialog::OnPageClicked(int step) {
    // Turns within the list taken by the last `Refresh`. The next piece arrives through the
    // callback, where `ShowEquip` makes it the current one.
    pager.Turn(*contentTf, equips, equip, step, [this](const auto& next) { ShowEquip(next); });
}
