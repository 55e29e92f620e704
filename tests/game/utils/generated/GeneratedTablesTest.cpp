/*
 * Checks generated tables against the rules they must follow: animation state names with their
 * hashes, and layer masks with their bits. A few fixed pairs pin both lookup directions, then a
 * walk over every row recomputes each hash.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/math/Hash.hpp"
#include "game/utils/generated/z_AnimStates.hpp"
#include "game/utils/generated/z_Layers.hpp"

namespace {

TEST(AnimStatesTest, MapsNamesAndHashesBothWays) {
    EXPECT_EQ(z_AnimStates::nameToHash.at("Movement"), 229373857);
    EXPECT_EQ(z_AnimStates::hashToName.at(229373857), "Movement");
    // Hashes are signed, so a negative value is a valid result and must not be taken for a missing
    // name.
    EXPECT_LT(z_AnimStates::nameToHash.at("_Death"), 0);
    EXPECT_LT(z_AnimStates::nameToHash.at("Player_Swimming"), 0);
    EXPECT_EQ(z_AnimStates::nameToHash.count("movement"), 0u);
    EXPECT_EQ(z_AnimStates::hashToName.count(1), 0u);
}

TEST(AnimStatesTest, EveryRowHashesItsNameAndNoNameOrHashRepeats) {
    std::set<std::string> names;
    std::set<int32_t> hashes;
    for (const auto& row : z_AnimStates::rows) {
        EXPECT_EQ(row.hash, engine::NameHash(row.name)) << row.name;
        names.emplace(row.name);
        hashes.insert(row.hash);
    }
    // A set drops duplicates, so equal sizes prove that no name or hash occurs twice.
    EXPECT_EQ(names.size(), z_AnimStates::rows.size());
    EXPECT_EQ(hashes.size(), z_AnimStates::rows.size());
    EXPECT_EQ(z_AnimStates::nameToHash.size(), z_AnimStates::rows.size());
    EXPECT_NE(z_AnimStates::nameToHash.at("take 2 0"), z_AnimStates::nameToHash.at("take 2 1"));
    EXPECT_EQ(z_AnimStates::rows.front().name, "Movement");
    EXPECT_EQ(z_AnimStates::rows.back().name, "State2");
}

TEST(LayersTest, MasksAreSingleBitsOfTheLayerIndex) {
    EXPECT_EQ(z_Layers::lmDefault, 1);
    EXPECT_EQ(z_Layers::lmIgnore_Raycast, 4);
    EXPECT_EQ(z_Layers::lmWater, 16);
    EXPECT_EQ(z_Layers::lmPlayer, 1 << 9);
    // Layer 31 uses the sign bit, so its mask is the lowest int32 value and not a positive power
    // of two.
    EXPECT_EQ(z_Layers::lmBuildBlockerTrigger, -2147483648);
}

}  // namespace
