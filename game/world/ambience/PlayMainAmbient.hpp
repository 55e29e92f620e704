#pragma once

#include "engine/audio/EventInstance.hpp"
#include "engine/core/Component.hpp"

namespace Torvane::SFX {

// Plays the ocean's main ambience from the scene's start until its object goes away.
class PlayMainAmbient : public engine::Behaviour {
public:
    bool isQuitting = false;
    engine::EventInstance mainEmbient;

protected:
    void Start() override;
    void OnApplicationQuit() override { isQuitting = true; }
    void OnDestroy() override;
};

}  // namespace Torvane::SFX
