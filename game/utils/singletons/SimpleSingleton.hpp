#pragma once

#include "engine/core/Component.hpp"
#include "game/utils/singletons/ISingleton.hpp"
#include "game/utils/singletons/SingletonSlots.hpp"

namespace Kestrix::Utils {

// A scene manager found in the loaded scenes and never created. A second object of the type is
// left alone: it is neither registered nor initialised nor destroyed.
template <class T>
class SimpleSingleton : public engine::Behaviour, public Torvane::Utils::ISingleton {
public:
    // Looks one up when the last lookup found nothing or the stored one is gone; may be null.
    static T* Instance() {
        auto& slot = Slot::Get();
        if (!slot.hasInstanceCached || !slot.instance) slot.Store(singleton_detail::FindInScenes<T>());
        return slot.instance.get();
    }
    static bool HasInstance() { return static_cast<bool>(Slot::Get().instance); }
    static bool hasInstanceCached() { return Slot::Get().hasInstanceCached; }
    static void SetHasInstanceCached(bool cached) { Slot::Get().hasInstanceCached = cached; }
    static T* InstanceFastAccess() { return Slot::Get().instanceFastAccess.get(); }

protected:
    void Awake() override {
        auto& slot = Slot::Get();
        if (slot.instance) return;
        slot.Store(static_cast<T*>(this));
        Initialize();
    }
    virtual void Initialize() {}

private:
    using Slot = singleton_detail::CachedInstanceSlot<T>;
};

}  // namespace Kestrix::Utils
