/*
 * Sets a bar's fill from a share or a count, and lights the first stars of a row. The fill must be
 * the image on the node's first child.
 */
#include "ui/widgets/progress_bar.h"

#include "engine/draw/image.h"
#include "engine/text/text.h"

REGISTER_COMPONENT(ProgressBar);
REGISTER_COMPONENT(StarRow);

Image* ProgressBar::FillImage() const {
    return GetNode()->Child(0)->Get<Image>();
}

void ProgressBar::SetValue(double share) {
    // Negative shares and NaN fail the comparison and empty the bar; 1.5 fills it.
    FillImage()->SetFillAmount(share > 0 ? static_cast<float>(std::min(share, 1.0)) : 0);
}

void ProgressBar::SetProgress(int64_t done, int64_t total) {
    // A total of 0 counts as done, which also avoids dividing by it.
    SetValue(total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1);
    SetText(fmt::format("{}/{}", done, total));
}

void ProgressBar::SetText(std::string caption) {
    GetNode()->GetInChildren<Text>()->SetText(std::move(caption));
}

void StarRow::SetStars(int lit, int total) {
    Layout::Fill<Image>(*GetNode(), std::views::iota(0, std::max(total, 0)),
                        [lit](Image& star, int i) {
                            star.SetSprite(Theme::FindSprite(i < lit ? "star" : "star_empty"));
                        });
}
