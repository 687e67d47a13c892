/*
 * Shows a frame on one of two nodes, a still image or a skeleton, and switches the other off. An
 * animated frame goes round in DelayPlay: it idles for a random pause, plays its other clip, and
 * comes back to DelayPlay.
 */
#include "profile/avatar/ui/avatar_frame_item.h"

#include "base/random.h"
#include "engine/animation/skeleton.h"
#include "engine/draw/image.h"
#include "profile/avatar/avatar_mgr.h"
#include "shell/game.h"

REGISTER_COMPONENT(AvatarFrameItem);

namespace {

constexpr float kShortestPause = 1;
constexpr float kLongestPause = 3;

}  // namespace

void AvatarFrameItem::SetAvatarFrame(const std::string& id) {
    const AvatarFrameData* frame = Game::avatarMgr->GetAvatarFrameDataById(id);
    if (!frame) return;
    // A pause left over from the previous frame would otherwise start the play clip on the new
    // one.
    delayTween.Kill();
    const bool isAnimated = frame->GetDataCfg().isSkeleton;
    imgIconFrame->SetActive(!isAnimated);
    imgIconFrameSkeleton->SetActive(isAnimated);
    imgIconFrameSkeleton->SetData(isAnimated ? frame->GetIconSkeleton() : nullptr);
    if (isAnimated) {
        DelayPlay();
    } else {
        imgIconFrame->SetSprite(frame->GetIcon());
    }
}

void AvatarFrameItem::DelayPlay() {
    imgIconFrameSkeleton->Loop(Idle);
    // Stops the round with the idle clip still looping. Nothing restarts it until SetAvatarFrame
    // is called again.
    if (!isCanPlaySkeleton || !GetNode()->IsActiveSelf()) return;
    const float pause = Random::Cosmetic().Range(kShortestPause, kLongestPause);
    delayTween = Tweens::Delay(
        this, pause, [this] { imgIconFrameSkeleton->Play(Play, [this] { DelayPlay(); }); });
}

void AvatarFrameItem::SetIsDark(bool isDark) {
    const float light = isDark ? 0.5f : 1;
    // Dark halves red, green and blue, and leaves the alpha at 1.
    imgIconFrame->SetColor({light, light, light, 1});
    imgIconFrameSkeleton->SetColor(imgIconFrame->GetColor());
}
