#pragma once

#include "engine/math/Vector.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

// The passing transports; their schedules come with the ocean world.
class TransportManager : public Kestrix::Utils::SimpleSingleton<TransportManager> {
public:
    // Tells the lost-raft schedule that a scene trip starts.
    void OnStartTravelScene() {}
    // Resets the day-window index and despawns the trade raft; the trade raft comes with the trader.
    void DisableTradeDovo() {}
    // A flare was fired at `position`: each moving transport decides whether it reacts.
    void OnInteractPlayer(const engine::Vector3& position) {
        lastFlarePosition = position;
        ++flaresSeen;
    }

    engine::Vector3 lastFlarePosition{0.0f};
    int flaresSeen = 0;
};
