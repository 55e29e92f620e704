#pragma once

#include "game/utils/singletons/SingletonSlots.hpp"

namespace singleton_detail {

// A singleton's copy handed back to a network pool stops being the instance; once reused and
// active, the next lookup finds it again.
template <class T>
void ReleaseInstance(const T& copy) {
    CachedInstanceSlot<T>& slot = CachedInstanceSlot<T>::Get();
    if (slot.instance.get() == &copy) slot.Store(nullptr);
}

}  // namespace singleton_detail
