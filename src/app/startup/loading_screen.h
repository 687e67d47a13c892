#pragma once

#include "engine/layout/layout.h"

class Image;
class ProgressBar;
class Text;

/// The title picture, with the progress of the start-up and a tip to read meanwhile.
class LoadingScreen : public Component {
public:
    static LoadingScreen* Create();

    void OnCreate() override { SetProgress(0); }
    void SetProgress(float share);
    void SetStatus(const char* textKey);
    /// One of the tips that suit a player on this stage.
    void ShowTip(int stage);

private:
    Bound<ProgressBar> progress{this, "progress"};
    Bound<Text> textTips{this, "textTips"};
    Bound<Node> tipPanel{this, "tipPanel"};
    Bound<Image> tipImg{this, "tipImg"};
    Bound<Text> tipTile{this, "tipTile"};
    Bound<Text> tipContent{this, "tipContent"};
};
