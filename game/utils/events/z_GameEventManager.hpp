#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Object.hpp"
#include "game/utils/events/z_GameEventId.hpp"
#include "game/utils/singletons/z_Singleton.hpp"

// The game-event bus: a raise calls the subscribers of its id, newest first, then those of All.
// A subscription whose receiver was destroyed is dropped the next time its list is delivered.
class z_GameEventManager : public z_Singleton<z_GameEventManager> {
public:
    using Callback = std::function<void(z_GameEventId)>;

    struct EventReceiver {
        engine::Ref<engine::Object> receiver;  // decides the subscription's lifetime
        Callback callback;
    };

    // Subscribes to All. Subscribing the same pair twice delivers twice.
    void Subscribe(engine::Object& receiver, Callback callback);
    void Subscribe(z_GameEventId eventId, engine::Object& receiver, Callback callback);
    // Removes every entry of `receiver` from the list of `eventId`.
    void Unsubscribe(z_GameEventId eventId, const engine::Object& receiver);

    // A failing callback ends the raise and reaches the caller.
    void Raise(z_GameEventId eventId);
    void RaiseEventInternal(z_GameEventId toSubscribersByEventId, z_GameEventId eventId);

    const std::map<z_GameEventId, std::vector<EventReceiver>>& subscribers() const { return subscribers_; }

private:
    std::map<z_GameEventId, std::vector<EventReceiver>> subscribers_;
};
