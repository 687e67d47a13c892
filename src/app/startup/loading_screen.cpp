/*
 * Builds the start-up screen from its layout and fills in its bar, status line and tip. Loading
 * creates it, shows one tip, then moves the bar and status between frames as its steps finish.
 * Texts are looked up when set, so the language has to be chosen before the first call.
 */
#include "app/startup/loading_screen.h"

#include "base/numbers.h"
#include "base/random.h"
#include "engine/scene/scene.h"
#include "shell/const_define.h"
#include "ui/ui.h"

REGISTER_COMPONENT(LoadingScreen);

namespace {

struct LoadingTip {
    int startStage;
    int endStage;
    const char* icon;
    std::string_view key;
};

constexpr LoadingTip kTips[] = {
    {1, 2, "hammer", "loading_tip_build"},
    {1, 6, "ship", "loading_tip_sail"},
    {2, 6, "cards", "loading_tip_manager"},
    {3, ConstDefine::MaxStage, "rum", "loading_tip_rum"},
    {4, ConstDefine::MaxStage, "ResFuncIcon/Midas", "loading_tip_midas"},
    {7, ConstDefine::MaxStage, "hourglass", "loading_tip_offline"},
    {7, ConstDefine::MaxStage, "ResFuncIcon/CardLinks", "loading_tip_links"},
};

// Stage 2 fits the first three tips and picks among them at random. A stage outside every range,
// such as 0, gets the first tip.
LoadingTip GetTip(int stage) {
    std::vector<LoadingTip> fitting;
    std::ranges::copy_if(kTips, std::back_inserter(fitting), [stage](const LoadingTip& tip) {
        return tip.startStage <= stage && stage <= tip.endStage;
    });
    return fitting.empty() ? kTips[0] : fitting[Random::Cosmetic().Range(0, int(fitting.size()))];
}

}  // namespace

LoadingScreen* LoadingScreen::Create() {
    auto* screen = Layout::Instantiate<LoadingScreen>("UI/Loading/LoadingScreen", Scene::Canvas());
    if (!screen) throw std::runtime_error("The game's assets are missing");
    return screen;
}

void LoadingScreen::SetProgress(float share) {
    // Page preloading adds 0.2 at a time from 0.7, so its third mark is about 1.1; this makes it a
    // full bar reading 100%.
    if (share > 0.99f) share = 1;
    progress->SetValue(share);
    progress->SetText(fmt::format("{}%", RoundToInt(share * 100)));
}

void LoadingScreen::SetStatus(const char* textKey) {
    textTips->SetText(Localization::Get(textKey));
}

void LoadingScreen::ShowTip(int stage) {
    const LoadingTip tip = GetTip(stage);
    tipImg->SetSprite(Theme::FindSprite(tip.icon));
    tipTile->SetText(Localization::Get(fmt::format("{}_title", tip.key)));
    tipContent->SetText(Localization::Get(tip.key));
    Tweens::Fade(tipPanel.Get(), 1, 0.2f);
}
