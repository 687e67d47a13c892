#pragma once

#include <optional>

#include "engine/widgets/button.h"

/// The game's button: it grows under the finger, clicks audibly, and turns grey when it cannot be
/// used. A finger that has wandered off does not click.
class ScaleButton : public Button {
public:
    void SetInteractableWithGray(bool interactable);
    /// The look alone: a grey button that is interactable can explain what is lacking.
    void SetGray(bool isGray);
    /// Grey while the player cannot pay its price, whatever the page says of the look; set by the
    /// `Price` on it.
    void SetShortOf(bool isShort);

    float scaleFactor = 1.1f;
    bool IsGrayWithChildren = false;

    void Configure(LayoutAttributes& attributes) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnPointerDown(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void OnPointerClick(const Touch& touch) override;

protected:
    void Click(const Touch& touch);
    /// Jumps to the rest scale, and grows from there.
    void Pulse(float seconds);
    virtual void Release();

private:
    void ScaleTo(Vec2 target, float seconds);
    void ApplyGray();

    Vec2 scale{1, 1};
    bool isPressed = false;
    bool isGrayWanted = false;
    bool isShortOf = false;
    std::optional<bool> shownGray;
};

/// A button that repeats `onPress` while it is held. Its click still comes when the finger lifts.
class PressButton : public ScaleButton {
public:
    /// Whether this hold has repeated yet.
    bool IsPress() const { return isPress; }

    Signal<> onPress;
    /// The time between repeats.
    float maxValue = 0.15f;

    void Configure(LayoutAttributes& attributes) override;
    void Update() override;
    void OnPointerDown(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void OnPointerExit(const Touch& touch) override;
    void OnPointerClick(const Touch& touch) override;

protected:
    void Release() override;

private:
    bool isDown = false;
    bool isPress = false;
    float delay = 0;
    float totalTime = 0;
};

/// Lets a text fade to grey, and lose its outline, with its button.
class TextGaryHelper : public Component {
public:
    void SetGrayState(bool isGray);

    Color grayColor{0.43f, 0.43f, 0.43f, 1};

private:
    struct Look {
        Color color;
        float outline = 0;
    };
    std::optional<Look> normal;
};
