/*
 * Walks the service fields a locator class publishes and fills the empty ones through their
 * accessors. The flag that makes later calls return at once is kept per app and shared by locators
 * of different classes.
 */
#include "game/utils/assets/z_ServiceLocator.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"

namespace {

struct LocatorState {
    bool isStaticSingletonsLoaded = false;
};

}  // namespace

bool z_ServiceLocator::isStaticSingletonsLoaded() {
    return engine::AppStatic<LocatorState>::Get().isStaticSingletonsLoaded;
}

void z_ServiceLocator::AutoLoadStaticSingletons() {
    auto& state = engine::AppStatic<LocatorState>::Get();
    if (state.isStaticSingletonsLoaded) return;
    for (const z_ServiceField& field : StaticServiceFields()) {
        if (field.name.starts_with("_")) continue;
        if (field.holdsValue()) {
            engine::LogInfo("#start# Skip " + field.name + ". Already loaded");
            continue;
        }
        // The field is filled whatever comes back; only the log line depends on a live result.
        if (engine::IsAlive(field.load())) engine::LogInfo("#start# load static " + field.name);
    }
    // Set after the loop, so if an accessor throws, the next call tries again and skips the fields
    // already filled.
    state.isStaticSingletonsLoaded = true;
    engine::LogInfo("#start# AutoLoadStaticSingletons - done");
}
