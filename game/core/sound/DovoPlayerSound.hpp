#pragma once

#include "engine/audio/EventInstance.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

class Player;

// The raft ambience around the local player: bound to each local player as it spawns, playing from
// then on and following the player while it stands on the raft. Nothing on an island.
class DovoPlayerSound : public engine::Behaviour {
public:
    engine::EventInstance dovoSoundInstance;

    // A new instance at the player, replacing (and releasing) the one kept before.
    void Bind(Player& player);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<Player> player_;
    bool subscribed_ = false;
};
