#include "game/modules/NotificationManager.hpp"

#include "engine/core/App.hpp"

namespace {

struct NotificationState {
    bool asked = false;
    bool permitted = false;
};

}  // namespace

engine::Task<> NotificationManager::Init() {
    NotificationState& state = engine::AppStatic<NotificationState>::Get();
    if (state.asked) co_return;
    state.asked = true;
    state.permitted = false;
    engine::LogInfo("Notification permission: denied");
}

bool NotificationManager::permitted() {
    return engine::AppStatic<NotificationState>::Get().permitted;
}
