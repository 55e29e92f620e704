#pragma once

#include <stdexcept>

#include "game/utils/singletons/TypeName.hpp"

namespace Torvane {

// The scene's one object of a manager the start-up cannot go without; a missing one is a
// configuration error that ends the sequence.
template <class T>
T& RequiredSingleton() {
    T* instance = T::Instance();
    if (!instance) throw std::runtime_error(type_name::Short<T>() + " is missing from the loaded scenes");
    return *instance;
}

// Runs the asynchronous start of such a manager.
template <class T>
engine::Task<> InitRequired() {
    co_await RequiredSingleton<T>().Init();
}

}  // namespace Torvane
