#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Log.hpp"
#include "game/utils/singletons/ISingleton.hpp"
#include "game/utils/singletons/SingletonSlots.hpp"

namespace Torvane::Utils {

// An app-level object found in the loaded scenes and never created; a second object of the type
// logs that it is a duplicate and destroys itself.
template <class T>
class Singleton : public engine::Behaviour, public ISingleton {
public:
    static T* Instance() { return InstanceWithoutCreating(); }
    static T* InstanceWithoutCreating() {
        auto& slot = Slot::Get();
        if (!slot.instance) slot.instance = singleton_detail::FindInScenes<T>();
        return slot.instance.get();
    }
    // May look one up and store it.
    static bool HasInstance() { return InstanceWithoutCreating() != nullptr; }

    bool doNotDestroyOnLoad = false;

protected:
    void Awake() override {
        auto& slot = Slot::Get();
        if (!slot.instance) {
            slot.instance = static_cast<T*>(this);
            if (doNotDestroyOnLoad) singleton_detail::KeepAcrossLoads(*this);
            return;
        }
        if (slot.instance.get() == this) return;
        engine::LogInfo("Found duplicate in " + slot.instance->gameObject().name() + " - destroy me " +
                            gameObject().name(),
                        &slot.instance->gameObject());
        engine::Destroy(gameObject());
    }

private:
    using Slot = singleton_detail::InstanceSlot<T>;
};

}  // namespace Torvane::Utils
