/*
 * Plays clips on numbered tracks and draws the resulting figure. Advance moves each track's time
 * on, firing events and completion callbacks. Nothing posed is stored between frames: Draw and
 * JointPosition ask CurrentPose to lay the tracks over the rest pose in track order, then Place to
 * turn that pose into transforms and alphas inherited from parent to child. Callbacks may replace
 * clips or add tracks while a track is advancing, so each started clip gets its own `take` number,
 * by which the running code notices the change.
 */
#include "engine/animation/skeleton.h"

#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace {

/// Sixty sixtieths of a second must finish a one-second clip, whatever the rounding.
constexpr float kClipSlack = 1e-4f;

/// Moves, turns and scales around the part's joint.
Transform MotionAround(Vec2 joint, const PartPose& pose) {
    // The right-hand transform works first: it brings the joint to the origin, so turning and
    // scaling leave the joint itself alone. With joint (10, 5) and move (3, 0) the joint lands on
    // (13, 5) at any rotation.
    const Vec2 move{pose[Channel::X], pose[Channel::Y]};
    const Vec2 scale{pose[Channel::ScaleX], pose[Channel::ScaleY]};
    return Transform::From(joint + move, pose[Channel::Rotation], scale) * Transform::From(-joint);
}

}  // namespace

void Skeleton::SetData(const SkeletonData* value) {
    data = value;
    ClearTracks();
}

void Skeleton::SetData(std::string_view path) {
    // A failed lookup passes null on, so the figure goes blank instead of keeping its former data.
    SetData(SkeletonData::Find(path));
    if (!data) Log::Error("There is no skeleton '{}'", path);
}

float Skeleton::ClipDuration(std::string_view clip) const {
    return HasClip(clip) ? data->FindClip(clip)->duration : 0;
}

bool Skeleton::Play(std::string_view clip, Callback onComplete) {
    return SetAnimation(0, clip, false, std::move(onComplete));
}

bool Skeleton::Loop(std::string_view clip, Callback onEachCycle) {
    return SetAnimation(0, clip, true, std::move(onEachCycle));
}

bool Skeleton::PlayThenLoop(std::string_view once, std::string_view looped) {
    // The name is copied into the callback because the caller's view may be gone when the first
    // clip ends. The result speaks for the first clip alone; a missing looped clip is logged only
    // when its turn comes.
    return Play(once, [this, next = std::string(looped)] { Loop(next); });
}

bool Skeleton::SetAnimation(int track, std::string_view clip, bool loop, Callback onComplete) {
    if (!HasClip(clip) || track < 0) {
        Log::Error("The skeleton '{}' has no clip '{}'", data ? data->path : "", clip);
        return false;
    }
    // The pose must be caught before the track is overwritten. If a fade is still running,
    // CurrentPose includes it, so the new fade starts from what is on show and nothing jumps.
    if (data->mixSeconds > 0 && FindTrack(track)) {
        fadingPose = CurrentPose();
        fadeLeft = data->mixSeconds;
    }
    if (size_t(track) >= tracks.size()) tracks.resize(track + 1);
    // The whole track is replaced, which resets time, speed and the next event. `takes` is raised
    // first, so a playing track never has take 0, the value of a cleared one.
    tracks[track] = {.clip = data->FindClip(clip),
                     .onComplete = std::move(onComplete),
                     .take = ++takes,
                     .loop = loop};
    return true;
}

void Skeleton::ClearTrack(int track) {
    if (Track* playing = FindTrack(track)) *playing = {};
}

void Skeleton::ClearTracks() {
    // Emptied in place, since a callback of one of them may be the caller.
    for (Track& track : tracks) track = {};
    fadeLeft = 0;
}

std::string_view Skeleton::CurrentClip(int track) const {
    if (size_t(track) >= tracks.size() || !tracks[track].clip) return {};
    return tracks[track].clip->name;
}

void Skeleton::SetTrackTime(float seconds, int track) {
    Track* playing = FindTrack(track);
    if (!playing) return;
    const SkeletonClip& clip = *playing->clip;
    // On a looping track the time wraps: 2.5 seconds into a clip of 1 second becomes 0.5.
    playing->time = playing->loop ? std::fmod(seconds, clip.duration) : seconds;
    // Events before the new time count as past; one exactly at that time is still to fire. The
    // count serves as an index because events are sorted by time.
    playing->nextEvent = std::ranges::count_if(
        clip.events, [&](const SkeletonClip::Event& event) { return event.time < playing->time; });
}

void Skeleton::SetTrackSpeed(float speed, int track) {
    if (Track* playing = FindTrack(track)) playing->speed = speed;
}

Skeleton::Track* Skeleton::FindTrack(int index) {
    // A negative index becomes a huge size_t in CurrentClip and so counts as a track without a
    // clip.
    return CurrentClip(index).empty() ? nullptr : &tracks[index];
}

void Skeleton::Update() {
    Advance(Time::Delta());
}

void Skeleton::Advance(float seconds) {
    seconds *= timeScale;
    // The fade runs on scaled time as well, so a time scale of 0 also holds a half-finished fade.
    fadeLeft = std::max(0.0f, fadeLeft - seconds);
    // The size is read anew each round, and tracks are passed by index, because a callback may
    // enlarge the vector and move its elements.
    for (size_t index = 0; index < tracks.size(); ++index) AdvanceTrack(index, seconds);
}

void Skeleton::AdvanceTrack(size_t index, float seconds) {
    if (!tracks[index].clip || tracks[index].finished) return;
    const int take = tracks[index].take;
    tracks[index].time += seconds * tracks[index].speed;
    // One step can span several cycles. A looping 1-second clip whose time reaches 2.5 fires its
    // events, wraps to 1.5, fires them again, wraps to 0.5 and then fires only those due by 0.5.
    // Events are fired before the end is handled, so one at the very end of the clip is not lost.
    while (FireDueEvents(index)) {
        Track& track = tracks[index];
        if (track.time + kClipSlack < track.clip->duration) return;
        track.finished = !track.loop;
        track.time = track.loop ? track.time - track.clip->duration : track.clip->duration;
        track.nextEvent = 0;
        // Calls a copy, since the callback may start another clip and so destroy the stored
        // function while it runs. `track` may dangle afterwards, which is why the next line goes
        // through the index again.
        if (const Callback onComplete = track.onComplete) onComplete();
        if (tracks[index].take != take || tracks[index].finished) return;
    }
}

/// Answers whether the track still plays the same clip afterwards.
bool Skeleton::FireDueEvents(size_t index) {
    const int take = tracks[index].take;
    const auto& events = tracks[index].clip->events;
    while (tracks[index].nextEvent < events.size()) {
        const SkeletonClip::Event& event = events[tracks[index].nextEvent];
        if (event.time > tracks[index].time + kClipSlack) break;
        // Counted as fired before the handler runs, so a handler that jumps with SetTrackTime has
        // the last word on which event comes next.
        ++tracks[index].nextEvent;
        if (const auto handler = onEvent) handler(event.name);
        if (tracks[index].take != take) return false;
    }
    return true;
}

// Needs data to be set. Motions overwrite channels, so where two tracks set the same one, the
// higher track wins.
std::vector<PartPose> Skeleton::CurrentPose() const {
    std::vector<PartPose> pose;
    pose.reserve(data->parts.size());
    for (const SkeletonPart& part : data->parts) pose.push_back(part.rest);
    for (const Track& track : tracks) {
        // Wrapping within the slack can leave a loop's time just below 0, for example 0.99995 - 1;
        // such a time is posed as 0.
        if (track.clip) track.clip->Apply(std::max(track.time, 0.0f), pose);
    }
    for (size_t part = 0; fadeLeft > 0 && part < pose.size(); ++part) {
        auto& values = pose[part].values;
        for (size_t i = 0; i < values.size(); ++i) {
            // The old pose's share shrinks with the time left: with a mix of 0.2 seconds and 0.05
            // left it is a quarter. Pictures are not blended; the new one shows at once.
            values[i] = Lerp(values[i], fadingPose[part].values[i], fadeLeft / data->mixSeconds);
        }
    }
    return pose;
}

std::vector<Skeleton::PlacedPart> Skeleton::Place(const std::vector<PartPose>& pose) const {
    const PlacedPart figure{Transform::From({}, 0, Vec2{scaleX, 1} * data->scale * unitsPerPixel)};
    std::vector<PlacedPart> placed(pose.size());
    // Parents come first in this order, so placed[part.parent] is already filled in. Alpha
    // multiplies down the chain: 0.5 on the parent and 0.5 on the child show the child at 0.25.
    for (const int index : data->parentsFirst) {
        const SkeletonPart& part = data->parts[index];
        const PlacedPart& parent = part.parent < 0 ? figure : placed[part.parent];
        placed[index] = {parent.transform * MotionAround(part.joint, pose[index]),
                         parent.alpha * Clamp01(pose[index][Channel::Alpha])};
    }
    return placed;
}

Vec2 Skeleton::JointPosition(std::string_view part) const {
    const int index = data ? data->PartIndex(part) : -1;
    if (index < 0) return {};
    return Place(CurrentPose())[index].transform.Apply(data->parts[index].joint);
}

// Poses the clip by itself, without the playing tracks or a fade. The 49 looks include both ends;
// in a 2.4-second clip they lie 0.05 seconds apart. Place applies the current x scale, so a
// flipped figure gets a flipped box.
Rect Skeleton::ClipBounds(std::string_view clipName) const {
    const SkeletonClip* clip = data ? data->FindClip(clipName) : nullptr;
    if (!clip) return {};
    // Often enough that no picture passes between two looks at it unseen.
    constexpr int kLooks = 48;
    std::optional<Rect> bounds;
    for (int look = 0; look <= kLooks; ++look) {
        std::vector<PartPose> pose;
        pose.reserve(data->parts.size());
        for (const SkeletonPart& part : data->parts) pose.push_back(part.rest);
        clip->Apply(clip->duration * float(look) / kLooks, pose);
        const std::vector<PlacedPart> placed = Place(pose);
        for (size_t index = 0; index < pose.size(); ++index) {
            if (!pose[index].sprite || placed[index].alpha <= 0) continue;
            const Transform picture = placed[index].transform * data->parts[index].picture;
            const Rect shown = picture.Apply(pose[index].sprite->Bounds());
            bounds = bounds ? bounds->Union(shown) : shown;
        }
    }
    return bounds.value_or(Rect{});
}

void Skeleton::Draw(Painter& painter) {
    if (!data) return;
    const std::vector<PartPose> pose = CurrentPose();
    const std::vector<PlacedPart> placed = Place(pose);
    // Kept because the loop overwrites the brush: a normal part drawn after a glowing one would
    // otherwise glow too.
    const Blend ownBlend = painter.brush.blend;
    for (size_t index = 0; index < pose.size(); ++index) {
        if (!pose[index].sprite || placed[index].alpha <= 0) continue;
        const SkeletonPart& part = data->parts[index];
        painter.brush.blend = part.blend == Blend::Normal ? ownBlend : part.blend;
        painter.DrawSprite(*pose[index].sprite, placed[index].transform * part.picture,
                           part.tint.WithAlpha(part.tint.a * placed[index].alpha));
    }
}

void Skeleton::CopyLookTo(Node& twin) const {
    Skeleton* copy = twin.Add<Skeleton>();
    copy->SetBrush(GetBrush());
    copy->data = data;
    copy->unitsPerPixel = unitsPerPixel;
    copy->timeScale = timeScale;
    copy->scaleX = scaleX;
    copy->tracks = tracks;
    // Copied with the tracks, so that clips started later on the twin get numbers that its copied
    // tracks do not already hold.
    copy->takes = takes;
    // Callbacks stay behind because they may be bound to the original: the one from PlayThenLoop
    // would restart the original, not the twin.
    for (Track& track : copy->tracks) track.onComplete = {};
}

WorldSkeleton::WorldSkeleton() {
    unitsPerPixel = 1 / Scene::kPixelsPerUnit;
}
