#include "modes/arena/ui/pvp_page_item.h"

#include "config/arena_tables.h"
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
REGISTER_COMPONENT(PvPPageItem);

namespace {

/// A rank's or sub-level's picture in the dimmed look.
constexpr int kDimmed = 10;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopStagger = 0.1f;
constexpr float kScoreChangeDelay = 0.2f;
constexpr float kScoreChangeSeconds = 1;

PvPMgr& Arena() {
    return *Game::pvpMgr;
}

}  // namespace

void PvpPageSubItem::Init(const PvpTrackItem::Part& shown, int level) {
    part = shown;
    subLevel = level;
    scoreText->SetText(std::to_string(part.minScore));
    reward->preFix = "x";
    reward->UpdateItem(
        RewardData(static_cast<PropType>(part.reward->rewardType), part.reward->rewardCount));
}

void PvpPageSubItem::UpdateForScore(int score, bool isCurrent) {
    const bool isReached = score >= part.minScore;
    const bool isLit = isReached && isCurrent;
    blackMaskGo->SetActive(isCurrent && !isReached);
    subIcon->SetSprite(fmt::format("Arena/sub_{}", subLevel + (isLit ? 0 : kDimmed)));
    scoreText->SetColor(Theme::GetColor(isLit ? "good" : "faded"));
    reward->GetNode()->SetGrey(!isLit);
    okGo->SetActive(Arena().CollectedRewardScore() >= part.minScore ||
                    Arena().Score() >= part.minScore);
}

void PvpPageSubItem::ResetAnimation() {
    Tweens::Kill(GetNode());
    IsAnimated = false;
    GetNode()->SetScale({1, 1});
}

void PvpPageSubItem::PopUp(float delay) {
    Tweens::Kill(GetNode());
    IsAnimated = true;
    GetNode()->SetScale({1, 0});
    Tweens::Scale(GetNode(), 1, kPopSeconds).SetDelay(delay);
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
    progress->GetNode()->SetActive(item.rank != nullptr);
    if (!item.rank) {
        curScoreTf->SetActive(false);
        maskGo->SetActive(false);
        return;
    }
    const PvPRankCfg& rank = *item.rank;
    rankIcon->SetSprite(fmt::format("Arena/rank_{}", rank.rarity));
    nameText->SetText(PvPMgr::GetPvPRankLevelNameByScore(rank.score));
    startText->SetText(Localization::Format("PvpPageItem_start", rank.score));
    infoBtn->SetActive(HasPage("PvPSessionRewardDialog"));

    RewardList seasonRewards = PvPMgr::GetSessionRewardByScore(rank.score);
    Layout::Fill<RewardItem>(*bagItems, seasonRewards,
                             [](RewardItem& cell, const RewardData& prize) {
                                 cell.preFix = "x";
                                 cell.UpdateItem(prize);
                             });
    const std::vector<PvpPageSubItem*> cells = subItems->GetAllInChildren<PvpPageSubItem>();
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool isShown = i < item.subLevels.size();
        cells[i]->GetNode()->SetActive(isShown);
        if (isShown) cells[i]->Init(item.subLevels[i], static_cast<int>(i) + 1);
    }
    lastScore = Arena().Score();
    UpdateScore(lastScore, 0);
    if (IsCurrentInItem()) {
        curItem = this;
        ShowAnimation();
    } else {
        for (PvpPageSubItem* cell : cells) cell->ResetAnimation();
    }
}

bool PvPPageItem::IsCurrentInItem() const {
    return item.Holds(Arena().Score());
}

float PvPPageItem::Fraction(int score) const {
    if (!item.rank) return 0;
    // The lead-in takes the first stretch, then the rank and each sub-level an equal share.
    const int parts = 1 + static_cast<int>(item.subLevels.size());
    const float leadIn = 1.0f / (parts + 1);
    if (score < item.minScore) {
        const int span = std::max(1, item.minScore - item.startScore);
        return leadIn * std::clamp(static_cast<float>(score - item.startScore) / span, 0.0f, 1.0f);
    }
    const float share = (1 - leadIn) / parts;
    if (item.header.Holds(score)) return leadIn + share * item.header.Progress(score);
    for (size_t i = 0; i < item.subLevels.size(); ++i) {
        if (item.subLevels[i].Holds(score))
            return leadIn + share * (i + 1 + item.subLevels[i].Progress(score));
    }
    return score < item.minScore ? 0 : 1;
}

void PvPPageItem::UpdateScore(int score, float time) {
    const bool isCurrent = item.Holds(score);
    const float fraction = Fraction(score);
    if (time > 0 && fraction > 0 && fraction < 1) {
        Tweens::Kill(this);
        Tweens::Value(this, shownFraction, fraction, time,
                      [this](float value) { progress->SetValue(shownFraction = value); });
    } else {
        progress->SetValue(shownFraction = fraction);
    }
    curScoreTf->SetActive(isCurrent);
    maskGo->SetActive(!isCurrent);
    scoreNum->SetText(std::to_string(score));
    if (isCurrent) {
        const float width = progress->GetNode()->Size().x;
        curScoreTf->SetAnchoredPosition({width * fraction, curScoreTf->AnchoredPosition().y});
        curItem = this;
    }
    for (PvpPageSubItem* cell : subItems->GetAllInChildren<PvpPageSubItem>())
        cell->UpdateForScore(score, isCurrent);
    rankIcon->SetSprite(
        fmt::format("Arena/rank_{}", item.rank->rarity + (isCurrent ? 0 : kDimmed)));
}

void PvPPageItem::OnScoreChanged(int score) {
    if (!item.rank) return;
    Tweens::Delay(this, kScoreChangeDelay, [this, score] {
        if (!item.rank) return;
        lastScore = score;
        UpdateScore(score, kScoreChangeSeconds);
    });
}

void PvPPageItem::ShowAnimation() {
    int i = 0;
    for (PvpPageSubItem* cell : subItems->GetAllInChildren<PvpPageSubItem>())
        cell->PopUp(kPopStagger * i++);
}

void PvPPageItem::Update() {
    if (page && curScoreTf->IsActiveInHierarchy())
        page->UpdateCurScorePos(curScoreTf->WorldPosition().x);
}

void PvPPageItem::OnInfoClicked() {
    if (item.rank && HasPage("PvPSessionRewardDialog"))
        UIPage::ShowPage("PvPSessionRewardDialog", item.rank);
}
