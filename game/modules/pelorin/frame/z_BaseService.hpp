#pragma once

#include <string>

#include "engine/core/Component.hpp"
#include "engine/tasks/Task.hpp"

namespace Pelorin {

// One service of the backend client, on the client's object or a child of it. The client starts
// the services one after another (InvokeInit), then runs their completion steps.
class z_BaseService : public engine::Behaviour {
public:
    // The service's host without a trailing slash; the entry configuration replaces it before Init.
    std::string baseUrl = "http://127.0.0.1:3011";

    // Runs Init; a failure is logged and deactivates the service's object.
    virtual engine::Task<> InvokeInit();
    // The service's own start; the base waits one frame.
    virtual engine::Task<> Init();
    // Runs OnInitializationComplete, then marks the service started.
    virtual void OnInitializationCompleteInvoke();
    virtual void OnInitializationComplete() {}
    void OnIsConnectedChanged() {}

    bool isInitialized() const { return isInitialized_; }

protected:
    bool isOnline() const;
    // Logs the failure and deactivates the service's object.
    void FailStart(std::exception_ptr failure);

    bool isInitialized_ = false;
};

}  // namespace Pelorin
