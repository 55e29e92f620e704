/*
 * Keeps the app's list of floating objects and moves the active ones each physics step.
 * `FixedUpdate` passes the fixed time step to `Step`, which reads the weather and raft once and
 * hands the same values to each object. A shared timer decides which steps also run the slower
 * checks.
 */
#include "game/items/WaterFloatingSystem.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/AppStatics.hpp"
#include "game/building/ZaduDevudid.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

struct FloatingList {
    std::vector<engine::Ref<WaterFloating>> objects;
};

std::vector<engine::Ref<WaterFloating>>& Objects() {
    return engine::AppStatic<FloatingList>::Get().objects;
}

}  // namespace

void WaterFloatingSystem::Register(WaterFloating& floating) {
    auto& objects = Objects();
    if (std::find(objects.begin(), objects.end(), engine::Ref<WaterFloating>(floating)) == objects.end())
        objects.emplace_back(floating);
}

void WaterFloatingSystem::UnRegister(WaterFloating& floating) {
    auto& objects = Objects();
    // Empty references, left by objects that are gone, are swept out here too.
    std::erase_if(objects, [&](const engine::Ref<WaterFloating>& o) { return !o || o.get() == &floating; });
}

std::vector<engine::Ref<WaterFloating>> WaterFloatingSystem::Registered() {
    return Objects();
}

void WaterFloatingSystem::FixedUpdate() {
    Step(engine::App::Current().time().fixedDeltaTime());
}

void WaterFloatingSystem::Step(float dt) {
    const WeatherManager* weather = WeatherManager::Instance();
    const auto* raft = Torvane::Dovo::ZaduDevudid::Instance();
    // Returning before the timer advances means time without weather or raft does not count
    // towards the next check.
    if (!weather || !raft) return;
    const bool paused = weather->Pause();
    const engine::Vector3 upstream = raft->GetCenterDovoAgainstFlow();
    const float raftCenterX = raft->GetBoundsDovo().center.x;
    outOfBoundsTimer += dt;
    // The comparison is strict: with a delay of 2 and dt 0.5, the fourth step reaches 2.0 and the
    // fifth, at 2.5, is the check step.
    const bool checkStep = outOfBoundsTimer > outOfBoundsCheckDelay;
    // `Registered` returns a copy, so an object that registers or unregisters during its step does
    // not disturb this loop.
    for (const engine::Ref<WaterFloating>& floating : Registered())
        if (floating && floating->isActive)
            floating->Step(dt, paused, checkStep, upstream.x, upstream.z, raftCenterX);
    if (checkStep) outOfBoundsTimer = 0.0f;
}
