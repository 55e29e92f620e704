#pragma once

#include "game/utils/singletons/SimpleSingleton.hpp"

// The passing transports; their schedules come with the ocean world.
class TransportManager : public Kestrix::Utils::SimpleSingleton<TransportManager> {
public:
    // Tells the lost-raft schedule that a scene trip starts.
    void OnStartTravelScene() {}
};
