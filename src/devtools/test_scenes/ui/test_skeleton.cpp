/*
 * Plays the master clip on track 0 and answers each named event by starting the clip of that name
 * on another track. `keysIndex` remembers which key owns which track for as long as the page
 * lives, also across restarts of the master clip.
 */
#include "devtools/test_scenes/ui/test_skeleton.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/animation/skeleton.h"
#include "engine/text/text.h"

REGISTER_COMPONENT(TestSkeleton);

void TestSkeleton::OnCreate() {
    UIPage::OnCreate();
    // The empty key takes index 0, the master's track, so the first real key gets track 1.
    keysIndex = {""};
    skeletonAnimation->OnEvent([this](const std::string& name) { OnUserDefinedEvent(name); });
    PlayMaster();
}

/// Once round, then from the rest pose again: clips that the events started go with it.
void TestSkeleton::PlayMaster() {
    skeletonAnimation->SetAnimation(0, kMasterClip, false, [this] {
        skeletonAnimation->ClearTracks();
        PlayMaster();
    });
}

void TestSkeleton::OnUserDefinedEvent(const std::string& name) {
    if (name.empty()) return;
    int track = 1;
    bool loop = true;
    Log::Info("animName={}", name);
    const std::vector<std::string> parts = Split(name, '_');
    // With "arm_wave_1" as the first event, the key "arm" gets track 1 and the clip loops;
    // "eye_blink_0" then gets track 2 and plays once. A name without an underscore loops on track
    // 1.
    if (parts.size() >= 2) {
        loop = ParseInt(parts.back()) == 1;
        const auto key = std::ranges::find(keysIndex, parts.front());
        // For a new key this distance equals the list's size, the very index that `push_back` then
        // fills. It is taken first because the insertion may invalidate the iterator.
        track = int(key - keysIndex.begin());
        if (key == keysIndex.end()) keysIndex.push_back(parts.front());
    }
    const std::string line =
        fmt::format("播放动画=>{}   通道：{}循环：{}", name, track, loop ? "True" : "False");
    Log::Info("{}", line);
    textLast->SetText(fmt::format("{} on track {}{}", name, track, loop ? ", looping" : ""));
    skeletonAnimation->SetAnimation(track, name, loop);
}
