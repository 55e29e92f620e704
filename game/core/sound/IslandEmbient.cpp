/*
 * Starts one randomly chosen ambience after a routine has waited for the island data, and fades it
 * out when the component is destroyed.
 */
#include "game/core/sound/IslandEmbient.hpp"

#include "engine/core/App.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/core/sound/AudioManager.hpp"
#include "game/world/IslandManager.hpp"

void IslandEmbient::Start() {
    StartRoutine(PlayWhenIslandKnown());
}

engine::Routine IslandEmbient::PlayWhenIslandKnown() {
    co_await engine::WaitUntil([] {
        const IslandManager* islands = IslandManager::Instance();
        return islands && islands->CurrentIslandData;
    });
    // The wait above has already established that the island manager exists, so it is used here
    // without a null check.
    if (IslandManager::Instance()->loadedIslandType == IslandRouteListData::IslandType::ChristmasIsland1)
        co_return;
    AudioManager* audio = AudioManager::Instance();
    if (eventsRef.empty() || !audio) {
        // Only an empty event list is logged; a missing audio manager ends the routine silently.
        if (eventsRef.empty()) engine::LogWarning("Island ambience without events", this);
        co_return;
    }
    const std::string& path = eventsRef[static_cast<size_t>(
        engine::App::Current().random().Range(0, static_cast<int>(eventsRef.size())))];
    islandSoundInstance = audio->GetEvent(path);
    islandSoundInstance.Start();
}

void IslandEmbient::OnDestroy() {
    // During application quit the handle is left untouched.
    if (isQuitting || !islandSoundInstance.isValid()) return;
    islandSoundInstance.Stop(engine::StopMode::AllowFadeout);
    islandSoundInstance.Release();
    islandSoundInstance = {};
}
