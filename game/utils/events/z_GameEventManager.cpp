/*
 * Keeps one list of subscriptions per event id and delivers a raise synchronously, inside the
 * caller's own call. Subscribing appends to a list, and delivery walks it from the back. Delivery
 * also prunes entries whose receiver is gone, so a list that is not raised keeps them.
 */
#include "game/utils/events/z_GameEventManager.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "game/utils/extensions/TextForm.hpp"

void z_GameEventManager::Subscribe(engine::Object& receiver, Callback callback) {
    Subscribe(z_GameEventId::All, receiver, std::move(callback));
}

void z_GameEventManager::Subscribe(z_GameEventId eventId, engine::Object& receiver, Callback callback) {
    subscribers_[eventId].push_back(EventReceiver{&receiver, std::move(callback)});
}

void z_GameEventManager::Unsubscribe(z_GameEventId eventId, const engine::Object& receiver) {
    const auto list = subscribers_.find(eventId);
    if (list == subscribers_.end()) return;
    std::erase_if(list->second,
                  [&receiver](const EventReceiver& entry) { return entry.receiver == &receiver; });
}

void z_GameEventManager::Raise(z_GameEventId eventId) {
    engine::LogInfo("Raise event " + ToString(eventId));
    RaiseEventInternal(eventId, eventId);
    // The All list is looked up after the first delivery ends, so an All subscription made by one
    // of those callbacks still receives this event.
    RaiseEventInternal(z_GameEventId::All, eventId);
}

void z_GameEventManager::RaiseEventInternal(z_GameEventId toSubscribersByEventId, z_GameEventId eventId) {
    const auto found = subscribers_.find(toSubscribersByEventId);
    // A callback that subscribes under a new id leaves `list` valid, because inserting into a
    // std::map does not move existing values.
    if (found == subscribers_.end()) return;
    // Callbacks may change the list: entries are read by index and copied before each call, and
    // an index left past the end by a removal is skipped.
    std::vector<EventReceiver>& list = found->second;
    for (size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;
        if (!list[i].receiver) {
            // Erasing shifts only entries already visited: with A, a dead one and C, index 2 calls
            // C, index 1 erases, index 0 calls A.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const EventReceiver entry = list[i];
        engine::LogInfo("Raise event " + ToString(eventId) + " to " + text_form::OfObject(*entry.receiver));
        if (entry.callback) entry.callback(eventId);
    }
}
