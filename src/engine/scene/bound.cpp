/*
 * Finds the nodes that a component's bindings name. Each binding links itself into its holder's
 * list when constructed, and `ResolveAll` walks that list.
 */
#include "engine/scene/bound.h"

#include "base/log.h"
#include "base/type_name.h"
#include "engine/scene/scene.h"

Binding::Binding(Component* holder, const char* name, Need need)
    : need(need), holder(holder), name(name), next(std::exchange(holder->firstBinding, this)) {}

void Binding::ResolveAll(Component& holder) {
    for (const Binding* binding = holder.firstBinding; binding; binding = binding->next) {
        if (!binding->Target() && binding->need == Required) binding->ReportMissing("node");
    }
}

Node* Binding::Target() const {
    Node* host = holder->GetNode();
    // A failed search is not remembered, so a node added later is still found. Descendants come
    // before the host itself.
    if (!target && host) {
        target = host->Find(name);
        if (!target && host->Name() == name) target = host;
    }
    return target.Get();
}

Node* Binding::StandIn(const std::type_info& type) const {
    ReportMissing(TypeName(type));
    Node* standIn = Scene::Backstage()->AddChild(name);
    // Being destroyed makes the node inactive, so a component put on it is neither created nor
    // run.
    standIn->Destroy();
    return standIn;
}

void Binding::ReportMissing(std::string_view what) const {
    if (std::exchange(reported, true)) return;
    const Node* host = holder->GetNode();
    Log::Error("{}: the layout {} has no {} named \"{}\"", TypeName(typeid(*holder)),
               host ? host->Path() : "(none)", what, name);
}
