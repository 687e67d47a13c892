#pragma once

#include <string>
#include <vector>

#include "ui/ui_page.h"

class Skeleton;
class Text;

/// The skeleton test scene: a figure plays its master clip over and over, each time from its rest
/// pose, and every event on the way starts the clip of that name on a track chosen by the name.
class TestSkeleton : public UIPage {
public:
    /// The figure's clip that runs the show.
    static constexpr const char* kMasterClip = "donghua";

    void OnCreate() override;
    void OnUserDefinedEvent(const std::string& name);

    /// Index 0 is the empty key; every later one is a key in order of first appearance, and its
    /// index is the track on which its clips play.
    const std::vector<std::string>& KeysIndex() const { return keysIndex; }

private:
    void PlayMaster();

    Bound<Skeleton> skeletonAnimation{this, "skeletonAnimation"};
    Bound<Text> textLast{this, "textLast"};
    std::vector<std::string> keysIndex;
};
