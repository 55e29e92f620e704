/*
 * Ties the analytics service to a component: Awake() starts it, Update() feeds it unscaled time,
 * so time scaling does not delay posts, and quitting blocks until the last post is answered.
 */
#include "engine/services/analytics/AnalyticsServiceStarter.hpp"

#include "engine/core/App.hpp"
#include "engine/services/analytics/AnalyticsService.hpp"

namespace engine::services {

void AnalyticsServiceStarter::Awake() {
    const App& app = App::Current();
    AnalyticsService::Get().Start({appKey, app.application().persistentDataPath, backendUrl});
}

void AnalyticsServiceStarter::Update() {
    AnalyticsService::Get().Tick(App::Current().time().unscaledDeltaTime());
}

void AnalyticsServiceStarter::OnApplicationQuit() {
    AnalyticsService::Get().Flush();
}

}  // namespace engine::services
