/*
 * Destroys a player whose fishing rod refers to a cork in a given state, then checks whether the
 * cork went back under its parent at its initial position.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.hpp"
#include "game/weapons/HeldTools.hpp"
#include "game/weapons/fishing/Cork.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

TEST_F(PlayerTestWorld, ADestroyedPlayerPutsBackOnlyTheCorksOffTheirRods) {
    struct Case {
        std::string name;
        bool unparented;
        bool free;
        bool putBack;
    };
    // Either sign of being off the rod is enough: the free flag, or a missing parent with the flag
    // unset. A cork still on the rod keeps its height of 9, while the others return to 0.5.
    for (const Case& c :
         {Case{"on the rod", false, false, false}, Case{"free from the rod", false, true, true},
          Case{"without a parent", true, false, true}}) {
        SCOPED_TRACE(c.name);
        Player& other = MakeOtherPlayer();
        engine::SceneObject& rodSide = engine::SceneObject::Create("CorkParent");
        engine::SceneObject& object = engine::SceneObject::Create("Cork", &rodSide.transform());
        Cork& cork = object.AddComponent<Cork>();
        cork.corkParent = rodSide.transform();
        cork.corkInitPos = engine::Vector3{0.0f, 0.5f, 0.0f};
        object.transform().SetLocalPosition(engine::Vector3{0.0f, 9.0f, 0.0f});
        cork.isFreeFromRod = c.free;
        if (c.unparented) object.transform().SetParent(nullptr);
        other.fishingRod->cork = object.transform();
        // Immediate destruction runs the player's cleanup before the checks below.
        engine::DestroyImmediate(other.gameObject());
        EXPECT_EQ(object.transform().parent() == &rodSide.transform(), c.putBack || !c.unparented);
        EXPECT_FLOAT_EQ(object.transform().localPosition().y, c.putBack ? 0.5f : 9.0f);
        EXPECT_FALSE(cork.isFreeFromRod);
    }
}

}  // namespace
}  // namespace player_test
