#include "modes/arena/ui/pvp_page_item.h"

#include "config/arena_tables.h"
#include "engine/scene/scene.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/arena/ui/pvp_page.h"
#include "rewards/prop_type.h"
#include "rewards/reward_data.h"
#include "rewards/ui/reward_item.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/coming_soon.h"
#include "ui/ui.h"
#include "ui/widgets/progress_bar.h"

REGISTER_COMPONENT(PvpPageSubItem);
REGISTER_COMPONENT(PvpPageSubItem2);
REGISTER_COMPONENT(PvPPageItem);

namespace {

/// A rank's or sub-level's picture in the dimmed look.
constexpr int kDimmed = 10;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopStagger = 0.1f;
constexpr float kScoreChangeDelay = 0.2f;
constexpr float kScoreChangeSeconds = 1;
/// The starts under the bars: warm where the player stands and has come, cool elsewhere, so that
/// the eye finds its own place on the track.
constexpr Color kLitScore = Color::Hex(0xF6DFAE);
constexpr Color kOtherScore = Color::Hex(0xB8CEDE);
/// A rank's name is light on the highlighted card of the player's own rank, dark on the others.
constexpr Color kOtherName = Color::Hex(0x1F242A);

PvPMgr& Arena() {
    return *Game::pvpMgr;
}

/// Where a node's left edge stands from the left edge of another, in the other's units.
float LeftWithin(const Node& node, const Node& frame) {
    return frame.ScreenToLocal(node.ScreenRect().min).x - frame.LocalRect().min.x;
}

}  // namespace

float PvpTrackPart::GetItemWidth() const {
    return GetNode()->Size().x;
}

float PvpTrackPart::GetScorePositionOffset(int score, const Node& item) const {
    const Node& bar = *progress->GetNode();
    return LeftWithin(bar, item) + bar.Size().x * GetProgressPercent(score);
}

void PvpTrackPart::UpdateScoreProgress(int score, float time) {
    Image& fill = *progress->FillImage();
    const float target = GetProgressPercent(score);
    Tweens::Kill(&fill);
    const bool glides = (target > 0 && target < 1) || (target == 1 && score == part.shownMax);
    if (time > 0 && glides)
        Tweens::Fill(&fill, target, time);
    else
        progress->SetValue(target);
}

void PvpPageSubItem::Init(const PvpTrackItem::Part& shown, int level, int rankRarity) {
    part = shown;
    subLevel = level;
    rarity = rankRarity;
    bgImage->SetSprite(fmt::format("Arena/sub_card_{}", rarity));
    scoreText->SetText(std::to_string(part.minScore));
    scoreText2->SetText(std::to_string(part.minScore));
    reward->preFix = "x";
    reward->UpdateItem(
        RewardData(static_cast<PropType>(part.reward->rewardType), part.reward->rewardCount));
}

void PvpPageSubItem::UpdateForScore(int score, bool isCurrent) {
    const bool isReached = score >= part.minScore;
    const bool isLit = isReached && isCurrent;
    blackMaskGo->SetActive(isCurrent && !isReached);
    cupGo->SetActive(isReached);
    cupGo->SetGrey(isReached && !isCurrent);
    bgGo->SetGrey(isReached && !isCurrent);
    scoreText2->SetColor(isLit ? kLitScore : kOtherScore);
    subIcon->SetSprite(fmt::format("Arena/sub_{}", subLevel + (isLit ? 0 : kDimmed)));
    rankMark->SetSprite(fmt::format("Arena/rank_{}", rarity + (isLit ? 0 : kDimmed)));
    reward->GetNode()->SetGrey(!isLit);
    okGo->SetActive(Arena().CollectedRewardScore() >= part.minScore ||
                    Arena().Score() >= part.minScore);
}

void PvpPageSubItem::OnRewardClicked() {
    if (part.reward)
        RewardData(static_cast<PropType>(part.reward->rewardType), part.reward->rewardCount)
            .ShowRewardPropInfo();
}

bool PvpPageSubItem::IsOnScreen() const {
    const Rect card = cardGo->ScreenRect();
    return card.max.x > 0 && card.min.x < Scene::ScreenSize().x;
}

// The card pops up from the bar, which stays where it is. One out of sight waits flat for the
// track to bring it in; one in sight stands already.
void PvpPageSubItem::ResetAnimation() {
    Tweens::Kill(cardGo.Get());
    IsAnimated = false;
    cardGo->SetScale({1, IsOnScreen() ? 1.0f : 0.0f});
}

void PvpPageSubItem::PopIntoSight() {
    IsAnimated = true;
    Tweens::Scale(cardGo.Get(), 1, kPopSeconds);
}

void PvpPageSubItem::PopUp(float delay) {
    Tweens::Kill(cardGo.Get());
    IsAnimated = true;
    cardGo->SetScale({1, 0});
    Tweens::Scale(cardGo.Get(), 1, kPopSeconds).SetDelay(delay);
}

void PvpPageSubItem2::OnCreate() {
    nameOutline = nameText->Style().outlineColor;
}

void PvpPageSubItem2::Init(const PvpTrackItem& item) {
    part = item.header;
    cfg = item.rank;
    const PvPRankCfg& rank = *cfg;
    rankIcon->SetSprite(fmt::format("Arena/rank_{}", rank.rarity));
    nameText->SetText(PvPMgr::GetPvPRankLevelNameByScore(rank.score));
    scoreText->SetText(std::to_string(rank.score));
    scoreText2->SetText(std::to_string(rank.score));
    infoBtn->SetActive(HasPage("PvPSessionRewardDialog"));
    Layout::Fill<RewardItem>(*bagItems, PvPMgr::GetSessionRewardByScore(rank.score),
                             [](RewardItem& cell, const RewardData& prize) {
                                 cell.preFix = "x";
                                 cell.UpdateItem(prize);
                             });
}

void PvpPageSubItem2::UpdateForScore(int score, bool isCurrent) {
    const bool isReached = score >= part.minScore;
    blackMaskGo->SetActive(!isReached);
    cupGo->SetActive(isReached);
    cupGo->SetGrey(isReached && !isCurrent);
    curBgGo->SetActive(isCurrent);
    bgGo->SetGrey(isReached && !isCurrent);
    rankIcon->SetSprite(fmt::format("Arena/rank_{}", cfg->rarity + (isCurrent ? 0 : kDimmed)));
    nameText->SetColor(isCurrent ? kLitScore : kOtherName);
    nameText->SetOutlineColor(isCurrent ? nameOutline : Color::Clear());
    scoreText2->SetColor(isCurrent ? kLitScore : kOtherScore);
    bagItems->SetGrey(!isCurrent);
    infoBtn->SetGrey(!isCurrent || !isReached);
}

void PvpPageSubItem2::OnInfoClicked() {
    if (cfg && HasPage("PvPSessionRewardDialog")) UIPage::ShowPage("PvPSessionRewardDialog", cfg);
}

void PvPPageItem::OnCreate() {
    Arena().On(PvPMgr::Event::ScoreChanged, this, &PvPPageItem::OnScoreChanged);
}

void PvPPageItem::OnDestroy() {
    Arena().Off(PvPMgr::Event::ScoreChanged, this, &PvPPageItem::OnScoreChanged);
    if (curItem == this) curItem = nullptr;
}

void PvPPageItem::UpdateItem(const PvpTrackItem& entry, PvPPage* owner) {
    // A row that the list binds anew drops what its last binding still had running, such as a
    // score change waiting to be shown on a rank that this row no longer holds.
    Tweens::Kill(this);
    item = entry;
    page = owner;
    upGo->SetActive(item.rank != nullptr);
    bottomGo->SetActive(item.rank != nullptr);
    if (!item.rank) {
        curScoreTf->SetActive(false);
        maskGo->SetActive(false);
        return;
    }
    subItem2->Init(item);
    const std::vector<PvpPageSubItem*> cells = subItems->GetAllInChildren<PvpPageSubItem>();
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool isShown = i < item.subLevels.size();
        cells[i]->GetNode()->SetActive(isShown);
        if (isShown) cells[i]->Init(item.subLevels[i], static_cast<int>(i) + 1, item.rank->rarity);
    }
    lastScore = Arena().Score();
    UpdateScoreProgress(lastScore, 0);
    UpdateScore(lastScore, 0);
    isResetPending = false;
    if (IsCurrentInItem()) {
        curItem = this;
        ShowAnimation();
    } else {
        // Which of its sub-levels are in sight is known once the list has placed the row.
        isResetPending = true;
    }
}

bool PvPPageItem::IsCurrentInItem() const {
    return bottomGo->IsActiveSelf() && item.Holds(Arena().Score());
}

void PvPPageItem::UpdateScoreProgress(int score, float time) {
    const bool isCurrent = IsCurrentInItem();
    const int leadIn = std::max(1, item.minScore - item.startScore);
    startProgress->SetValue(
        std::clamp(static_cast<double>(score - item.startScore) / leadIn, 0.0, 1.0));
    subItem2->UpdateScoreProgress(score, time);
    subItem2->UpdateForScore(score, isCurrent);
    for (PvpPageSubItem* cell : subItems->GetAllInChildren<PvpPageSubItem>()) {
        if (!cell->GetNode()->IsActiveSelf()) continue;
        cell->UpdateScoreProgress(score, time);
        cell->UpdateForScore(score, isCurrent);
    }
}

float PvPPageItem::GetScorePositionOffset(int score) const {
    if (subItem2->IsScoreInItem(score)) return subItem2->GetScorePositionOffset(score, *GetNode());
    for (const PvpPageSubItem* cell : subItems->GetAllInChildren<PvpPageSubItem>()) {
        if (cell->GetNode()->IsActiveSelf() && cell->IsScoreInItem(score))
            return cell->GetScorePositionOffset(score, *GetNode());
    }
    return 0;
}

void PvPPageItem::UpdateScore(int score, float time) {
    const int from = markerScore;
    const bool wasShown = curScoreTf->IsActiveSelf() && item.Holds(from);
    ShowMarkerAt(score);
    const bool isShown = item.Holds(score);
    curScoreTf->SetActive(isShown);
    maskGo->SetActive(!isShown);
    if (!isShown) return;
    curItem = this;
    // Within the rank the marker rides along the bars as they fill, counting as it goes; into a
    // rank it comes at once.
    if (time > 0 && wasShown && from != score) {
        ShowMarkerAt(from);
        Tweens::Value(this, static_cast<float>(from), static_cast<float>(score), time,
                      [this](float value) { ShowMarkerAt(static_cast<int>(std::lround(value))); });
    }
}

void PvPPageItem::ShowMarkerAt(int score) {
    markerScore = score;
    scoreNum->SetText(std::to_string(score));
    if (item.Holds(score)) PlaceMarker();
}

void PvPPageItem::PlaceMarker() {
    float x = GetScorePositionOffset(markerScore);
    if (markerScore < item.minScore) {
        // On the lead-in, which runs from the rank below up to this rank's start.
        const Node& bar = *startProgress->GetNode();
        const float along = static_cast<float>(markerScore - item.startScore) /
                            std::max(1, item.minScore - item.startScore);
        x = LeftWithin(bar, *GetNode()) + bar.Size().x * along;
    }
    curScoreTf->SetAnchoredPosition({x, curScoreTf->AnchoredPosition().y});
}

void PvPPageItem::OnScoreChanged(int score) {
    if (!item.rank) return;
    Tweens::Delay(this, kScoreChangeDelay, [this, score] {
        if (!item.rank) return;
        lastScore = score;
        UpdateScoreProgress(score, kScoreChangeSeconds);
        UpdateScore(score, kScoreChangeSeconds);
    });
}

void PvPPageItem::ShowAnimation() {
    int i = 0;
    for (PvpPageSubItem* cell : subItems->GetAllInChildren<PvpPageSubItem>())
        cell->PopUp(kPopStagger * i++);
}

void PvPPageItem::Update() {
    if (!page) return;
    if (!curScoreTf->IsActiveInHierarchy()) {
        // The sub-levels of the other ranks pop up as the track brings them into sight.
        for (PvpPageSubItem* cell : subItems->GetAllInChildren<PvpPageSubItem>()) {
            if (isResetPending) {
                cell->ResetAnimation();
            } else if (!cell->IsAnimated && cell->IsOnScreen()) {
                cell->PopIntoSight();
            }
        }
        isResetPending = false;
        return;
    }
    // The rows settle after binding, so the marker finds its place on them again each frame.
    PlaceMarker();
    page->UpdateCurScorePos(curScoreTf->WorldPosition().x);
}
