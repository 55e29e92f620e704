/*
 * Gives services their default start. InvokeInit awaits Init and hands an exception from it to
 * FailStart, so the client can go on to the next service.
 */
#include "game/modules/pelorin/frame/z_BaseService.hpp"

#include <exception>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/modules/pelorin/frame/z_Pelorin.hpp"

namespace Pelorin {

engine::Task<> z_BaseService::InvokeInit() {
    std::exception_ptr failure;
    try {
        co_await Init();
        // Reached only when Init didn't throw.
        isInitialized_ = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) FailStart(failure);
}

engine::Task<> z_BaseService::Init() {
    co_await engine::WaitForNextFrame();
}

void z_BaseService::OnInitializationCompleteInvoke() {
    OnInitializationComplete();
    // Set after the completion step, so a throw from that step leaves the flag as it was.
    isInitialized_ = true;
}

// Without a client the service counts as offline.
bool z_BaseService::isOnline() const {
    const z_Pelorin* client = z_Pelorin::Instance();
    return client && client->isOnline.Value();
}

void z_BaseService::FailStart(std::exception_ptr failure) {
    engine::LogException(failure, this);
    gameObject().SetActive(false);
}

}  // namespace Pelorin
