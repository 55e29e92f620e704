#include "game/modules/z_TaskExtension.hpp"

#include "engine/core/Log.hpp"

namespace z_TaskExtension {

engine::Task<> IgnoreErrors(engine::Task<> task) {
    try {
        co_await task;
    } catch (...) {
        engine::LogException(std::current_exception());
    }
}

}  // namespace z_TaskExtension
