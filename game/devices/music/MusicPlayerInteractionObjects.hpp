/*
 * Binds the shared use logic for music players to the two concrete devices. Interact works on the
 * MusicPlayer interface alone, and each subclass supplies its own piece through Music, so another
 * device needs only a Ref and that one override.
 */
#pragma once

#include "engine/core/Object.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/devices/music/MusicPlayers.hpp"

// A music player's use point: switches the music inside the user's place gesture.
class MusicPlayerInteractionObject : public InteractionObject {
public:
    void Interact(Player& instigator, bool forceAction) override;

protected:
    // Null is a valid answer: the caller tests the pointer and then leaves the music as it is.
    virtual Torvane::Building::MusicPlayer* Music() const = 0;
};

class BoomboxInteractionObject : public MusicPlayerInteractionObject {
public:
    engine::Ref<Torvane::Building::BoomboxBaseBuilding> boombox;

protected:
    Torvane::Building::MusicPlayer* Music() const override { return boombox.get(); }
};

namespace Torvane::InteractionSystem::Building {

class GramaphoneInteractionObject : public MusicPlayerInteractionObject {
public:
    engine::Ref<Torvane::Building::GramaphoneBaseBuilding> gramaphone;

protected:
    Torvane::Building::MusicPlayer* Music() const override { return gramaphone.get(); }
};

}  // namespace Torvane::InteractionSystem::Building
