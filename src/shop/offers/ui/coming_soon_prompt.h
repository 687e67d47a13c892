#pragma once

#include "engine/animation/tween.h"
#include "shop/offers/pack_time_stage_info.h"
#include "ui/ui_page.h"

/// Stands in the place of an offer that is not open: it names the stage to reach, or else counts
/// down to the opening.
class ComingSoonPrompt : public Component {
public:
    /// Hides itself when nothing stands in the offer's way.
    void Show(const ComingSoonInfo& info);
    void Hide();

private:
    void UpdataTime();

    Bound<Node> timeGo{this, "timeGo"};
    Bound<Node> timerGo{this, "textTime"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Node> stageGo{this, "stageGo"};
    Bound<Text> textStage{this, "textStage"};
    ComingSoonInfo comingSoonInfo;
    Tween countDownTween;
};
