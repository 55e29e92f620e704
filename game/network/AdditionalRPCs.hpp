#pragma once

#include "engine/core/Component.hpp"

// The per-player room-message channel, as far as the island arrival uses it.
class AdditionalRPCs : public engine::Behaviour {
public:
    // A guest asks the master for the island objects' state; the messages come with multiplayer.
    void RequestIslandObjectsData() {}
    // A guest's own player asks the master for its save data; the messages come with multiplayer.
    void RequestSaveData(bool waitForAnswer) { saveDataRequested = waitForAnswer; }

    bool saveDataRequested = false;
};
