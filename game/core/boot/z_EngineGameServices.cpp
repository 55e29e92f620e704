/*
 * Sets the environment name to "production" and logs it, finishing without waiting on anything.
 */
#include "game/core/boot/z_EngineGameServices.hpp"

#include "engine/core/Log.hpp"

namespace Torvane {

engine::Task<> z_EngineGameServices::InitInternal() {
    environmentName_ = "production";
    engine::LogInfo("Online services initialised for the environment " + environmentName_);
    co_return;
}

}  // namespace Torvane
