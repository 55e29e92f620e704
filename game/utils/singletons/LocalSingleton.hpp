#pragma once

#include "engine/core/Component.hpp"
#include "game/utils/singletons/ISingleton.hpp"
#include "game/utils/singletons/NetworkRoomPresence.hpp"
#include "game/utils/singletons/SingletonSlots.hpp"

namespace Kestrix::Utils {

// The local player's object. Inside a network room it is never looked up, so only the code that
// spawns the local player sets it and a remote player's object is never taken for it.
template <class T>
class LocalSingleton : public engine::Behaviour, public Torvane::Utils::ISingleton {
public:
    static T* Instance() {
        auto& slot = Slot::Get();
        if (!slot.instance && !NetworkRoomPresence::InRoom())
            slot.instance = singleton_detail::FindInScenes<T>();
        return slot.instance.get();
    }
    static void SetInstance(T* instance) { Slot::Get().instance = instance; }
    static bool HasInstance() { return static_cast<bool>(Slot::Get().instance); }

private:
    using Slot = singleton_detail::InstanceSlot<T>;
};

}  // namespace Kestrix::Utils
