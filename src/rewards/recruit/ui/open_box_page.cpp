/*
 * Plays the opening of a chest. The box is thrown in, ShowItem opens it for one reward at a time,
 * OpenLid brings the card out and Flip turns it over, after which a click leads to the next. Past
 * the last reward, or on a skip, ShowAll lays everything out in a grid, and one more click leaves.
 * The animations belong to the page, so killing its tweens stops the whole chain, and isCanClick
 * blocks clicks while a step is still playing.
 */
#include "rewards/recruit/ui/open_box_page.h"

#include "cards/card.h"
#include "engine/animation/particles.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/ui/captain_summary.h"
#include "rewards/recruit/ui/open_box_card_item.h"
#include "rewards/recruit/ui/pool_look.h"
#include "rewards/recruit/ui/recruit_show_animation_page.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "ui/ui.h"

REGISTER_COMPONENT(OpenBoxPage);

namespace {

constexpr Vec2 kThrownFrom{520, 330};
constexpr float kThrowHeight = 300;
/// From the chest's foot.
constexpr Vec2 kChestMouth{0, 230};

constexpr Vec2 kOverviewCenter{-290, -30};
constexpr Vec2 kOverviewRoom{1250, 740};
constexpr Vec2 kOverviewPitch{250, 330};
constexpr float kOverviewScale = 0.5f;

/// The places of the cards in the overview: up to four in a row, a draw of ten in two, and as many
/// rows as it takes for a bunch of keys spent at once.
struct OverviewGrid {
    // Rows are added until the columns fit a limit that widens with them. Ten cards keep two rows
    // of five. Eleven would need six columns, so they get three rows, where four columns are
    // within the limit of seven.
    explicit OverviewGrid(int count) : count(count), rows(count > 4 ? 2 : 1) {
        while (Columns() > std::max(5, 5 * rows / 2)) ++rows;
    }

    int Columns() const { return (count + rows - 1) / rows; }

    Vec2 PlaceOf(int index) const {
        const int row = index / Columns();
        // The last row may be short and is centred by its own length. With eleven cards in rows of
        // four, index 8 opens a row of three, so it sits one pitch left of the middle and one
        // pitch below it.
        const int inRow = std::min(Columns(), count - row * Columns());
        return Vec2{index % Columns() - (inRow - 1) / 2.0f, (rows - 1) / 2.0f - row} *
               kOverviewPitch;
    }

    float ScaleToFit() const {
        // Ten cards fill the width exactly, 1250 / (5 * 250) = 1, and are not shrunk. Eleven in
        // three rows are limited by height, 740 / (3 * 330), to about 0.75. The 1 below keeps
        // small draws from being enlarged.
        const Vec2 fit = kOverviewRoom / (Vec2{float(Columns()), float(rows)} * kOverviewPitch);
        return std::min({1.0f, fit.x, fit.y});
    }

    int count;
    int rows;
};

}  // namespace

void OpenBoxPage::Reveal(RecruitType type, const RewardList& rewards) {
    auto* page = GetPage<OpenBoxPage>();
    if (page->isActived) page->Close();
    PushAllPage();
    // Set before the page is shown, because Refresh chooses the key and the chest picture by it.
    // PopAllPage, run on closing, is the counterpart of the push above.
    page->recruitType = type;
    page->OnPageClosed = PopAllPage;
    ShowPage<OpenBoxPage>(rewards);
}

void OpenBoxPage::Refresh() {
    rewards = Data<RewardList>();
    if (rewards.empty()) return Close();

    curItemIndex = 0;
    isShowAll = false;
    SetCanClick(false);
    showTitleGo->SetActive(false);
    summary->SetActive(false);
    skipBtnGo->SetActive(ItemCount() > 1 && !Game::IsEventStage());
    key = Game::IsEventStage() ? PropType::None : PoolLook::Key(recruitType);
    keyIconProp->SetSprite(key == PropType::None ? Theme::FindSprite("cards")
                                                 : PoolLook::PriceIcon(key));
    ShowCount(ItemCount());

    cardsGroup->SetLocalPosition({});
    cardsGroup->SetScale(1);
    // The old pointers belong to the previous filling. The new ones are collected in the order of
    // the rewards, so one index serves both lists; Leave relies on that.
    cardItems.clear();
    Layout::Fill<OpenBoxCardItem>(*cardsGroup, rewards,
                                  [this](OpenBoxCardItem& item, const RewardData& reward) {
                                      item.UpdateItem(reward);
                                      item.SetActive(false);
                                      cardItems.push_back(&item);
                                  });
    PlayBoxInAnim();
}

void OpenBoxPage::Hide() {
    // The running sequences hold callbacks that would go on opening cards on a hidden page.
    Tweens::Kill(this);
    UIPage::Hide();
    Game::recruitAccumMgr->GetRecruitAccum().EventScoreIncreaseEffect();
}

void OpenBoxPage::SetCanClick(bool canClick) {
    isCanClick = canClick;
    continueGo->SetActive(canClick);
}

// Beside a key, the count is of the keys: the draw has spent its own by now, so a player who
// sees it knows whether the chest can be opened again. A pool without keys counts the cards still
// in the chest.
void OpenBoxPage::ShowCount(int cardsLeft) {
    const double count =
        key == PropType::None ? cardsLeft : Game::bagMgr->GetSinglePropByType(key)->Count();
    keyCountText->SetText(fmt::format("{}", std::int64_t(count)));
}

void OpenBoxPage::SetLidOpen(bool isOpen) {
    boxImg->SetSprite(PoolLook::Chest(recruitType, isOpen));
    lightUpTf->SetActive(isOpen);
    if (!isOpen) return;
    lightUpTf->SetScale(0);
    Tweens::Scale(lightUpTf, 1, 0.1f);
}

void OpenBoxPage::PlayBoxInAnim() {
    SetLidOpen(false);
    boxShadowTf->SetScale(0);
    boxGroupTf->SetLocalPosition(kThrownFrom);
    boxGroupTf->SetScale(0.5f);
    Tweens::Kill(this);
    // The jump is inserted at 0.03 and lasts 0.3, so it lands at 0.33, about when the box is
    // squashed and the dust rises at 0.32.
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(boxGroupTf, 1, 0.3f))
        .Append(Tweens::Scale(boxGroupTf, {1.2f, 0.8f}, 0.02f))
        .AppendCallback([this] {
            AudioMgr::PlaySound("ui_boxDrop");
            Particles::Spawn(boxSpot, "dust")->GetNode()->SetScale(2);
        })
        .AppendInterval(0.1f)
        .Append(Tweens::Scale(boxGroupTf, {0.8f, 1.2f}, 0.15f))
        .Append(Tweens::Scale(boxGroupTf, {1.1f, 0.9f}, 0.15f))
        .Append(Tweens::Scale(boxGroupTf, {0.9f, 1.1f}, 0.15f))
        .AppendInterval(0.2f)
        .AppendCallback([this] { ShowItem(0); })
        .Insert(0.03f, Tweens::Jump(boxGroupTf, {}, kThrowHeight, 1, 0.3f))
        .Insert(0, Tweens::Scale(boxShadowTf, 1, 0.5f));
}

void OpenBoxPage::ShowItem(int index) {
    AudioMgr::PlaySound("ui_boxOpen");
    if (index > 0) cardItems[index - 1]->SetActive(false);
    SetLidOpen(false);
    // Counts the card about to come out as gone: the first of ten leaves 9.
    ShowCount(ItemCount() - 1 - index);
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(boxGroupTf, {1.2f, 0.8f}, 0.2f))
        .Join(Tweens::Scale(boxShadowTf, 1.2f, 0.2f))
        .Append(Tweens::Scale(boxGroupTf, {0.8f, 1.1f}, 0.1f))
        .Join(Tweens::Scale(boxShadowTf, 0.9f, 0.1f))
        .AppendCallback([this, index] { OpenLid(*cardItems[index]); })
        .Append(Tweens::Scale(boxGroupTf, 1, 0.2f))
        .Join(Tweens::Scale(boxShadowTf, 1, 0.2f));
}

void OpenBoxPage::OpenLid(OpenBoxCardItem& item) {
    SetLidOpen(true);
    Particles::Spawn(boxSpot, "burst", kChestMouth);
    // On an event stage the first opening leads straight to the overview, with no single cards.
    if (Game::IsEventStage()) return ShowAll();

    Node* cell = item.GetNode();
    item.SetActive(true);
    item.SetIsShowCardBack(true);
    cell->SetAlpha(1);
    cell->SetScale(0.5f);
    // The cell starts at the chest's mouth in world space, then moves to the origin of its group
    // while it grows.
    cell->SetWorldPosition(boxSpot->LocalToWorld().Apply(kChestMouth));
    Tweens::NewSequence(this)
        .Append(Tweens::Scale(cell, 1, 0.3f))
        .Join(Tweens::Move(cell, {}, 0.3f))
        .AppendCallback([this, &item] { Flip(item); });
}

void OpenBoxPage::Flip(OpenBoxCardItem& item) {
    AudioMgr::PlaySound("ui_cardFlip");
    // Runs when the cell has no width, so the change from back to face is not seen.
    const auto turnFaceUp = [&item] {
        item.SetIsShowCardBack(false);
        // TakeWelcome is true just for a cell that holds a card, so GetCard is not null here. It
        // also clears the flag, so a later skip does not welcome the same captain again.
        if (item.TakeWelcome()) RecruitShowAnimationPage::ShowNewCard(item.GetCard()->GetId());
    };
    const auto settle = [this, &item] {
        item.SetEffectShow(true);
        // Clicks are let through from here on, once the card has fully turned. Rewards that are
        // not cards stop after this and show no summary.
        SetCanClick(true);
        if (!item.GetCard()) return;
        if (item.GetCard()->GetQulity() >= Quality::S)
            Particles::Spawn(cardsGroup->Parent(), "confetti");
        summary->SetActive(true);
        summary->Show(*item.GetCard());
    };
    Tweens::NewSequence(this)
        .Append(Tweens::ScaleX(item.GetNode(), 0, 0.2f))
        .AppendCallback(turnFaceUp)
        .Append(Tweens::ScaleX(item.GetNode(), 1, 0.2f))
        .AppendCallback(settle);
}

// With three rewards, the first two clicks bring out the second and third, the next opens the
// overview and the last leaves. A single reward has no overview, so its first click leaves.
void OpenBoxPage::OnClicked() {
    if (!isCanClick) return;
    if (isShowAll || ItemCount() == 1) return Leave();
    summary->SetActive(false);
    if (++curItemIndex >= ItemCount()) return ShowAll();
    SetCanClick(false);
    ShowItem(curItemIndex);
}

void OpenBoxPage::OnSkipClicked() {
    // The chest may be stopped in mid-air or half squashed, so its place, size and lid are set
    // outright below.
    Tweens::Kill(this);
    SetCanClick(false);
    skipBtnGo->SetActive(false);
    summary->SetActive(false);
    boxGroupTf->SetLocalPosition({});
    boxGroupTf->SetScale(1);
    boxShadowTf->SetScale(1);
    SetLidOpen(true);

    std::vector<int> newIds;
    // Gathers the welcomes still due; captains already turned over have spent theirs. ShowAll is
    // handed on as the callback and is what allows clicks again.
    for (OpenBoxCardItem* item : cardItems) {
        if (item->TakeWelcome()) newIds.push_back(item->GetCard()->GetId());
    }
    RecruitShowAnimationPage::ShowNewCards(newIds, [this] { ShowAll(); });
}

void OpenBoxPage::ShowAll() {
    isShowAll = true;
    SetCanClick(true);
    skipBtnGo->SetActive(false);
    showTitleGo->SetActive(true);
    ShowCount(0);

    const OverviewGrid grid(ItemCount());
    cardsGroup->SetLocalPosition(kOverviewCenter);
    cardsGroup->SetScale(grid.ScaleToFit());
    // Cells can arrive here hidden, face down, or still glowing from Flip, so each one is put into
    // the same state before it fades in.
    for (int i = 0; i < ItemCount(); ++i) {
        OpenBoxCardItem* item = cardItems[i];
        Node* cell = item->GetNode();
        item->SetActive(true);
        item->SetIsShowCardBack(false);
        item->SetEffectShow(false);
        cell->SetLocalPosition(grid.PlaceOf(i));
        cell->SetScale(1);
        cell->SetAlpha(0);
        // Each cell starts 0.06 seconds after the one before it, so the tenth begins at 0.54. It
        // flashes, then fades in while shrinking to half size.
        Tweens::NewSequence(this)
            .AppendInterval(0.06f * i)
            .AppendCallback([item] { item->ShowWhileAnim(); })
            .Append(Tweens::Fade(cell, 1, 0.25f))
            .Join(Tweens::Scale(cell, kOverviewScale, 0.25f));
    }
}

// The rewards fly from their cells after the page has closed, so closing must leave both lists
// filled. The flight is for show, as the rewards were granted before the reveal.
void OpenBoxPage::Leave() {
    Close();
    for (int i = 0; i < ItemCount(); ++i)
        RewardFlyMgr::FlyReward(rewards[i], *cardItems[i]->GetNode());
}
