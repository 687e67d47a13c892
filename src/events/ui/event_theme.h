#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/layout.h"

class Image;
class Skeleton;
struct Sprite;

/// Dresses a screen that event islands share in the current event's own look: its coins and rum,
/// its buttons, its milestone strip and its task rows, found below it by their names. It looks
/// again each time it is shown, so a screen shown before an event is entered keeps the old look
/// until it is shown again.
class EventShowSwicher : public Component {
public:
    void OnEnable() override;
    /// The coin pictures take the event's coin, or `defaultCoinSp` when one is set.
    void InitCoinImgs();
    /// A special building shows its own coin on its views.
    void SetDefaultCoinSp(const Sprite* sprite);

private:
    /// Every image below this node of that name.
    std::vector<Image*> ImagesNamed(std::string_view name) const;
    void ShowOwnSprite(std::string_view name, std::string_view sprite) const;

    const Sprite* defaultCoinSp = nullptr;
};

/// Life in an event's scene: its figure plays one clip, rests a whole two to four seconds, and
/// plays it again, for as long as it is shown. The rests are only for show, so they are drawn from
/// the cosmetic stream and change no other draw of the game.
///
/// With `keepClear`, a figure of the sky (fireworks) goes up where the panels over the map leave
/// it room: it moves away from its place as little as it must for the whole clip to stay clear of
/// them, and follows them while it plays, as the camera or the panels move.
class EventSkeletonRandomPlay : public Component {
public:
    static constexpr int kShortestRest = 2;
    static constexpr int kLongestRest = 4;

    void Configure(LayoutAttributes& attributes) override;
    void OnEnable() override { PlayAnimatin(); }
    void LateUpdate() override;
    void OnDisable() override;
    void PlayAnimatin();

private:
    /// How far, in world units, the figure must move from its place to be clear of the panels.
    Vec2 ClearStep() const;

    std::string animationName = "animation";
    Skeleton* skeleton = nullptr;
    bool keepClear = false;
    bool isPlaying = false;
    /// Where the figure stands on the map, and how far it has stepped aside from there.
    Vec2 place;
    Vec2 step;
    std::optional<Rect> clipBounds;
};
