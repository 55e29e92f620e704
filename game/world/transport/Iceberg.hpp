#pragma once

#include "game/world/transport/SidewaysTransport.hpp"

// Scenery of the Christmas season: it drifts past and no flare moves it.
class Iceberg : public SidewaysTransport {
public:
    Iceberg() { type = TransportType::Iceberg; }

    bool CanInteract(const engine::Vector3&) const override { return false; }
};
