#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "game/utils/singletons/SingletonSlots.hpp"

// A library service found in the loaded scenes or else created on a new object named after the
// class, while the application quits too (so quit-time saves find their services); a second object
// of the type logs a warning and destroys itself.
template <class T>
class z_SimpleSingleton : public engine::Behaviour {
public:
    // A created instance has run Initialize before this returns.
    static T* Instance() {
        auto& slot = Slot::Get();
        if (!slot.hasInstanceCached || !slot.instance) {
            T* found = singleton_detail::FindInScenes<T>();
            if (!found && singleton_detail::CanPlaceNewObjects())
                found = &singleton_detail::CreateOnNewObject<T>();
            slot.Store(found);
        }
        return slot.instance.get();
    }
    static bool HasInstance() { return static_cast<bool>(Slot::Get().instance); }
    bool HasInstanceInternal() const { return HasInstance(); }
    explicit operator bool() const { return HasInstanceInternal(); }
    static bool hasInstanceCached() { return Slot::Get().hasInstanceCached; }
    static void SetHasInstanceCached(bool cached) { Slot::Get().hasInstanceCached = cached; }
    static T* InstanceFastAccess() { return Slot::Get().instanceFastAccess.get(); }

protected:
    void Awake() override {
        auto& slot = Slot::Get();
        if (!slot.instance) {
            slot.Store(static_cast<T*>(this));
            Initialize();
            return;
        }
        if (slot.instance.get() == this) return;
        engine::LogWarning("#start# Found duplicate in " + slot.instance->gameObject().name() +
                           " - destroying self " + gameObject().name());
        engine::Destroy(gameObject());
    }
    virtual void Initialize() {}

private:
    using Slot = singleton_detail::CachedInstanceSlot<T>;
};
