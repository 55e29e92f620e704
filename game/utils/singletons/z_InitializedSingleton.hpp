#pragma once

#include "engine/tasks/Task.hpp"
#include "game/utils/singletons/Singleton.hpp"

// A Singleton with an awaitable start. Nothing starts Init by itself: its owner calls it.
template <class T>
class z_InitializedSingleton : public Torvane::Utils::Singleton<T> {
public:
    // Awaits InitInternal, then marks the object initialised; a failure passes to the awaiter
    // and leaves it uninitialised.
    virtual engine::Task<> Init() {
        co_await InitInternal();
        initialized_ = true;
    }
    bool initialized() const { return initialized_; }

protected:
    // The asynchronous start-up of a subclass; the default completes at once.
    virtual engine::Task<> InitInternal() { co_return; }
    void SetInitialized(bool initialized) { initialized_ = initialized; }

private:
    bool initialized_ = false;
};
