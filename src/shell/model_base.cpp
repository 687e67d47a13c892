/*
 * Delivers named events to subscribed handlers, at once and in order. Each event name has its own
 * list, which Emit walks while handlers may change it or destroy the emitter. Subscriptions
 * records what it passed to On, so that Clear can undo it through Off.
 */
#include "shell/model_base.h"

#include "base/log.h"

EventHandler::EventHandler(Owner* owner, std::function<void()> closure)
    : EventHandler(owner, [closure = std::move(closure)](const IEventParam*) { closure(); }) {}

// Copies share one closure object, and its address is what makes them equal; Emit and
// Subscriptions both compare copies.
EventHandler::EventHandler(Owner* owner, std::function<void(const IEventParam*)> closure)
    : owner(owner),
      closure(std::make_shared<decltype(closure)>(std::move(closure))),
      call([](const EventHandler& self, ModelBase&, const IEventParam* param) {
          (*self.closure)(param);
      }) {}

bool EventHandler::operator==(const EventHandler& other) const {
    return owner == other.owner && target == other.target && methodBytes == other.methodBytes &&
           closure == other.closure;
}

void EventHandler::ThrowWrongPayload(const std::type_info& wanted) {
    throw std::logic_error(fmt::format("An event handler expected a payload of {}", wanted.name()));
}

void ModelBase::On(EventKey eventType, EventHandler handler) {
    observers[std::string(eventType)].push_back(std::move(handler));
}

void ModelBase::Off(EventKey eventType, const EventHandler& handler) {
    const auto list = observers.find(eventType);
    if (list == observers.end()) return;
    const auto found = std::ranges::find(list->second, handler);
    if (found != list->second.end()) list->second.erase(found);
}

void ModelBase::OffAll(EventKey eventType) {
    // The list is emptied but its map entry stays, because a running Emit holds a reference to it.
    if (const auto list = observers.find(eventType); list != observers.end()) list->second.clear();
}

void ModelBase::OffOwner(const Owner* owner) {
    for (auto& [eventType, handlers] : observers) {
        std::erase_if(handlers, [&](const EventHandler& one) { return one.GetOwner() == owner; });
    }
}

void ModelBase::Emit(EventKey eventType, const IEventParam* param) {
    const auto list = observers.find(eventType);
    if (list == observers.end()) return;

    const Handle<ModelBase> alive = this;
    std::vector<EventHandler>& handlers = list->second;
    // The size is read anew each turn, so a handler added to this event meanwhile still runs in
    // this pass. With A and B listed, if A removes itself, B moves to index 0 and runs next.
    for (size_t index = 0; index < handlers.size();) {
        // A copy, because the call may erase this element or make the vector reallocate.
        const EventHandler handler = handlers[index];
        // Handlers whose owner is gone are dropped here, at the next Emit.
        if (!handler.GetOwner()) {
            handlers.erase(handlers.begin() + index);
            continue;
        }
        // One handler's exception is logged and the rest still run.
        try {
            handler(*this, param);
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
        }
        // The handler may have destroyed this emitter, and the list with it.
        if (!alive) return;
        // Another handler in this place has moved up and has yet to run.
        if (index < handlers.size() && handlers[index] == handler) ++index;
    }
}

void Subscriptions::Add(ModelBase& emitter, EventKey eventType, EventHandler handler) {
    emitter.On(eventType, handler);
    entries.push_back({&emitter, std::string(eventType), std::move(handler)});
}

void Subscriptions::Clear() {
    // The list is emptied first, and emitters already gone are skipped.
    for (const Entry& entry : std::exchange(entries, {})) {
        if (entry.emitter) entry.emitter->Off(entry.eventType, entry.handler);
    }
}
