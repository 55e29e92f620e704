#pragma once

#include <string>

#include "engine/core/Component.hpp"

namespace engine::services {

// Starts the app's analytics service with the app's key, the data folder and `backendUrl`; posts
// on its schedule while the app runs and what is left when it quits.
class AnalyticsServiceStarter : public Behaviour {
public:
    std::string appKey;
    std::string backendUrl;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
};

}  // namespace engine::services
