#pragma once

#include <string>
#include <vector>

#include "engine/audio/EventInstance.hpp"
#include "engine/core/Component.hpp"
#include "engine/tasks/Routine.hpp"

// The ambience of an island scene: once the island is known, one of `eventsRef` at random from the
// sound service; none on the Christmas island.
class IslandEmbient : public engine::Behaviour {
public:
    std::vector<std::string> eventsRef;
    bool isQuitting = false;
    engine::EventInstance islandSoundInstance;

protected:
    void Start() override;
    void OnApplicationQuit() override { isQuitting = true; }
    void OnDestroy() override;

private:
    engine::Routine PlayWhenIslandKnown();
};
