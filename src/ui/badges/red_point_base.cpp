/*
 * Finds or creates a badge's dot and switches it as watched model events arrive. OnCreate lets the
 * badge subscribe through Bind and then runs UpdateShow once, so the dot is right before the first
 * event.
 */
#include "ui/badges/red_point_base.h"

#include "engine/text/text.h"

REGISTER_COMPONENT(RedPointBase);
REGISTER_COMPONENT(RedPointCounter);

void RedPointBase::Configure(LayoutAttributes& attributes) {
    std::string name;
    if (!attributes.Read("dot", name)) return;
    objRedPoint = GetNode()->Find(name);
    if (!objRedPoint) attributes.Report("dot", "no such node below this one");
}

void RedPointBase::OnCreate() {
    Bind();
    UpdateShow();
}

void RedPointBase::Watch(ModelBase& model, EventKey event) {
    subscriptions.On(model, event, this, &RedPointBase::UpdateShow);
}

void RedPointBase::SetShowRedPoint(bool isShow) {
    Dot().SetActive(isShow);
}

Node& RedPointBase::Dot() {
    // The dot is looked up on first use and then remembered.
    if (objRedPoint) return *objRedPoint;
    const std::vector<Node*>& children = GetNode()->Children();
    const auto own = std::ranges::find(children, "redPoint", &Node::Name);
    objRedPoint =
        own != children.end() ? *own : Layout::Instantiate(DefaultDotLayout(), GetNode(), false);
    return *objRedPoint;
}

void RedPointCounter::SetShowCounter(int counter) {
    if (Text* textCounter = Dot().GetInChildren<Text>())
        textCounter->SetText(std::to_string(counter));
    // A count of zero or less hides the dot, though its text is still written.
    SetShowRedPoint(counter > 0);
}
