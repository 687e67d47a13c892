/*
 * Labels the draw buttons with card count and price, and fades the odds panel of a draw dialog in
 * and out. InitTips fills the panel and hides it; the two click handlers then show and hide it.
 */
#include "rewards/recruit/ui/draw_controls.h"

#include "rewards/recruit/ui/pool_look.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

REGISTER_COMPONENT(DrawButton);
REGISTER_COMPONENT(DrawOdds);

namespace {

constexpr int kMostOddsLines = 3;
constexpr float kOddsFadeSeconds = 0.15f;

}  // namespace

std::string DrawButton::Caption(int cards) {
    return Localization::Format("btn_openxX", cards);
}

void DrawButton::Offer(int cards, PropType paidIn, double price) {
    captionText->SetText(Caption(cards));
    priceIcon->SetSprite(PoolLook::PriceIcon(paidIn));
    priceText->Show(paidIn, price);
}

void DrawOdds::InitTips(RecruitType type) {
    std::vector<std::string> odds;
    for (int line = 1; line <= kMostOddsLines; ++line) {
        // Kind 3 looks for RecruitType3_TipDesc1 to RecruitType3_TipDesc3. A missing text is
        // skipped and leaves no blank line.
        const std::string key = fmt::format("RecruitType{}_TipDesc{}", int(type), line);
        if (Localization::Exists(key)) odds.push_back(Localization::Get(key));
    }
    Layout::Fill<Text>(*lines, odds,
                       [](Text& text, const std::string& line) { text.SetText(line); });
    objTips->SetActive(false);
}

void DrawOdds::OnInfoClicked() {
    // A fade-out still under way would switch the panel off again when it completes.
    Tweens::Kill(objTips);
    objTips->SetActive(true);
    objTips->SetAlpha(0);
    Tweens::Fade(objTips, 1, kOddsFadeSeconds);
}

void DrawOdds::OnInfoCloseClicked() {
    Tweens::Kill(objTips);
    Tweens::Fade(objTips, 0, kOddsFadeSeconds).OnComplete([this] { objTips->SetActive(false); });
}
