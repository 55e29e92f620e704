#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Vector.hpp"
#include "game/world/animals/AICharacter.hpp"
#include "tests/game/world/SharkWorld.hpp"

namespace animal_test {

// What the animal tests add to a shark peer: the game's item data and layer masks, a 60 by 60 floor
// with its top at height 0 and the land-animal templates.
void AddAnimalWorld(shark_test::SharkPeer& peer);
// A new animal of the template on the peer at the place, facing +z; offline or on the room's master.
AICharacter& MakeAnimal(shark_test::SharkPeer& peer, const std::string& templateName,
                        const engine::Vector3& position);

// One offline game with the animal world.
class AnimalWorldTest : public shark_test::SharkWorldTest {
protected:
    AnimalWorldTest();

    AICharacter& Animal(const std::string& templateName, const engine::Vector3& position) {
        return MakeAnimal(*world_, templateName, position);
    }
    // A player standing at the place; the last one made is the local player.
    Player& PlayerAt(const engine::Vector3& position) { return world_->Swimmer(position); }
    void Step(int frames);
};

}  // namespace animal_test
