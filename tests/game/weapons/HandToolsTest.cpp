/*
 * Tests the flashlight, the extinguisher and the compass as tools held in the hand. The first two
 * keep their state as text in the held item's cell, so their tests seed that text or read it back
 * as a record. The compass tests place targets in the world, take the compass out and read its
 * markers and mission stage. Charge and fuel are checked by running a counted number of frames of
 * a set length.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.hpp"
#include "engine/serial/Record.hpp"
#include "game/items/SlotModel.hpp"
#include "game/weapons/ToolDataSaves.hpp"
#include "tests/game/weapons/ToolsTestWorld.hpp"

namespace weapons_test {
namespace {

using Torvane::ItemType;
using Torvane::InputSystem::InputControllerModel;

class HandToolsTest : public ToolsTestWorld {
protected:
    HandToolsTest() {
        for (auto button : {&BaseUIManager::buttonSwitchLight, &BaseUIManager::buttonReloadFlashlight,
                            &BaseUIManager::buttonExinguish})
            ui.*button = engine::SceneObject::Create("Hud");
    }

    // Holds the item and lets the arms take it out.
    void TakeOut(ItemType item, const std::string& data = {}) {
        // The text goes in after Hold has filled the cell and before the frames in which the tool
        // is taken out and loads it.
        Hold(item);
        cell().data[0] = data;
        app().Step(40);
    }
    InputControllerModel& model() { return const_cast<InputControllerModel&>(input.Input()); }
    template <class Record>
    Record CellRecord() {
        Record record;
        // EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value; after a failure the record still comes back with whatever it holds.
        EXPECT_TRUE(engine::DeserializeRecord(cell().data[0].value_or(""), record));
        return record;
    }
};

TEST_F(HandToolsTest, ANewFlashlightIsOffAtFullChargeAndRunsFlatAfterFiveHundredSecondsLit) {
    TakeOut(ItemType::Flashlight);
    Flashlight& light = *player.flashlight;
    ASSERT_TRUE(light.wasActivate);
    EXPECT_FALSE(light.flashLightData.isLight);
    EXPECT_FLOAT_EQ(light.flashLightData.batteryCharge, 100.0f);

    light.ToggleSwitch();
    EXPECT_TRUE(CellRecord<FlashlightDataSave>().isLight) << "the switch is written to the cell";
    app().SetFrameDeltaTime(0.25f);
    // 1980 frames of 0.25 s are 495 s, and 40 more make 505 s, so the charge runs out between the
    // two checks. It must then read 0 and not go below.
    app().Step(1980);
    EXPECT_TRUE(light.flashLightData.isLight) << "495 s do not empty it";
    app().Step(40);
    EXPECT_FALSE(light.flashLightData.isLight);
    EXPECT_FLOAT_EQ(light.flashLightData.batteryCharge, 0.0f);
    EXPECT_FLOAT_EQ(CellRecord<FlashlightDataSave>().batteryCharge, 0.0f);
    EXPECT_TRUE(light.NeedReloading());
}

TEST_F(HandToolsTest, FlashlightCellTextsThatCannotBeReadAreANewFlashlight) {
    // The second text is valid JSON but a list instead of an object, so both kinds of unusable
    // text are covered.
    for (const std::string text : {"not json", "[1, 2]"}) {
        SCOPED_TRACE(text);
        player.flashlight->LoadingDataFrom(&cell());
        cell().data[0] = text;
        player.flashlight->LoadingDataFrom(&cell());
        EXPECT_FALSE(player.flashlight->flashLightData.isLight);
        EXPECT_FLOAT_EQ(player.flashlight->flashLightData.batteryCharge, 100.0f);
    }
}

TEST_F(HandToolsTest, TwoReloadPressesDuringOneReloadTakeOneBattery) {
    TakeOut(ItemType::Flashlight, R"({"isLight":false,"batteryCharge":0.0})");
    player.Inventory->AddItem(ItemType::FlashlightBattery, 2, false);
    Flashlight& light = *player.flashlight;
    ASSERT_TRUE(light.NeedReloading());
    light.Reload();
    // One second in, the reload still runs; with the later 2.5 s it has had 3.5 s and is over.
    StepSeconds(1.0f);
    EXPECT_TRUE(light.isReloadingNow);
    // Calls during a running reload must be ignored, or the second of the two batteries would be
    // spent as well.
    light.Reload();
    light.Reload();
    StepSeconds(2.5f);
    EXPECT_FALSE(light.isReloadingNow);
    EXPECT_FLOAT_EQ(light.flashLightData.batteryCharge, 100.0f);
    EXPECT_EQ(player.Inventory->GetCountAtInventory(ItemType::FlashlightBattery), 1);
    EXPECT_FLOAT_EQ(CellRecord<FlashlightDataSave>().batteryCharge, 100.0f);
}

TEST_F(HandToolsTest, AReloadWithoutABatteryChangesNothing) {
    TakeOut(ItemType::Flashlight, R"({"isLight":false,"batteryCharge":0.0})");
    player.flashlight->Reload();
    // The same 3.5 s in which the reload with a battery finishes, so one begun here would have
    // shown its effect.
    StepSeconds(3.5f);
    EXPECT_FALSE(player.flashlight->isReloadingNow);
    EXPECT_FLOAT_EQ(player.flashlight->flashLightData.batteryCharge, 0.0f);
}

TEST_F(HandToolsTest, ANewExtinguisherSpraysSixtySecondsInAllAcrossUses) {
    TakeOut(ItemType::Extinguisher);
    Extinguisher& tool = *player.extinguisher;
    ASSERT_TRUE(tool.wasActivate);
    tool.fxExtinguisher = engine::SceneObject::Create("Spray", &tool.transform());
    app().SetFrameDeltaTime(0.25f);
    // One held frame of spraying per step of a quarter second, in two uses with a pause between.
    auto spray = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            app().Step();
            model().action = true;
            tool.OnUsing();
            model().action = false;  // the dispatcher's own call in the next step only stops
        }
    };
    // 100 frames of 0.25 s use 25 of the 60 s of fuel and leave 35; the 140 frames further down
    // use exactly those.
    spray(100);
    EXPECT_TRUE(tool.fxExtinguisher->activeSelf());
    model().action = false;
    tool.OnUsing();
    EXPECT_FALSE(tool.fxExtinguisher->activeSelf()) << "a release stops the spray";
    EXPECT_NEAR(CellRecord<ExtinguisherData>().fuel, 35.0f, 1e-3f);
    spray(140);
    EXPECT_NEAR(tool.CurrentFuel(), 0.0f, 1e-3f);
    spray(1);
    EXPECT_FALSE(tool.fxExtinguisher->activeSelf()) << "empty: no spray while held";
    EXPECT_FALSE(ui.buttonExinguish->activeSelf());
    EXPECT_FALSE(tool.CanExtinguish());
}

class CompasTest : public HandToolsTest {
protected:
    CompasTest() {
        // The compass makes its markers from a template looked up by name, so a bare one is
        // registered here and its name set below.
        app().templates().Register("TestCompasMarker", [](engine::SceneObject& root) {
            root.AddComponent<Torvane::Weapons::CompasMarker>();
        });
        player.compas->markerOnCompasTemplate = "TestCompasMarker";
        player.compas->containerMarkers =
            engine::SceneObject::Create("Dial", &player.compas->transform()).transform();
    }
    CompasWorldObject& Target(CompasMarkerType type, float x) {
        engine::SceneObject& object = engine::SceneObject::Create("Target");
        object.transform().SetPosition({x, 0.0f, 10.0f});
        auto& target = object.AddComponent<CompasWorldObject>();
        target.markerType = type;
        target.followTransform = object.transform();
        return target;
    }
    // Whether the marker of each target shows, in the compass's order.
    std::vector<bool> Shown() {
        std::vector<bool> shown;
        // A marker that is gone counts as not shown but keeps its place in the result.
        for (const auto& marker : player.compas->markers)
            shown.push_back(marker && marker->gameObject().activeSelf());
        return shown;
    }
};

TEST_F(CompasTest, OnTheRaftTheDialIsEmptyAndTheStageStays) {
    Target(CompasMarkerType::Kayk, 0.0f);
    TakeOut(ItemType::Compas);
    ASSERT_TRUE(player.compas->wasActivate);
    EXPECT_TRUE(player.compas->markers.empty());
    EXPECT_EQ(player.compas->containerMarkers->childCount(), 0u);
    // IsIsland is not set in this test, so the stage does not move on although a kayak is in the
    // world.
    EXPECT_EQ(player.compas->CurrentStageMission(), 1);
}

TEST_F(CompasTest, UsingTheLastLetterRevealsTheKeyMarkersFromTheNextFrame) {
    manager.IsIsland = true;
    Target(CompasMarkerType::Kayk, 0.0f);
    CompasWorldObject& letter = Target(CompasMarkerType::Letter, 5.0f);
    Target(CompasMarkerType::None, -5.0f);
    Target(CompasMarkerType::Key, -5.0f);
    TakeOut(ItemType::Compas);
    ASSERT_EQ(player.compas->markers.size(), 3u) << "a target of type None gets no marker";
    EXPECT_EQ(player.compas->CurrentStageMission(), 2);
    // The markers stand in the order the targets were created, here kayak, letter, key; the key's
    // stays hidden while a letter is left.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));

    // Destroy is not immediate and the compass has to notice the loss in a later update, so two
    // frames run before the checks.
    engine::Destroy(letter.gameObject());
    app().Step(2);
    EXPECT_EQ(player.compas->CurrentStageMission(), 3);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
    EXPECT_EQ(player.compas->markers[1]->CompasMarkerType(), CompasMarkerType::Key);
}

TEST_F(CompasTest, AKayakAloneRunsTheStageToFinishAndStillShows) {
    manager.IsIsland = true;
    Target(CompasMarkerType::Kayk, 0.0f);
    TakeOut(ItemType::Compas);
    // With no letter and no key in the world, the stages before the last are already passed during
    // TakeOut.
    EXPECT_EQ(player.compas->CurrentStageMission(), 5);
    EXPECT_EQ(Shown(), (std::vector<bool>{true}));
}

}  // namespace
}  // namespace weapons_test
