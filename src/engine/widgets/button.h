#pragma once

#include "engine/input/input.h"
#include "engine/layout/layout.h"
#include "engine/widgets/signal.h"

/// What buttons, toggles and drop-downs share: a node that catches touches and can be switched off.
class Control : public Component, public PointerHandler {
public:
    /// A finger needs this much, however small the control looks.
    static constexpr Vec2 kMinHitSize{96, 96};

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// The control's caption: the first text below it.
    void SetLabel(std::string text);

    void Configure(LayoutAttributes& attributes) override;
    void OnCreate() override;

protected:
    /// Lets `signal` call the handler that the attribute names, if it names one.
    template <class... Args>
    void Wire(Signal<Args...>& signal, LayoutAttributes& attributes, std::string_view name) {
        if (auto action = attributes.ReadHandler(name)) {
            signal.Set(&layoutListener, [this, action] { action(Event()); });
        }
    }
    virtual ControlEvent Event() const = 0;

private:
    Owner layoutListener;
    bool interactable = true;
};

/// Announces presses and clicks. It has no look of its own.
class Button : public Control {
public:
    /// A number that the layout or a list gives the button, and its handler gets back.
    int value = 0;

    Signal<> onClick;
    Signal<> onDown;
    Signal<> onUp;
    Signal<> onExit;
    /// Once in a press that has lasted half a second; such a press is no click.
    Signal<> onHold;

    void Configure(LayoutAttributes& attributes) override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const Touch& touch) override;
    void OnPointerUp(const Touch& touch) override;
    void OnPointerClick(const Touch& touch) override;
    void OnPointerExit(const Touch& touch) override;

protected:
    ControlEvent Event() const override { return {GetNode(), value}; }

private:
    std::optional<float> heldSeconds;
    bool wasHeld = false;
};
