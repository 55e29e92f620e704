/*
 * Runs the backend client's life: Start launches Init, which starts the services in turn and then
 * makes a second pass for their completion steps, and Update watches for a lost connection. A
 * completion step therefore runs only after every service's start has been tried.
 */
#include "game/modules/pelorin/frame/z_Pelorin.hpp"

#include <exception>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/z_TaskExtension.hpp"

namespace Pelorin {

// Also picks the entry service's address list, so outside a development build urlsProd is used
// whatever the flag says.
bool z_Pelorin::isDevelopmentMode() const {
    return developmentMode && engine::App::Current().application().isDevelopmentBuild;
}

const std::string& z_Pelorin::projectId() const {
    return isDevelopmentMode() ? projectIdDev : projectIdProd;
}

std::string z_Pelorin::playerId() const {
    if (!auth || !auth->state) return {};
    const Auth::z_LoginAccount* account = auth->state->currentAccount();
    return account ? account->playerId : std::string();
}

engine::Task<> z_Pelorin::Init() {
    // Cleared at the start so that a repeated Init makes WaitInitialized wait again.
    isInitialized = false;
    isOnline.SetValue(false);
    services.clear();
    for (z_BaseService* service : gameObject().GetComponentsInChildren<z_BaseService>(true))
        services.emplace_back(service);
    engine::LogInfo("Pelorin Init. Start init services");
    const engine::Ref<z_Pelorin> self(*this);
    for (const engine::Ref<z_BaseService>& service : services)
        if (service) co_await z_TaskExtension::IgnoreErrors(service->InvokeInit());
    // The starts can span many frames, and the client may be gone by the end of them; then no
    // completion step runs.
    if (!self) co_return;
    engine::LogInfo("Pelorin Init complete");
    for (const engine::Ref<z_BaseService>& service : services) {
        if (!service) continue;
        // Caught per service, so that one throwing, such as a service whose state was never made,
        // doesn't keep the rest from completing.
        try {
            service->OnInitializationCompleteInvoke();
        } catch (const std::exception& failure) {
            engine::LogException(failure, service.get());
        }
    }
    engine::LogInfo("Pelorin OnInitializationComplete complete");
    engine::LogInfo(std::string("Pelorin Connect ") + (isOnline.Value() ? "True" : "False"));
    // Set before the event is raised, so handlers already see the client as initialized.
    isInitialized = true;
    if (!onInitialized.Empty()) onInitialized.Raise();
}

engine::Task<> z_Pelorin::WaitInitialized() {
    // The condition holds a reference it can test, not `this`, so the wait also ends when the
    // client is destroyed. Callers can't take its end as proof that a client exists.
    const engine::Ref<z_Pelorin> self(*this);
    engine::Wait started = engine::WaitUntil([self] { return !self || self->isInitialized; });
    co_await started;
}

void z_Pelorin::Start() {
    if (autoInitOnStart) Init().Forget();
}

void z_Pelorin::Update() {
    if (!isInitialized || !isOnline.Value()) return;
    if (engine::App::Current().application().internetReachability !=
        engine::NetworkReachability::NotReachable)
        return;
    // Cleared before the services are told, so they see the offline state, and the next Update
    // returns early: one loss is reported once.
    isOnline.SetValue(false);
    engine::LogInfo("Connection lost");
    for (const engine::Ref<z_BaseService>& service : services) {
        if (!service) continue;
        try {
            service->OnIsConnectedChanged();
        } catch (const std::exception& failure) {
            engine::LogException(failure, service.get());
        }
    }
}

}  // namespace Pelorin
