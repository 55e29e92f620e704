/*
 * Builds decorative pieces on a floor and checks what their records hold, then rebuilds the world
 * from its saved form and checks the pieces again. Each test keeps the id of its piece, since that
 * is what finds the piece after the reload. In between, some tests change the record or the piece
 * by hand, to tell apart what is stored at the build, what a refresh stores and what loading makes
 * of it.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Transform.hpp"
#include "game/building/pieces/DecorPieces.hpp"
#include "game/devices/LetterInteractionTrigger.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/devices/storage/ChestBaseBuilding.hpp"
#include "tests/game/building/BuildingTestWorld.hpp"

namespace building_test {
namespace {

using Torvane::Building::DeerCarpetBaseBuilding;
using Torvane::Building::LetterBaseBuilding;
using Torvane::Building::NightstandBaseBuilding;

bool Near(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class DecorativeTest : public PiecesOnFloorWorld {};

TEST_F(DecorativeTest, AnArmchairRecordsItsPlaceUnderItsParentAndComesBackThere) {
    // The yaw is negative on purpose: the record keeps angles from 0 up, so -90 becomes -90 + 360
    // = 270.
    BasePoolingBuilding& chair = OnFloor(BuildItemId::Armchair, -90.0f);
    ASSERT_EQ(world().armchairs.size(), 1u);
    const SBIArmchair& record = world().armchairs.front();
    EXPECT_EQ(record.id, chair.id);
    EXPECT_EQ(record.pid, floor_.id);
    EXPECT_NEAR(record.rotation.y, 270.0f, 1e-3f) << "a yaw of -90 is stored as 270";
    EXPECT_EQ(record.color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(record.GetBuildItemId(), BuildItemId::Armchair);

    // Copied out because the reload takes this piece down and replaces the records, which leaves
    // `record` unusable as well.
    const int32_t id = chair.id;
    SaveAndReload();
    BasePoolingBuilding* loaded = LivePiece(id);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->buildItemId, BuildItemId::Armchair);
    ASSERT_NE(loaded->transform().parent(), nullptr);
    EXPECT_EQ(loaded->transform().parent()->gameObject().GetComponent<BasePoolingBuilding>()->id, floor_.id);
    EXPECT_TRUE(Near(loaded->transform().localPosition(), engine::Vector3{0.0f, 0.1f, -1.0f}));
    EXPECT_EQ(world().armchairs.front().baseBuilding.get(), loaded) << "the record links the rebuilt piece";
}

TEST_F(DecorativeTest, CarpetsFixTheirHeightAboveTheirParent) {
    struct Case {
        BuildItemId type;
        engine::Vector3 loaded;     // where a record saved at (0.4, 0.5, -0.3) loads
        engine::Vector3 refreshed;  // what a position refresh of a piece at (0.4, 0.5, -0.3) stores
    };
    // The height 0.5 is far from both fixed heights, and x and z are not zero, so each component
    // shows whether it was kept or replaced.
    const engine::Vector3 saved{0.4f, 0.5f, -0.3f};
    // Carpet goes to the middle of its parent, CarpetTexture keeps x and z and has only its height
    // fixed, and CabanCarpet has its height fixed by a refresh but loads exactly where it was
    // saved.
    for (const Case& c : {Case{BuildItemId::Carpet, {0.0f, 0.096f, 0.0f}, {0.0f, 0.096f, 0.0f}},
                          Case{BuildItemId::CarpetTexture, {0.4f, 0.096f, -0.3f}, {0.4f, 0.096f, -0.3f}},
                          Case{BuildItemId::CabanCarpet, saved, {0.4f, 0.092f, -0.3f}}}) {
        SCOPED_TRACE(engine::EnumName(c.type));
        BasePoolingBuilding& carpet = OnFloor(c.type);
        SavingBuildableItem* record = saves_.GetBuildingDataWithID(carpet.id);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(Near(record->position.ToVector(), engine::Vector3{0.0f, 0.1f, -1.0f}))
            << "the build stores the real place";
        carpet.transform().SetLocalPosition(saved);
        record->UpdatePositionRotation();
        EXPECT_TRUE(Near(record->position.ToVector(), c.refreshed));
        // Undoes what the refresh stored, so that the reload alone has to correct the place.
        // Without this, a carpet type that fixes nothing on loading would still come back at the
        // right height.
        record->position = Vector3Record::From(saved);
        const int32_t id = carpet.id;
        SaveAndReload();
        BasePoolingBuilding* loaded = LivePiece(id);
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(Near(loaded->transform().localPosition(), c.loaded));
    }
}

TEST_F(DecorativeTest, ADeerCarpetRecordSaysWhichOfTheTwoCarpetsItRebuilds) {
    for (const bool santa : {false, true}) {
        SCOPED_TRACE(santa ? "Santa" : "plain");
        auto& carpet = static_cast<DeerCarpetBaseBuilding&>(
            OnFloor(santa ? BuildItemId::SantaDeerCarpet : BuildItemId::DeerCarpet));
        // Both kinds share one list, and the second pass still has the first pass's carpet in it,
        // so the newest record is read from the back.
        ASSERT_FALSE(world().deerCarpets.empty());
        EXPECT_EQ(world().deerCarpets.back().isSantaCarpet, santa);
        EXPECT_EQ(world().deerCarpets.back().GetBuildItemId(),
                  santa ? BuildItemId::SantaDeerCarpet : BuildItemId::DeerCarpet);
        const int32_t id = carpet.id;
        SaveAndReload();
        auto* loaded = dynamic_cast<DeerCarpetBaseBuilding*>(LivePiece(id));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->isSantaDeerCarpet, santa);
        EXPECT_EQ(loaded->buildItemId, santa ? BuildItemId::SantaDeerCarpet : BuildItemId::DeerCarpet);
    }
}

TEST_F(DecorativeTest, ALetterStartsEmptyAndKeepsAnEditedTextThroughASave) {
    auto& letter = static_cast<LetterBaseBuilding&>(OnFloor(BuildItemId::Letter));
    ASSERT_EQ(world().letters.size(), 1u);
    EXPECT_EQ(world().letters.front().text, std::string());
    ASSERT_TRUE(letter._interactionTrigger);
    EXPECT_TRUE(letter._interactionTrigger->CreatorUserId().empty())
        << "until its builder's peer hands it the record, nobody may edit it";

    // Stands in for the builder's peer: the creator is written into the record, and TakeNewRecord
    // then makes the trigger use it. Without that second step the trigger would still have no
    // creator.
    world().letters.front().creatorUserId = "maker";
    letter.TakeNewRecord();
    EXPECT_TRUE(letter._interactionTrigger->CanEdit("maker"));
    EXPECT_FALSE(letter._interactionTrigger->CanEdit("someone else"));
    // The edit reaches the world's record at once, so a save needs no separate step to collect the
    // text.
    letter._interactionTrigger->ChangeText("Gone fishing");
    EXPECT_EQ(world().letters.front().text, std::string("Gone fishing"));

    const int32_t id = letter.id;
    SaveAndReload();
    auto* loaded = dynamic_cast<LetterBaseBuilding*>(LivePiece(id));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->_interactionTrigger->Text(), "Gone fishing");
    EXPECT_TRUE(loaded->_interactionTrigger->CanEdit("maker"));
}

TEST_F(DecorativeTest, EachNightstandCountsANewStorageNameAndKeepsItsCells) {
    // Starting the counter from 0 makes the expected values exact: 1 after the first nightstand
    // and 2 after the second.
    world().chestLastId = 0;
    auto& first = static_cast<NightstandBaseBuilding&>(OnFloor(BuildItemId::Nightstand));
    EXPECT_EQ(world().chestLastId, 1);
    OnFloor(BuildItemId::Nightstand, 90.0f);
    EXPECT_EQ(world().chestLastId, 2);
    ASSERT_EQ(world().nightstands.size(), 2u);
    SBINightstand& record = world().nightstands.front();
    ASSERT_TRUE(first.nightstand);
    ASSERT_EQ(first.nightstand->slots.size(), 15u);
    // The list of cells is optional, so it is checked before use. It holds one item per storage
    // slot, 15 for 15.
    ASSERT_TRUE(record.IDs);
    EXPECT_EQ(record.IDs->size(), 15u);

    first.nightstand->slots[3]->SetSlotModelAt(0, 13, 2, 20, 5, "");
    // The cell lives only in the slots until SaveData copies it to the record, and the reload sees
    // nothing but the record.
    first.nightstand->SaveData();
    const int32_t id = first.id;
    SaveAndReload();
    auto* loaded = dynamic_cast<NightstandBaseBuilding*>(LivePiece(id));
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->nightstand);
    auto cell = loaded->nightstand->slots[3]->GetSlotModelAt(0);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->propID, 13);
    EXPECT_EQ(cell->quantity, 5);

    loaded->OnDeactivated();
    // The fallback cell lets both a missing cell and one with propID 0 count as empty.
    EXPECT_EQ(loaded->nightstand->slots[3]->GetSlotModelAt(0).value_or(Chest::Cell{}).propID, 0)
        << "a pooled nightstand is empty";
}

TEST_F(DecorativeTest, ANightstandRecordShorterThanItsStorageRestoresNoCells) {
    auto& stand = static_cast<NightstandBaseBuilding&>(OnFloor(BuildItemId::Nightstand));
    // Slot 0 is used because its item survives the cut to 3 below. Finding it empty after the
    // reload shows that a record of the wrong length is passed over as a whole, not restored as
    // far as it goes.
    stand.nightstand->slots[0]->SetSlotModelAt(0, 13, 0, 20, 1, "");
    stand.nightstand->SaveData();
    // Cuts the record from 15 items to 3 while the nightstand still has 15 slots, so the two no
    // longer match on loading.
    world().nightstands.front().IDs->resize(3);
    const int32_t id = stand.id;
    SaveAndReload();
    auto* loaded = dynamic_cast<NightstandBaseBuilding*>(LivePiece(id));
    ASSERT_NE(loaded, nullptr) << "the piece itself still stands";
    EXPECT_EQ(loaded->nightstand->slots[0]->GetSlotModelAt(0).value_or(Chest::Cell{}).propID, 0);
    EXPECT_EQ(world().nightstands.front().IDs->size(), 3u) << "the record is kept as it was";
}

}  // namespace
}  // namespace building_test
