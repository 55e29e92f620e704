#pragma once

#include "engine/audio/EventInstance.hpp"
#include "engine/core/Component.hpp"

// The water ambience of a raft-scene object, from its start until it becomes inactive.
class WaterEmb : public engine::Behaviour {
public:
    engine::EventInstance waterEmbInstance;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
};
