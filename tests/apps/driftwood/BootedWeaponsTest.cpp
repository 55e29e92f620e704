/*
 * Takes each weapon out of hotbar cell 0 in the booted game, uses it once and expects no logged
 * error at the end. A behaviour placed on the input controller's object writes the press, hold and
 * release flags into the input model. The test only sets how many frames a hold lasts and then
 * steps the app. The signal pistol is instead reloaded and fired by direct calls, with its ammo
 * count checked after each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/input/InputController.hpp"
#include "game/items/ItemType.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/player/Player.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/BottomPanelWindow.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

using Torvane::ItemType;

// Holds the action or the bait input for the frames asked, after the hub has read its devices.
class WeaponKeys : public engine::Behaviour {
public:
    // Frames still to be held. The test sets the number, and each update takes one off until it
    // reaches zero.
    int actionFrames = 0;
    int baitFrames = 0;

protected:
    void Update() override {
        // Input() gives a const view, so the constness is cast away to overwrite the flags in
        // place.
        auto& model = const_cast<Torvane::InputSystem::InputControllerModel&>(
            Torvane::InputSystem::InputController::Instance()->Input());
        Press(actionFrames, actionHeld_, model.actionDown, model.action, model.actionUp);
        Press(baitFrames, baitHeld_, model.baitDown, model.bait, model.baitUp);
    }

private:
    // The edges come from comparing this frame with the last. With frames = 2, the first call sets
    // down and held, the second held alone, the third up alone, and later calls clear all three.
    static void Press(int& frames, bool& wasHeld, bool& down, bool& held, bool& up) {
        const bool now = frames > 0;
        down = now && !wasHeld;
        held = now;
        up = !now && wasHeld;
        wasHeld = now;
        if (frames > 0) --frames;
    }
    bool actionHeld_ = false;
    bool baitHeld_ = false;
};

class BootedWeaponsTest : public booted_test::BootedInGameTest {
protected:
    // The item in hotbar cell 0, taken into the hand; true once its tool is out.
    bool TakeOut(Player& player, ItemType item, int32_t quantity, const std::string& data,
                 const Torvane::Weapons::PlayerBaseWeapon& tool) {
        // Cell 0 is used for every item, so each call overwrites the weapon before it.
        player.Inventory->hotBar[0]->SetSlotModelAt(0, static_cast<int32_t>(item), 100, quantity, quantity,
                                                    data);
        player.Inventory->activeSlot->SetActiveSlot(*player.Inventory->hotBar[0], 0);
        Ui().BottomPanelWindow->UpdateViewAllSlots();
        return StepUntil([&] { return tool.wasActivate; }, 300);
    }
};

TEST_F(BootedWeaponsTest, EachWeaponIsUsedOnceFromTheHotbarWithNoErrorLogged) {
    Player& player = *Player::Instance();
    // On the hub's own object: it runs right after the hub's reader and before the player.
    WeaponKeys& keys =
        Torvane::InputSystem::InputController::Instance()->gameObject().AddComponent<WeaponKeys>();
    player.Inventory->AddItem(ItemType::BowArrow_Level1, 3, false);
    player.Inventory->AddItem(ItemType::CrossbowBolt, 4, false);
    player.Inventory->AddItem(ItemType::SignalPistolAmmo, 1, false);
    struct Use {
        ItemType item;
        const Torvane::Weapons::PlayerBaseWeapon* tool;
        int32_t quantity;
        std::string data;
        bool bait;
    };
    // The crossbow's data marks it as already reloaded, so its single use needs no reload step.
    // The last field picks the bait input over the action input.
    const std::vector<Use> uses{
        {ItemType::Mace, player.mace.get(), 1, "", false},
        {ItemType::Katana, player.katana.get(), 1, "", false},
        {ItemType::Knukle, player.knukle.get(), 1, "", false},
        {ItemType::Whip, player.whip.get(), 1, "", false},
        {ItemType::Pickaxe, player.pickAxe.get(), 1, "", false},
        {ItemType::Spear, player.spear.get(), 1, "", false},
        {ItemType::MetalSpear, player.metalSpear.get(), 1, "", false},
        {ItemType::ThrowingAxe, player.throwingAxe.get(), 2, "", false},
        {ItemType::Bow, player.bow.get(), 1, "", false},
        {ItemType::Crossbow, player.crossbow.get(), 1, R"({"projectileType":154,"isReloaded":true})", false},
        {ItemType::Bait, player.bait.get(), 2, "", true},
        {ItemType::BaitPoison, player.baitPoison.get(), 2, "", true},
    };
    for (const Use& use : uses) {
        // All items share the same assertions, so the trace tells which item failed.
        SCOPED_TRACE(static_cast<int>(use.item));
        ASSERT_TRUE(TakeOut(player, use.item, use.quantity, use.data, *use.tool))
            << "the tool did not come out";
        (use.bait ? keys.baitFrames : keys.actionFrames) = 40;
        // The 40 held frames and the release after them fit within these 150, leaving the input
        // idle before the next item.
        app().Step(150);
    }
    ASSERT_TRUE(TakeOut(player, ItemType::SignalPistol, 1, "", *player.signalPistol));
    app().Step(40);
    player.signalPistol->Reload();
    app().Step(250);
    // The single signal round added at the start accounts for the 1 here and the 0 after the shot.
    EXPECT_EQ(player.signalPistol->CurrentAmmo(), 1);
    player.signalPistol->Shoot();
    app().Step(120);
    EXPECT_EQ(player.signalPistol->CurrentAmmo(), 0);
    // Read once after all the uses, so an error from any of them fails the test here.
    EXPECT_EQ(Errors(), "");
}

}  // namespace
