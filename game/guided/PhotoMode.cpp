#include "game/guided/PhotoMode.hpp"

#include "engine/core/App.hpp"

PhotoMode::PhotoModeEvents& PhotoMode::Events() {
    return engine::AppStatic<PhotoModeEvents>::Get();
}
