/*
 * Runs a banner's drop, fill, shine and return as tween sequences. Drop resets the look and raises
 * showCount, which all banners share, and that count sets how far and how long the banner travels.
 * ShowEffect starts once it is down, and the closing callback hides it and lowers the count.
 */
#include "ui/widgets/finish_banner.h"

#include <algorithm>

#include "engine/animation/particles.h"
#include "rewards/ui/prop_item.h"
#include "ui/ui.h"
#include "ui/widgets/progress_bar.h"

namespace {

/// A banner drops this far below its place for each banner showing, and a little more.
constexpr float kBannerStep = -200;
constexpr float kBannerMargin = -60;
constexpr float kBannerRaisedY = 40;
constexpr float kBannerStepSeconds = 0.3f;
constexpr float kBannerStaySeconds = 1.5f;
constexpr float kBannerFillSeconds = 0.5f;
constexpr float kLightSeconds = 0.8f;
constexpr float kLightScale = 1.3f;
constexpr float kLightAlpha = 0.8f;

}  // namespace

void FinishBanner::Configure(LayoutAttributes& attributes) {
    attributes.Read("below", below);
}

void FinishBanner::Drop(const std::optional<RewardData>& prize) {
    const int stacked = ++showCount;
    Node* banner = GetNode();
    banner->SetAnchoredPosition({0, 0});
    SetActive(true);
    banner->SetAsLastSibling();
    objNormal->SetActive(true);
    objFinished->SetActive(false);
    star->GetNode()->SetActive(false);
    imgProgress->SetValue(0);
    propItem->GetNode()->SetActive(prize.has_value());
    if (prize) {
        propItem->InitPropItem(static_cast<int>(prize->propType), prize->param);
        propItem->SetPropNum(prize->propNum);
    }
    Tweens::Kill(this);
    content->SetAnchoredPosition({0, kBannerRaisedY});
    // With `below` at 0, the first banner goes to -200 - 60 = -260 in 0.3 seconds, and a second to
    // -460 in 0.6, so both move at a similar pace.
    Tweens::NewSequence(this)
        .Append(Tweens::MoveAnchoredY(content, stacked * kBannerStep + kBannerMargin - below,
                                      stacked * kBannerStepSeconds))
        .AppendCallback([this] { ShowEffect(); })
        .AppendInterval(kBannerStaySeconds)
        .Append(Tweens::MoveAnchoredY(content, kBannerRaisedY, stacked * kBannerStepSeconds))
        .AppendCallback([this] {
            SetActive(false);
            // The floor of 0 keeps the next banner's `stacked` at 1 or more, and so its travel
            // time above zero.
            showCount = std::max(0, showCount - 1);
        });
}

void FinishBanner::ShowEffect() {
    imgProgress->SetValue(0);
    Tweens::NewSequence(this)
        .Append(Tweens::Fill(imgProgress->FillImage(), 1, kBannerFillSeconds).SetEase(Ease::Linear))
        .AppendCallback([this] {
            objNormal->SetActive(false);
            objFinished->SetActive(true);
            Node* light = imgFinishedLight->GetNode();
            light->SetActive(true);
            // An earlier run leaves the light at scale 1.3 and alpha 0, so both are put back
            // before it grows and fades again.
            light->SetScale(1);
            imgFinishedLight->SetColor({1, 1, 1, kLightAlpha});
            Tweens::Scale(light, kLightScale, kLightSeconds);
            Tweens::Fade(imgFinishedLight.Get(), 0, kLightSeconds);
            star->GetNode()->SetActive(true);
            star->Play();
        });
}
