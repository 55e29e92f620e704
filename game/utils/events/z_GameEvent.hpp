#pragma once

#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

// A named data asset standing for one event; raising it runs every subscribed callback.
class z_GameEvent : public engine::Object {
public:
    using Callback = engine::Event<>::Handler;

    explicit z_GameEvent(std::string name = {}) : engine::Object(std::move(name)) {}

    // Logs "Invoke Game Event <name>", then runs the callbacks in subscription order; a failing
    // callback stops the later ones and reaches the caller.
    void Invoke();

    // A member callback is held once: subscribing it again moves it to the end.
    template <class T>
    void Subscribe(T* owner, void (T::*method)()) {
        callback.Unsubscribe(owner, method);
        callback.Subscribe(owner, method);
    }
    template <class T>
    void Unsubscribe(T* owner, void (T::*method)()) {
        callback.Unsubscribe(owner, method);
    }
    // A free callback equals no other; it is removed through the id it was given.
    engine::Event<>::Id Subscribe(Callback free) { return callback.Subscribe(std::move(free)); }
    void Unsubscribe(engine::Event<>::Id id) { callback.Unsubscribe(id); }
    void UnsubscribeAll() { callback.Clear(); }

    engine::Event<> callback;
};
