/*
 * Shows the current stage's talents as rows of two boosts, of which the player picks one per row.
 * The stage record's talentLevel drives everything: rows up to it are reached, and the row just
 * above it can be chosen while a talent point is left. A click passes from the cell to its row,
 * which calls UpgradeTalent on the manager. The page answers TalentPointChange by flying an icon
 * to the upgraded row and redraws the rows once it lands. Rows and cells keep little state of
 * their own, so a redraw must follow the change to the record.
 */
#include "world/new_world/ui/new_world_talent_page.h"

#include "base/log.h"
#include "cards/global.h"
#include "cards/ui/card_look.h"
#include "config/world_tables.h"
#include "rewards/ui/reward_fly.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/guide/guide_mgr.h"
#include "ui/guide/guide_script.h"
#include "ui/home/home_ui_action_mgr.h"
#include "ui/ui.h"
#include "world/new_world/new_world_mgr.h"
#include "world/new_world/new_world_stage.h"

REGISTER_COMPONENT(NewWorldTalentCellItem);
REGISTER_COMPONENT(NewWorldTalentItem);
REGISTER_COMPONENT(NewWorldTalentPage);

namespace {

// On the tree's dark panel: a row not reached yet is cold, the choice on offer warm, the choice
// made gold, and the boost passed over dim.
constexpr Color DefaultColor{0.72f, 0.80f, 0.86f, 1};
constexpr Color CanUpgradeColor{0.99f, 0.95f, 0.81f, 1};
constexpr Color UpgradedColor{0.82f, 0.60f, 0.16f, 1};
constexpr Color UpgradedColor1{0.45f, 0.47f, 0.50f, 1};

constexpr const char* kGuideCounter = "GuideClickUpgradeTalent";
constexpr const char* kGuideScript = "Guide/NewWorld/talents.xml";
constexpr const char* kGuidePart = "newWorldTalent";
// kShowStateDelay counts from the talent point event, while kNextRowDelay counts from the landing
// of the icon, which itself flies for kFlyDuration.
constexpr float kShowStateDelay = 1.4f;
constexpr float kNextRowDelay = 0.8f;
constexpr float kFlyDuration = 0.5f;

// Null when no stage is current, so callers have to test the result.
NewWorldStageVo* CurRecord() {
    const auto& stage = Game::newWorldMgr->GetCurNewWorldStage();
    return stage ? stage->GetDataStageVo() : nullptr;
}

// Without a record the level is 0, the same as for a stage where no talent has been chosen, so no
// row from level 1 up counts as reached.
int TalentLevel() {
    const NewWorldStageVo* vo = CurRecord();
    return vo ? vo->talentLevel : 0;
}

// Scales up, down and back in three steps of 0.15, 0.45 in all. The last step ends on 1, so the
// node is left at its normal size.
void Bounce(Component& owner, Node* node, float high, float low) {
    Tweens::Kill(node);
    Tweens::NewSequence(&owner)
        .Append(Tweens::Scale(node, high, 0.15f))
        .Append(Tweens::Scale(node, low, 0.15f))
        .Append(Tweens::Scale(node, 1, 0.15f));
}

}  // namespace

// A boost

void NewWorldTalentCellItem::Init(std::shared_ptr<NewWorldTalent> talent, int boostId, bool isCan,
                                  Chosen call) {
    newWorldTalent = std::move(talent);
    talentBoostId = boostId;
    // The row decides whether the cell can be chosen; the cell only keeps the answer, and
    // ResetShow draws from it.
    isCanUpgrade = isCan;
    itemCall = std::move(call);
    ResetShow();
}

// Reaching the row isn't enough, the boost must also be the one picked. In a row of level 3 with
// the talent level at 4, the cell whose id equals selectTalentId is upgraded and its neighbour is
// not.
bool NewWorldTalentCellItem::IsUpgraded() const {
    return newWorldTalent && newWorldTalent->level <= TalentLevel() &&
           newWorldTalent->selectTalentId == talentBoostId;
}

void NewWorldTalentCellItem::SetTextColor(Color color) {
    textDesc->SetColor(color);
    textValue->SetColor(color);
}

void NewWorldTalentCellItem::ResetShow() {
    // Cells are drawn again with other boosts and states, so every mark is switched off before the
    // right ones come on.
    objSelected->SetActive(false);
    objOpend->SetActive(false);
    imgCountryProp->SetActive(false);
    imgCardTypeProp->SetActive(false);
    imgEveryBuilding->SetActive(false);
    const auto* boost = NewWolrdTalentBoostCfgMgr::Instance().GetDataByID(talentBoostId);
    // For an unknown boost or a missing talent the marks stay off and the texts keep their old
    // words.
    if (!boost || !newWorldTalent) return;
    // The text keys are built from the boost's id: boost 7 needs "talenCellItemDesc7" here and
    // "talenCellItemValue7" below. The spelling "talen" is part of the key.
    const std::string descKey = fmt::format("talenCellItemDesc{}", talentBoostId);
    // Zero in either field means no restriction. A country alone shows its flag, a manager type
    // alone shows its mark, and zero in both shows the icon for every building.
    if (boost->managerType == 0 && boost->country != 0) {
        const auto country = static_cast<Contry>(boost->country);
        CardLook::ShowMark(*imgCountryProp, CardLook::Flag(country));
        textDesc->SetText(Localization::Format(descKey, Tools::GetContryName(country)));
    } else if (boost->managerType == 0) {
        imgEveryBuilding->SetActive(true);
        textDesc->SetText(Localization::Get(descKey));
    } else if (boost->country == 0) {
        const auto type = static_cast<ManagerType>(boost->managerType);
        CardLook::ShowMark(*imgCardTypeProp, CardLook::TypeMark(type));
        textDesc->SetText(Localization::Format(descKey, Global::ToLocalString(type)));
    }
    textValue->SetText(Localization::Get(fmt::format("talenCellItemValue{}", talentBoostId)));

    // This test has to come first, since a row on offer is also above the talent level and would
    // otherwise be drawn cold. At talent level 3 with a point left, row 4 is warm and row 5 cold,
    // while row 2 has one gold boost and one dim.
    if (isCanUpgrade) {
        objOpend->SetActive(true);
        SetTextColor(CanUpgradeColor);
    } else if (newWorldTalent->level > TalentLevel()) {
        SetTextColor(DefaultColor);
    } else if (IsUpgraded()) {
        objSelected->SetActive(true);
        SetTextColor(UpgradedColor);
    } else {
        SetTextColor(UpgradedColor1);
    }
}

// Changes the look only. isCanUpgrade is untouched, so the cell can still be clicked, and
// ResetShow brings the proper look back.
void NewWorldTalentCellItem::SetShowDefualtState() {
    objSelected->SetActive(false);
    objOpend->SetActive(false);
    SetTextColor(DefaultColor);
}

void NewWorldTalentCellItem::OnTalentCellItemClicked() {
    if (!isCanUpgrade) return;
    Log::Info("A new-world talent is chosen: {}", talentBoostId);
    // Cleared before the callback runs, so a second tap on this cell does nothing.
    isCanUpgrade = false;
    AudioMgr::PlaySound(SoundDefine::TalentChosen);
    // The cell paints itself as chosen at once, without waiting for the page's redraw after the
    // icon's flight.
    objOpend->SetActive(false);
    objSelected->SetActive(true);
    SetTextColor(UpgradedColor);
    if (itemCall) itemCall(talentBoostId, this);
}

// A row

bool NewWorldTalentItem::IsReached() const {
    return newWorldTalent && newWorldTalent->level <= TalentLevel();
}

void NewWorldTalentItem::Init(std::shared_ptr<NewWorldTalent> talent) {
    newWorldTalent = std::move(talent);
    if (!newWorldTalent) return;
    textId->SetText(std::to_string(newWorldTalent->level));
    // Levels are taken strictly in order: at talent level 2 with a point left, only the row of
    // level 3 can be chosen. With no points or no stage record, no row can.
    const bool isChoosable = CurRecord() && Game::newWorldMgr->GetTalentPoint() > 0 &&
                             TalentLevel() + 1 == newWorldTalent->level;
    const auto callback = [this](int id, NewWorldTalentCellItem* cell) {
        CellItemCallBack(id, cell);
    };
    leftCellItem->Init(newWorldTalent, newWorldTalent->talentId1, isChoosable, callback);
    rightCellItem->Init(newWorldTalent, newWorldTalent->talentId2, isChoosable, callback);
    guideLightGo->SetActive(false);
    const bool isReached = IsReached();
    imgBg2->SetActive(isReached);
    imgBg1->SetActive(!isReached);

    const bool isLeft = leftCellItem->IsUpgraded();
    const bool isRight = rightCellItem->IsUpgraded();
    // The flag is set by a click and used up by the next Init, so the lines grow once, after a
    // choice, and are set directly on later redraws.
    if (isCanRunAction) {
        isCanRunAction = false;
        Image* side = isLeft ? imgUpLine.Get() : imgDownLine.Get();
        // The first row fills only its branch. Higher rows fill the connecting line over 0.3 and
        // then the branch over 0.2, so the line seems to run on into the chosen side.
        if (newWorldTalent->level == 1) {
            Tweens::Fill(side, 1, 0.2f);
        } else {
            Tweens::NewSequence(this)
                .Append(Tweens::Fill(imgLine.Get(), 1, 0.3f))
                .Append(Tweens::Fill(side, 1, 0.2f));
        }
        // Returning here keeps the direct fills below from overwriting the running tweens.
        return;
    }
    // A row not reached yet has all three lines empty; a reached one has the connecting line and
    // the branch of its chosen side full.
    imgLine->SetFillAmount(isReached ? 1 : 0);
    imgUpLine->SetFillAmount(isReached && isLeft ? 1 : 0);
    imgDownLine->SetFillAmount(isReached && isRight ? 1 : 0);
}

void NewWorldTalentItem::CellItemCallBack(int boostId, NewWorldTalentCellItem* cell) {
    if (!newWorldTalent) return;
    Game::newWorldMgr->UpgradeTalent(*newWorldTalent, boostId);
    // The page redraws an upgraded row only after the icon's flight, so this flag is up by the
    // time Init reads it.
    isCanRunAction = true;
    // Both cells are locked before the other one is redrawn, or ResetShow would still paint it as
    // on offer. The upgrade has also been made by then, so the boost passed over comes out dim.
    leftCellItem->SetCanUpgrade(false);
    rightCellItem->SetCanUpgrade(false);
    NewWorldTalentCellItem* other =
        cell == leftCellItem.Get() ? rightCellItem.Get() : leftCellItem.Get();
    other->ResetShow();
}

void NewWorldTalentItem::DelayShowState() {
    // Holds the row in its unreached look, then asks IsReached again when the delay ends, not when
    // it starts.
    imgBg2->SetActive(false);
    imgBg1->SetActive(true);
    Tweens::NewSequence(this).AppendInterval(kShowStateDelay).AppendCallback([this] {
        imgBg2->SetActive(IsReached());
        imgBg1->SetActive(!IsReached());
    });
}

void NewWorldTalentItem::ShowUpgradeEffect() {
    Bounce(*this, levelRootGo.Get(), 1.1f, 0.9f);
}

void NewWorldTalentItem::SetShowDefualtState() {
    leftCellItem->SetShowDefualtState();
    rightCellItem->SetShowDefualtState();
}

// Repaints the two cells from what Init last gave them; it doesn't work out anew whether they can
// be chosen.
void NewWorldTalentItem::DelayResetShow() {
    Tweens::NewSequence(this).AppendInterval(kNextRowDelay).AppendCallback([this] {
        leftCellItem->ResetShow();
        rightCellItem->ResetShow();
    });
}

void NewWorldTalentItem::ShowGuideLight() {
    guideLightGo->SetActive(true);
}

void NewWorldTalentItem::HideGuideLight() {
    guideLightGo->SetActive(false);
}

// The page

void NewWorldTalentPage::OnCreate() {
    // The order of the children gives the order of the talents: the first row collected gets
    // talents[0]. The vector keeps this order when the nodes are turned round below, so front() is
    // still the first row.
    for (Node* row : objItems->Children()) {
        if (auto* item = row->Get<NewWorldTalentItem>()) talentItems.push_back(item);
    }
    // The first row stands at the bottom, and the tree grows upwards.
    for (NewWorldTalentItem* item : talentItems) item->GetNode()->SetAsFirstSibling();
}

void NewWorldTalentPage::Refresh() {
    NewWorldUIPage::Refresh();
    // Refresh can run again while the page is open, and without this each handler would be
    // subscribed twice.
    events.Clear();
    NewWorldMgr& world = *Game::newWorldMgr;
    events.On(world, NewWorldMgr::Event::TalentPointChange, this,
              &NewWorldTalentPage::EventTalentPointChange);
    events.On(world, NewWorldMgr::Event::RefreshLeftTime, this,
              &NewWorldTalentPage::EventRefreshLeftTime);
    RefreshItems();
    EventRefreshLeftTime();
    // The guide starts before the page listens for its hiding, so a hide event raised during the
    // start doesn't put out the light just switched on.
    CheckShowGuide();
    events.On(GuideMgr::Instance(), GuideMgr::Event::HideGuideDialogShow, this,
              &NewWorldTalentPage::EventHideGuideDialogShow);
}

void NewWorldTalentPage::Hide() {
    events.Clear();
    NewWorldUIPage::Hide();
}

void NewWorldTalentPage::RefreshItems() {
    const NewWorldStageVo* vo = CurRecord();
    const size_t talents = vo ? vo->talents.size() : 0;
    for (size_t i = 0; i < talentItems.size(); ++i) {
        // A stage with fewer talents than the page has rows leaves the rest out.
        talentItems[i]->SetActive(i < talents);
        if (i < talents) talentItems[i]->Init(vo->talents[i]);
    }
    textTalentPoint->SetText(std::to_string(Game::newWorldMgr->GetTalentPoint()));
}

// The argument is one below the level sought. At talent level 3, passing 2 finds the row just
// upgraded and passing 3 finds the next one. The result is null when no row matches, as above the
// top of the tree.
NewWorldTalentItem* NewWorldTalentPage::GetNewWorldTalentItem(int level) const {
    for (NewWorldTalentItem* item : talentItems) {
        const auto& talent = item->GetNewWorldTalent();
        if (talent && talent->level == level + 1) return item;
    }
    return nullptr;
}

void NewWorldTalentPage::EventTalentPointChange() {
    const int level = TalentLevel();
    NewWorldTalentItem* upgraded = GetNewWorldTalentItem(level - 1);
    // At talent level 0 there is no upgraded row to fly to, so the rows are simply redrawn.
    if (!upgraded) return RefreshItems();
    upgraded->DelayShowState();
    // A copy flies, so the page's own icon stays where it is.
    Node* copy = Layout::Clone(*talentPointIcon, GetNode());
    const Vec2 from = talentPointIcon->ScreenPosition();
    const Vec2 to = upgraded->GetNode()->ScreenPosition();
    RewardFly::FlyTo(
        copy, from, to, 1,
        [this, copy = Handle<Node>(copy), level] {
            // The copy may be gone by the time the flight ends, so its handle is tested first.
            if (copy) copy->Destroy();
            RefreshItems();
            if (NewWorldTalentItem* row = GetNewWorldTalentItem(level - 1))
                row->ShowUpgradeEffect();
            // RefreshItems has just painted the next row as on offer. It is cooled again here and
            // lit after the delay, so the upgraded row's bounce is seen first.
            if (NewWorldTalentItem* next = GetNewWorldTalentItem(level)) {
                next->SetShowDefualtState();
                next->DelayResetShow();
            }
        },
        kFlyDuration);
}

void NewWorldTalentPage::EventRefreshLeftTime() {
    textLeftTime->SetText(Tools::FormatTime(Game::newWorldMgr->GetEndCountDown(), false));
}

void NewWorldTalentPage::CheckShowGuide() {
    // Without a point there is nothing to choose, so the guide waits for a later opening and isn't
    // counted as shown.
    if (Game::user->GetRecordAccum(kGuideCounter) != 0 || Game::newWorldMgr->GetTalentPoint() <= 0)
        return;
    const auto parts = GuideScript::LoadParts(kGuideScript);
    const auto part = parts.find(kGuidePart);
    // If the script lacks this part, the count isn't raised either, and the guide is tried again
    // next time.
    if (part == parts.end()) return;
    GuideMgr& guide = GuideMgr::Instance();
    guide.AddGuideStepByStepDatas(part->second.steps);
    guide.CheckExcuteGuide();
    Game::user->AddRecordAccum(kGuideCounter, 1);
    if (!talentItems.empty()) talentItems.front()->ShowGuideLight();
}

// Only the first row is ever lit, so it is the only one to put out.
void NewWorldTalentPage::EventHideGuideDialogShow() {
    if (!talentItems.empty()) talentItems.front()->HideGuideLight();
}

void NewWorldTalentPage::OnCloseClicked() {
    Close();
    HomeUIActionMgr::ShowNewWorldPageAction(false);
}
