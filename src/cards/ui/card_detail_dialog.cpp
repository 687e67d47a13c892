/*
 * Shows one card on a tabbed page and sells its level-ups. OnOpened() resets the page and calls
 * ShowCard(), which subscribes to the card, its talents, the rum and the card counts; from then on
 * those events redraw the parts they touch, so the buying code does not redraw the page itself.
 * Turning a page or changing the skin runs ShowCard() again. CanGrow() decides whether the growth
 * controls appear, and lvscount carries the current offer from ShowLevelOffer() to the click that
 * buys it.
 */
#include "cards/ui/card_detail_dialog.h"

#include "cards/cards_mgr.h"
#include "cards/equip/equip_workshop.h"
#include "cards/equip/ui/equip_tab_item.h"
#include "cards/link/ui/link_btn.h"
#include "cards/reset/level_reset.h"
#include "cards/skill/ui/card_skill_item.h"
#include "cards/skill/ui/card_skill_level_up_prompt_dialog.h"
#include "cards/skin/ui/skin_tab_item.h"
#include "cards/talent/card_talent_mgr.h"
#include "cards/talent/ui/talent_tab_item.h"
#include "cards/ui/card_figure.h"
#include "cards/ui/card_look.h"
#include "cards/ui/card_prop_item_animation.h"
#include "cards/ui/card_upgrade_info_tips.h"
#include "cards/ui/cards_list_page.h"
#include "cards/ui/stage_gate.h"
#include "cards/ui/star_level_item.h"
#include "events/event_mgr.h"
#include "islands/building/building.h"
#include "islands/building/building_mgr.h"
#include "modes/island_battle/battle_island.h"
#include "rewards/prop_type.h"
#include "shell/audio_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/home/new_func_prompt_dialog.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

REGISTER_COMPONENT(CardDetailDialog);

namespace {

/// A run of level-ups is reported once, this long after the last.
constexpr float kReportDelay = 30;

}  // namespace

// The grey state is lifted after the page is shown, because ShowIdentity() greys a card that is
// not unlocked. A later ShowCard() would apply that rule again.
void CardDetailDialog::ShowFullLevelCardDetailById(int cardId) {
    ShowPage<CardDetailDialog>(Game::cardsMgr()->GetFullLevelCardById(cardId))
        ->SetCardIconGrayState(false);
}

void CardDetailDialog::SetCardIconGrayState(bool isGray) {
    figure->SetGrayState(isGray);
}
TalentTabItem* CardDetailDialog::GetTalentTabItem() const {
    return talentTabItem;
}

// Call it after the page has opened, since OnOpened() resets the flag. The redraw then applies the
// battle rates and hides the growth controls.
void CardDetailDialog::ShowInfoWithTreasure() {
    isWithTreasure = true;
    if (card) OnLevelChanged();
}

void CardDetailDialog::OnCreate() {
    // Gains made on the equipment tab float up on the same power and health lines as those from
    // level-ups.
    equipTabItem->onUpgraded.Set(this, &CardDetailDialog::ShowBattleGains);
}

void CardDetailDialog::OnOpened() {
    isWithTreasure = false;
    const bool isEvent = Game::IsEventStage();
    const EventBase& event = *Game::eventMgr->GetCurEvent();
    tagGroup->SetActive(!isEvent);
    // Outside an event both overrides are set to nullptr, so no event sprite stays behind from an
    // earlier opening.
    rumIcon->SetOverrideSprite(isEvent ? event.GetRumIconSprite() : nullptr);
    coinIncomeIcon->SetOverrideSprite(isEvent ? event.GetIconIncomeSprite() : nullptr);

    const auto* list = FindPage<CardsListPage>();
    // Paging follows the cards shown in the open list. Without an active list, or for a card not
    // yet unlocked, the list stays empty and the arrows are hidden.
    cards = list && list->isActived && card->IsUnlocked() ? list->GetAllShowCards() : CardList{};
    leftRightGo->SetActive(!cards.empty());
    pager.Stop(*contentTf);

    ShowCard(card);
    // The toggle is set silently and OnTabChanged() called by hand, so the tab's content is set up
    // even if the toggle was already on this tab. It needs the card that ShowCard() has just set.
    tagGroup->SelectWithoutNotify(static_cast<int>(Tab::Card));
    OnTabChanged(Tab::Card);
}

void CardDetailDialog::Hide() {
    pager.Stop(*contentTf);
    talentTabItem->SetCard(nullptr);
    CardDialog::Hide();
}

// The parameter is a copy on purpose: calls such as ShowCard(card) pass the member itself, which
// is then assigned from it.
void CardDetailDialog::ShowCard(std::shared_ptr<Card> shown) {
    card = std::move(shown);
    // Without this, turning the page would leave handlers on the previous card, and showing the
    // same card again would make each handler run twice.
    events.Clear();
    talentTabItem->SetCard(card);
    events.On(*card, Card::Event::LevelChange, this, &CardDetailDialog::OnLevelChanged);
    events.On(*card, Card::Event::EquipChanged, this, &CardDetailDialog::OnLevelChanged);
    events.On(*card, Card::Event::StarChange, this, &CardDetailDialog::OnStarChanged);
    events.On(*card, Card::Event::SkinChanged, this, &CardDetailDialog::OnSkinChanged);
    events.On(*card, Card::Event::CountChanged, this, &CardDetailDialog::ShowCopies);
    events.On(*card->GetTalentMgr(), CardTalentMgr::Event::CardTalentChange, this,
              &CardDetailDialog::OnLevelChanged);
    events.On(*Game::user, User::Event::RumChange, this, &CardDetailDialog::ShowLevelOffer);
    events.On(*Game::cardsMgr(), CardsMgr::Event::CardCountChanged, this,
              &CardDetailDialog::ShowControls);

    ShowIdentity();
    ShowWorkplace();
    ShowCopies();
    OnLevelChanged();
    cardUpgradeInfoTips->SetActive(false);
    // Set without notifying, as OnLockedValueChanged() would otherwise write the value back and
    // pop up a tip each time a card is shown.
    lockedToggle->SetIsOnWithoutNotify(card->IsStarCostLocked());
    equipTabItem->ShowCard(card);
    skinTabItem->ShowCard(card);
    linkBtn->SetCard(card);
    OfferSkinTab();
}

void CardDetailDialog::ShowIdentity() {
    nameText->SetText(card->GetName());
    // A skin id equal to the card's own id means the card wears its original look, so no skin name
    // is shown.
    skinNameText->SetText(card->GetSkinId() == card->GetId() ? "" : card->GetSkinName());
    figure->ShowCard(*card);
    figure->SetGrayState(!card->IsUnlocked());
    CardLook::ShowMark(*contryImg, CardLook::Flag(card->GetContry()));
    CardLook::ShowMark(*typeImg, CardLook::TypeMark(card->GetManagerType()));
    starLevelItem->SetStarLevel(card->GetStar(), card->GetMaxStar());
}

void CardDetailDialog::ShowWorkplace() {
    // No building is a normal result and means that the card is not at work; the row is hidden and
    // its texts are left alone.
    const auto building = Game::buildingMgr->GetBuildingByCardId(card->GetId());
    buildingGo->SetActive(building && !card->IsViewInfo());
    if (!building) return;
    textBuildingName->SetText(building->GetName());
    imgBuildingIcon->SetSprite(building->GetBuildingIcon());
}

void CardDetailDialog::ShowCopies() {
    copyCountGo->SetActive(!card->IsViewInfo());
    cardCountIcon->SetSprite(card->GetHeadSprite());
    cardCountText->SetText(Tools::ToDisplayUnit(card->Count()));
}

void CardDetailDialog::OfferSkinTab() {
    if (!card->HasUnlockedSkin()) return;
    const auto pulse = [this] {
        Tweens::NewSequence(this)
            .Append(Tweens::Scale(tabSkinGo, 1.3f, 0.2f))
            .Append(Tweens::Scale(tabSkinGo, 1, 0.2f));
    };
    // The prompt takes the tab's world position, so the layout is brought up to date before that
    // position is read.
    Layout::Rebuild(*tabSkinGo);
    NewFuncPromptDialog::CheckShowNewFuncPrompt(FuncType::CardSkin, ConstDefine::UnlockSkinStage,
                                                tabSkinGo->WorldPosition(), pulse);
}

// The common refresh for level, equipment, talent and star changes.
void CardDetailDialog::OnLevelChanged() {
    // Goes first because it brings the card's talents or battle power up to date, and the skill
    // rows below are filled from the same card.
    ShowValues();
    // A skill's damage, healing and shields grow with the captain's power and health.
    Layout::Fill<CardSkillItem>(*skillGroupGo, card->GetSkills());
    ShowLevelOffer();
    ShowControls();
}

void CardDetailDialog::OnStarChanged() {
    // A new star can also change the controls: at the highest star ShowControls() takes the star
    // button away.
    OnLevelChanged();
    starLevelItem->SetStarLevel(card->GetStar(), card->GetMaxStar());
    starLevelItem->ShowLastAddStarEffect();
    figure->Cheer();
}

void CardDetailDialog::ShowValues() {
    // Another player's card keeps the talent group that its owner's team fights with.
    if (card->IsViewInfo()) {
        card->UpdateBattlePower();
    } else {
        card->UseStageTalents();
    }
    // The rates scale only the numbers on screen; the card is not changed. With a rate of 1.5, a
    // power of 200 is shown as 300.
    const double powerRate = isWithTreasure ? Game::battleIsland->GetPowerRate(*card) : 1;
    const double hpRate = isWithTreasure ? Game::battleIsland->GetMaxHpRate() : 1;

    levelLine->SetValue(fmt::format("{}/{}", card->GetLevel(), card->GetMaxLevel()));
    produceLine->SetValue("x" + Tools::ToDisplayUnit(card->GetOwnProduce()));
    powerLine->SetValue(Tools::ToDisplayUnit(card->GetBattlePower() * powerRate));
    hpLine->SetValue(Tools::ToDisplayUnit(card->GetHp() * hpRate));
}

// Prices the next purchase. With the switch on, a card at level 12 that can reach 17 gets "+5" at
// the cost of all five. If it can reach no further than 12, or the switch is off, the offer is one
// level at its own price, and the button is grey when the rum falls short.
void CardDetailDialog::ShowLevelOffer() {
    const int affordable =
        maxSwitchBtn->IsOn() ? card->GetMaxLevelCanUpgrade() - card->GetLevel() : 0;
    lvscount = std::max(affordable, 1);
    const double lvsCost = affordable > 0 ? card->GetToMaxUpgradeCost() : card->GetUpgradeCost();

    lvCountGo->SetActive(maxSwitchBtn->IsOn());
    lvCountText->SetText(fmt::format("+{}", lvscount));
    upgradeCostText->Show(PropType::Rum, lvsCost);
    upgradeBtn->SetInteractableWithGray(Game::user->Rum() >= lvsCost);
    rumText->SetText(Tools::ToDisplayUnit(Game::user->Rum()));
}

// The shared condition for the rum, level, star and lock controls: previews, treasure views and
// other stages than the normal and event ones get none of them.
bool CardDetailDialog::CanGrow() const {
    return !card->IsViewInfo() && !isWithTreasure &&
           (Game::IsNormalStage() || Game::IsEventStage());
}

// Sets the visibility of everything that depends on ownership, stage or limits. The note for cards
// not owned compares pointers, so it appears only for the very object that cardsMgr holds, not for
// another object with the same id.
void CardDetailDialog::ShowControls() {
    const bool isAtMaxLevel = card->GetLevel() >= card->GetMaxLevel();
    const bool canGainStar = CanGrow() && card->GetStar() < card->GetMaxStar();
    rumGo->SetActive(CanGrow());
    upgradeGroupGo->SetActive(CanGrow() && !isAtMaxLevel);
    upgradeMaxLevelFlagGo->SetActive(Game::IsNormalStage() && isAtMaxLevel && card->IsUnlocked());
    // A captain not yet aboard leaves the growth row free: it says how to get them instead.
    notOwnedGo->SetActive(!card->IsUnlocked() &&
                          Game::cardsMgr()->GetCardById(card->GetId()) == card);
    upgradeStarBtnGo->SetActive(canGainStar);
    upgradeStarFlagGo->SetActive(canGainStar && card->CanUpgradeStar());
    resetLevelBtnGo->SetActive(!isWithTreasure && LevelReset::IsOffered(*card));
    lockedToggle->SetActive(CanGrow() && Game::IsNormalStage());
    developerGo->SetActive(ConstDefine::IsDebug);

    const int stage = Game::user->Stage();
    const bool isEquipOpen = stage >= ConstDefine::UnlockEquipStage;
    euipLockGo->SetActive(!isEquipOpen && !card->IsViewInfo());
    skinLockGo->SetActive(stage < ConstDefine::UnlockSkinStage);
    talentLockGo->SetActive(stage < ConstDefine::UnlockTalentStage);
    // The stage test comes first, so the bag is not searched while equipment is still locked.
    equipDot->SetActive(isEquipOpen && EquipWorkshop::HasBetterInBag(*card));
}

// The values stay visible on all tabs but the talent one. The equipment tab is given the card
// again on opening, and the talent tab is activated before its Navigation() runs.
void CardDetailDialog::OnTabChanged(Tab tab) {
    valuesGo->SetActive(tab != Tab::Talent);
    // The skills and what they do fill the card tab; a look changes none of them.
    skillGroupGo->SetActive(tab == Tab::Card);
    growthGo->SetActive(tab == Tab::Card);
    rumBar->SetActive(tab == Tab::Card);
    equipTabItem->SetActive(tab == Tab::Equip);
    skinTabItem->SetActive(tab == Tab::Skin);
    talentTabItem->SetActive(tab == Tab::Talent);
    if (tab == Tab::Equip) equipTabItem->ShowCard(card);
    if (tab == Tab::Talent) talentTabItem->Navigation();
}

void CardDetailDialog::OnTabLockClicked(Tab tab) {
    // The last branch takes whatever is neither equipment nor skin, so a new lockable tab needs a
    // branch of its own.
    PassStageGate(tab == Tab::Equip  ? ConstDefine::UnlockEquipStage
                  : tab == Tab::Skin ? ConstDefine::UnlockSkinStage
                                     : ConstDefine::UnlockTalentStage);
}

void CardDetailDialog::OnMaxTroggleChanged() {
    ShowLevelOffer();
}

// Power, health, produce and skills are recorded before paying, because the gains are shown as
// differences: 200 power before and 230 after floats up as 30.
void CardDetailDialog::OnUpgradeLevelClicked() {
    const BigDouble oldProduce = card->GetProduce();
    const double oldPower = card->GetBattlePower();
    const double oldHp = card->GetHp();
    const SkillLevels oldSkills(*card);
    const int levels = lvscount;           // Paying already prices the next offer.
    if (!card->BuyLevels(levels)) return;  // nothing offered, or the rum falls short

    CardSkillLevelUpPromptDialog::Announce(oldSkills.Risen());
    AudioMgr::PlaySound(SoundDefine::CardLevelUp);
    figure->Cheer();
    levelLine->ShowAddAmount(std::to_string(levels));
    produceLine->ShowAddAmount(Tools::ToDisplayUnit(card->GetProduce() - oldProduce));
    ShowBattleGains(card->GetBattlePower() - oldPower, card->GetHp() - oldHp);
    // The tips compare produce for the building the card works in, so an idle card gets none.
    if (const auto building = Game::buildingMgr->GetBuildingByCardId(card->GetId())) {
        cardUpgradeInfoTips->ShowUpgradeInfoTips(oldProduce, card->GetProduce(), *card, *building);
    }
    if (Game::IsNormalStage()) {
        // Each purchase restarts the wait: level-ups at 0, 10 and 25 seconds lead to one report at
        // 55. The timer is tied to cardsMgr_ and Hide() does not stop it, so closing the page does
        // not cancel the report.
        delayTween.Kill();
        delayTween = Tools::DelayTime(Game::cardsMgr_, kReportDelay, CardsMgr::ReportCollection);
    }
}

// A value that fell or stayed the same shows nothing, so callers can pass plain differences
// without checking the sign.
void CardDetailDialog::ShowBattleGains(double power, double hp) {
    if (power > 0) powerLine->ShowAddAmount(Tools::ToDisplayUnit(power));
    if (hp > 0) hpLine->ShowAddAmount(Tools::ToDisplayUnit(hp));
}

void CardDetailDialog::OnUpgradeStarClicked() {
    if (card->GetStar() < card->GetMaxStar()) ShowPage("CardUpgradeStarDialog", card);
}

void CardDetailDialog::OnResetLevelClicked() {
    ShowPage("ResetLevelDialog", card);
}

void CardDetailDialog::OnInfoClicked() {
    card->UseStageTalents();
    ShowPage("CardInfoDescDialog", card);
}

void CardDetailDialog::OnLockedValueChanged(bool isOn) {
    card->SetIsStarCostLocked(isOn);
    TipMgr::Show(Localization::Get(isOn ? "CardDetailDialog_locked" : "CardDetailDialog_unlocked"));
}

void CardDetailDialog::OnContryClicked() {
    contryTip.Show(Localization::Get("contry_prefix") + " " + card->GetContryName(),
                   *contryImg->GetNode());
}

void CardDetailDialog::OnTypeClicked() {
    typeTip.Show(Localization::Get("manage_type_prefix") + " " + card->GetManagerTypeName(),
                 *typeImg->GetNode());
}

// The selected tab survives the turn. ShowCard() only hands the new card to the talent tab, so an
// open one also needs Navigation().
void CardDetailDialog::OnPageClicked(int step) {
    pager.Turn(*contentTf, cards, card, step, [this](const auto& next) {
        ShowCard(next);
        if (talentTabItem->IsActiveAndEnabled()) talentTabItem->Navigation();
    });
}

void CardDetailDialog::OnClickTestAddCard() {
    Game::cardsMgr()->AddCard(card->GetId(), 1);
    ShowCard(card);
}

void CardDetailDialog::OnClickResetTestAddCard() {
    // ReturnCard() gets only an id, so without this check a preview would act on whatever cardsMgr
    // holds under the same id.
    if (card->IsViewInfo()) return;
    Game::cardsMgr()->ReturnCard(card->GetId());
}
