#pragma once

#include "engine/animation/tween.h"
#include "engine/layout/layout.h"

class Image;
class Skeleton;

/// Draws one avatar frame. An animated one idles, and shows off every few seconds.
class AvatarFrameItem : public Component {
public:
    static constexpr const char* Idle = "idle";
    static constexpr const char* Play = "play";

    void SetAvatarFrame(const std::string& id);

    /// Whether the frame may show off. It counts from the next `SetAvatarFrame` or the next pause.
    bool IsCanPlaySkeleton() const { return isCanPlaySkeleton; }
    void SetIsCanPlaySkeleton(bool canPlay) { isCanPlaySkeleton = canPlay; }
    void SetIsDark(bool isDark);

private:
    void DelayPlay();

    Bound<Image> imgIconFrame{this, "imgIconFrame"};
    Bound<Skeleton> imgIconFrameSkeleton{this, "imgIconFrameSkeleton"};
    Tween delayTween;
    bool isCanPlaySkeleton = true;
};
