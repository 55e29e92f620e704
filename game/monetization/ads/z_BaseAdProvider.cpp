/*
 * Holds the error and the guard wait that the network providers' ShowAsync methods share.
 */
#include "game/monetization/ads/z_BaseAdProvider.hpp"

#include <stdexcept>

#include "engine/core/App.hpp"

void ThrowUnsupportedAdType(z_AdType type) {
    throw std::out_of_range("adType: " + engine::EnumName(type));
}

namespace {

float RealTime() {
    return static_cast<float>(engine::App::Current().time().realtimeSinceStartupAsDouble());
}

}  // namespace

engine::Task<> WaitWhileAdRunning(engine::Ref<z_BaseAdProvider> provider, const bool& isAdRunning,
                                  float& timer, bool realtime) {
    while (provider && isAdRunning && timer > RealTime()) {
        if (realtime)
            co_await engine::WaitForSecondsRealtime(0.1f);
        else
            co_await engine::WaitForSeconds(0.1f);
        // `isAdRunning` and `timer` refer to the provider's own fields, so neither may be touched
        // once it is destroyed.
        if (!provider) co_return;
        // Real time moves on as well, so at normal game speed a timer set 300 s ahead runs out
        // after about 150 s.
        timer -= 0.1f;
    }
}
