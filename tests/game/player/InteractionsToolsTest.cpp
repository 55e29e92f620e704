/*
 * Drives the player's held tools against simple targets: water on fires, spear strikes, blocking,
 * the buttons of the pistol and flashlight, and zip lines between posts. The fixture supplies the
 * layers, camera, save data and HUD buttons that the tests rely on. Most input goes through
 * virtual buttons or the held item followed by app steps, while the spear attack and the zip line
 * toggles are called directly. Results are read from the hand's cell, the fire's model, the
 * recorded hits, the HUD and the save data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/effects/LineRenderer.hpp"
#include "engine/input/VirtualInput.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/render/Camera.hpp"
#include "game/building/fire/FireDovo.hpp"
#include "game/devices/zipline/ZipLineBaseBuilding.hpp"
#include "game/player/FirstPersonController.hpp"
#include "game/player/Interactions.hpp"
#include "game/player/damage/AbstractDamagable.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/utils/components/LayerManager.hpp"
#include "game/weapons/HeldTools.hpp"
#include "tests/game/player/PlayerTestWorld.hpp"

namespace player_test {
namespace {

using Torvane::ItemType;
using Torvane::Building::FireDovo;
using Torvane::Building::ZipLineBaseBuilding;

// The local player standing on deck with a camera looking ahead, every ray layer on.
class InteractionsToolsTest : public PlayerTestWorld {
protected:
    InteractionsToolsTest() {
        auto& layers = engine::SceneObject::Create("Layers").AddComponent<LayerManager>();
        layers.interactPickupLayerMask = ~0;
        layers.damagableLayerMask = ~0;
        player_.fpsController->SetEnabled(false);
        player_.SetCurrentState(PlayerState::Stay);
        auto& camera = engine::SceneObject::Create("TestCamera").AddComponent<engine::Camera>();
        player_.cameraControll->mainCamera = camera;
        save_ = &engine::SceneObject::Create("Saves").AddComponent<SaveLoadManager>();
        save_->SavingData.ResetSave();
        // The list holds pointers to members, so one loop gives each of these five HUD fields a
        // separate object for the tests to see switched on and off.
        for (auto button :
             {&BaseUIManager::buttonShot, &BaseUIManager::buttonReload, &BaseUIManager::buttonSwitchLight,
              &BaseUIManager::buttonReloadFlashlight, &BaseUIManager::cancelActionButton})
            ui_.*button = engine::SceneObject::Create("HudButton");
    }
    // A fire of the stage 2 units ahead of the camera.
    FireDovo& FireAhead(FireDovoStage stage) {
        engine::SceneObject& object = engine::SceneObject::Create("Fire");
        object.transform().SetPosition(engine::Vector3{0.0f, 0.0f, 2.0f});
        object.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3{1.0f, 1.0f, 1.0f});
        object.SetTag("Fire");
        auto& fire = object.AddComponent<FireDovo>();
        fire.Init(nullptr, std::make_shared<FireDovoModel>(FireDovoModel{stage, 0.0f, 100.0f}));
        return fire;
    }
    // Holds the button down through all the frames and releases it after the last, so the count is
    // of pressed frames and not of separate presses.
    void PressActionFor(int frames) {
        engine::VirtualInput::Current().PressButton("Action");
        for (int frame = 0; frame < frames; ++frame) app().Step();
        engine::VirtualInput::Current().ReleaseButton("Action");
    }

    SaveLoadManager* save_ = nullptr;
};

TEST_F(InteractionsToolsTest, WaterOnAFireLeavesTheRightCellBehind) {
    struct Case {
        std::string name;
        ItemType held;
        int32_t quantity;
        FireDovoStage stage;
        // None means the cell is expected to be empty, and the quantity is then not compared.
        ItemType leftItem;
        int32_t leftQuantity;
        FireDovoStage stageAfter;
        bool fireOut;
    };
    // Each use takes one unit: a bottle of 3 goes to 2 while the fire falls from Medium to Small.
    // A full cup turns into an empty Cup instead of vanishing, whereas the last unit of a bottle
    // leaves nothing. A Small fire has no lower stage to show, so it keeps that stage and goes
    // out.
    for (const Case& c : {Case{"a full cup on a big fire", ItemType::CupFull, 1, FireDovoStage::Big,
                               ItemType::Cup, 1, FireDovoStage::Medium, false},
                          Case{"a full cup on a small fire", ItemType::CupFull, 1, FireDovoStage::Small,
                               ItemType::Cup, 1, FireDovoStage::Small, true},
                          Case{"a water bottle", ItemType::WaterBottle, 3, FireDovoStage::Medium,
                               ItemType::WaterBottle, 2, FireDovoStage::Small, false},
                          Case{"the last of a bottle", ItemType::WaterBottle, 1, FireDovoStage::Big,
                               ItemType::None, 0, FireDovoStage::Medium, false}}) {
        SCOPED_TRACE(c.name);
        FireDovo& fire = FireAhead(c.stage);
        hand_.AddToModel(0, c.held, c.quantity);
        PressActionFor(1);
        EXPECT_EQ(hand_.GetItemType(), c.leftItem);
        if (c.leftItem != ItemType::None) {
            EXPECT_EQ(hand_.quantity[0], c.leftQuantity);
        }
        EXPECT_EQ(fire.currentModel->stageFire, c.stageAfter);
        EXPECT_EQ(!fire.active, c.fireOut);
        // The fire is removed before the spare step. Without that step the next case's single
        // press would fall on the skipped frame and pour nothing.
        engine::DestroyImmediate(fire.gameObject());
        app().Step();  // the frame after the action dispatches nothing
    }
}

TEST_F(InteractionsToolsTest, APouredCupIsAnActionThatSkipsTheNextFrame) {
    FireDovo& fire = FireAhead(FireDovoStage::Big);
    hand_.AddToModel(0, ItemType::WaterBottle, 5);
    // Two pressed frames on a bottle of 5 would leave 3 if both poured; with the skip 4 remain,
    // and Big falls by one stage to Medium.
    PressActionFor(2);
    EXPECT_EQ(hand_.quantity[0], 4) << "the second pressed frame is the skipped one";
    EXPECT_EQ(fire.currentModel->stageFire, FireDovoStage::Medium);
}

// A target that records the hits it takes.
class HitTarget final : public AbstractDamagable {
public:
    // Kept in order with repeats, so comparing the whole list also catches a second hit from one
    // strike.
    std::vector<DamageType> hits;
    AbstractDamagable* lastDealer = nullptr;
    void TakeDamage(DamageType damageType, AbstractDamagable* initiator, const engine::Vector3&,
                    const engine::Vector3&) override {
        hits.push_back(damageType);
        lastDealer = initiator;
    }
    void TakeFlatDamage(float, DamageType) override {}
    bool IsDead() const override { return false; }
    const engine::RpcTableBase& rpcTable() const override {
        // Static so that the returned reference stays valid after the call; the table is built on
        // the first call and then reused.
        static const auto table = DamagableRpcTable<HitTarget>();
        return table;
    }
};

TEST_F(InteractionsToolsTest, TheSpearStrikesWhatIsWithinReachWithItsOwnDamageType) {
    struct Case {
        std::string name;
        float distance;
        bool metalShown;
        std::vector<AbstractDamagable::DamageType> hits;
    };
    using D = AbstractDamagable::DamageType;
    for (const Case& c : {Case{"a spear within reach", 2.0f, false, {D::Spear}},
                          Case{"a metal spear within reach", 2.0f, true, {D::MetalSpear}},
                          Case{"beyond reach", 3.5f, false, {}}}) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& object = engine::SceneObject::Create("Target");
        // The box is 0.5 deep, so its near face lies at distance + 0.15: 2.15 for the cases in
        // reach and 3.65 for the one beyond.
        object.transform().SetPosition(engine::Vector3{0.0f, 0.0f, c.distance + 0.4f});
        object.AddComponent<engine::BoxCollider>().SetSize(engine::Vector3{0.5f, 0.5f, 0.5f});
        auto& target = object.AddComponent<HitTarget>();
        // Showing the metal spear is what makes the strike report MetalSpear; with it hidden the
        // strike reports Spear.
        player_.metalSpear->gameObject().SetActive(c.metalShown);
        player_.Interactions->Attack();
        EXPECT_EQ(target.hits, c.hits);
        engine::DestroyImmediate(object);
    }
}

TEST_F(InteractionsToolsTest, AHeldBlockWithASpearBlocksAndItsReleaseEndsTheBlock) {
    Hold(ItemType::Spear);
    engine::VirtualInput::Current().PressButton("Block");
    // Two frames pass after each change of the button before the state is read, so the test
    // doesn't demand that the block starts or ends within the first.
    app().Step();
    app().Step();
    EXPECT_TRUE(player_.IsBlockDamage());
    EXPECT_TRUE(ui_.buttonAttack->activeSelf());
    engine::VirtualInput::Current().ReleaseButton("Block");
    app().Step();
    app().Step();
    EXPECT_FALSE(player_.IsBlockDamage());
}

TEST_F(InteractionsToolsTest, TheFlarePistolAndFlashlightOfferWhatTheyCanDo) {
    struct Case {
        std::string name;
        ItemType held;
        bool loaded;
        engine::Ref<engine::SceneObject> BaseUIManager::*shown;
        engine::Ref<engine::SceneObject> BaseUIManager::*hidden;
    };
    for (const Case& c : {Case{"a loaded pistol", ItemType::SignalPistol, true, &BaseUIManager::buttonShot,
                               &BaseUIManager::buttonReload},
                          Case{"an empty pistol", ItemType::SignalPistol, false, &BaseUIManager::buttonReload,
                               &BaseUIManager::buttonShot},
                          Case{"a charged flashlight", ItemType::Flashlight, true,
                               &BaseUIManager::buttonSwitchLight, &BaseUIManager::buttonReloadFlashlight},
                          Case{"a flat flashlight", ItemType::Flashlight, false,
                               &BaseUIManager::buttonReloadFlashlight, &BaseUIManager::buttonSwitchLight}}) {
        SCOPED_TRACE(c.name);
        // Both tools get the same state, 1 or 0 for ammo and charge alike, so the held item alone
        // decides which pair of buttons is at stake.
        player_.signalPistol->signalPistolModel.currentAmmo = c.loaded ? 1 : 0;
        player_.flashlight->flashLightData.batteryCharge = c.loaded ? 1.0f : 0.0f;
        Hold(c.held);
        app().Step();
        EXPECT_TRUE((ui_.*c.shown)->activeSelf());
        EXPECT_FALSE((ui_.*c.hidden)->activeSelf());
        Hold(ItemType::Planks);
        app().Step();
        EXPECT_FALSE((ui_.*c.shown)->activeSelf()) << "another item hides both";
    }
}

TEST_F(InteractionsToolsTest, AZipLineToItsOwnPostIsNotStoredAndOneToAnotherIs) {
    auto& from = engine::SceneObject::Create("PostA").AddComponent<ZipLineBaseBuilding>();
    auto& to = engine::SceneObject::Create("PostB").AddComponent<ZipLineBaseBuilding>();
    from.id = 3;
    to.id = 8;
    to.transform().SetPosition(engine::Vector3{5.0f, 0.0f, 0.0f});
    Interactions& interactions = *player_.Interactions;

    // The first toggle on a post opens the connecting mode and creates the line; the next toggle
    // closes the mode, whichever post it names.
    interactions.ToggleConnectionMode(from);
    EXPECT_TRUE(interactions.zipLineConnectedMode);
    ASSERT_TRUE(interactions.connectingLine);
    EXPECT_EQ(interactions.connectingLine->gameObject().name(), "ZipLine");
    // The cancel button is read after a frame has run with the mode on. When the mode ends, the
    // button must already be off without another step.
    app().Step();
    EXPECT_TRUE(ui_.cancelActionButton->activeSelf());
    interactions.ToggleConnectionMode(from);
    EXPECT_TRUE(save_->SavingData.zipLineConnections.empty());
    EXPECT_FALSE(interactions.zipLineConnectedMode);
    EXPECT_FALSE(ui_.cancelActionButton->activeSelf());

    interactions.ToggleConnectionMode(from);
    interactions.ToggleConnectionMode(to);
    // Asserted, as front() on an empty vector is undefined. The entry runs from the first post
    // toggled to the second, 3 to 8.
    ASSERT_EQ(save_->SavingData.zipLineConnections.size(), 1u);
    EXPECT_EQ(save_->SavingData.zipLineConnections.front().from, 3);
    EXPECT_EQ(save_->SavingData.zipLineConnections.front().to, 8);
    EXPECT_TRUE(save_->SavingData.zipLineConnections.front().cable);
    EXPECT_FALSE(interactions.connectingLine);
}

}  // namespace
}  // namespace player_test
