#pragma once

#include "engine/layout/layout.h"
#include "shell/model_base.h"

/// A dot on a button that says something waits there. A badge names in `Bind` the events it
/// watches, and works out in `UpdateShow` whether to show. Its dot is the child "redPoint" or the
/// node that the layout names as `dot`; without either, the kit's is put on the top right corner.
class RedPointBase : public Component {
public:
    virtual void Bind() {}
    virtual void UnBind() { subscriptions.Clear(); }
    /// Runs inside the model's event, so it may only read state and switch the dot.
    virtual void UpdateShow() {}
    virtual void SetShowRedPoint(bool isShow);
    virtual void SetRedPointGo(Node* dot) { objRedPoint = dot; }
    virtual void CheckShow() {}

    void Configure(LayoutAttributes& attributes) override;
    void OnCreate() override;

protected:
    void Watch(ModelBase& model, EventKey event);
    Node& Dot();
    virtual const char* DefaultDotLayout() const { return "UI/Common/RedDot"; }

private:
    Handle<Node> objRedPoint;
    Subscriptions subscriptions;
};

/// A badge that shows how many things wait.
class RedPointCounter : public RedPointBase {
public:
    virtual void SetShowCounter(int counter);

protected:
    const char* DefaultDotLayout() const override { return "UI/Common/RedCounter"; }
};
