/*
 * Checks how hand tools are activated, put away, broken and initialised, and how a blade's trigger
 * passes contacts to its weapon. Most cases put an item into hotbar cell 0 with Hold, let the arms
 * finish through Settle, then read the tool components on the player. To break a tool they call
 * DamageItem on that cell. The last two cases go around the hotbar: one calls an axe's methods
 * directly, the other builds its own weapon, blade and target.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/Colliders.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/player/ActiveItem.hpp"
#include "game/weapons/PlayerWeaponPvPTrigger.hpp"
#include "tests/game/weapons/ToolsTestWorld.hpp"

namespace weapons_test {
namespace {

using Torvane::ItemType;
using Torvane::Weapons::PlayerBaseWeapon;

class ToolFrameworkTest : public ToolsTestWorld {
protected:
    // Lets the arms' animator play its hide and show steps out.
    void Settle() { app().Step(40); }
    // Goes by the wasActivate flag rather than by which objects are shown, so it reports what the
    // tools themselves record.
    std::vector<PlayerBaseWeapon*> ActiveTools() {
        std::vector<PlayerBaseWeapon*> active;
        for (PlayerBaseWeapon* tool : player.GetComponentsInChildren<PlayerBaseWeapon>(true))
            if (tool->wasActivate) active.push_back(tool);
        return active;
    }
};

TEST_F(ToolFrameworkTest, ABreakWhileSelectedPutsTheToolAwayAndEmptiesTheCellInTheSameCall) {
    const struct {
        ItemType item;
        // Looked up after Hold and Settle, and returned as the common base so one loop can check
        // both tools.
        std::function<PlayerBaseWeapon*(Player&)> tool;
    } cases[] = {{ItemType::HookWithRope, [](Player& p) { return p.hook.get(); }},
                 {ItemType::Axe, [](Player& p) { return p.axe.get(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        // Condition 1 leaves the item a single DamageItem call away from breaking.
        Hold(c.item, 1);
        Settle();
        PlayerBaseWeapon& tool = *c.tool(player);
        ASSERT_TRUE(tool.wasActivate);
        database.DamageItem(cell());
        // No frame is stepped after the damage, so a put-away delayed to a later frame would fail
        // here.
        EXPECT_FALSE(tool.wasActivate);
        EXPECT_FALSE(tool.gameObject().activeSelf());
        EXPECT_TRUE(cell().IsEmpty());
    }
    EXPECT_EQ(player.hook->currentState, HookState::None);
}

TEST_F(ToolFrameworkTest, ABrokenHammerStaysInHandForItsAnimationUnlessAnotherHammerComesFirst) {
    const struct {
        ItemType item;
        bool another;
    } cases[] = {{ItemType::Hammer, false}, {ItemType::HammerDurable, true}};
    for (const auto& [item, another] : cases) {
        SCOPED_TRACE(another);
        Hold(item, 1);
        Settle();
        Torvane::Weapons::Hammer& hammer = *player.hammer;
        ASSERT_TRUE(hammer.wasActivate);
        database.DamageItem(cell());
        EXPECT_TRUE(cell().IsEmpty());
        // 2.9 s and then 0.2 s bracket a three-second wait: the broken hammer is still shown at
        // 2.9 s and gone by 3.1 s, unless it was activated in between.
        StepSeconds(2.9f);
        EXPECT_TRUE(hammer.gameObject().activeSelf());
        if (another) hammer.OnActivate();
        StepSeconds(0.2f);
        EXPECT_EQ(hammer.wasActivate, another);
        EXPECT_EQ(hammer.gameObject().activeSelf(), another);
        // Leaves the hammer put away whichever way the case ended.
        hammer.OnDeactivate();
    }
}

TEST_F(ToolFrameworkTest, TheHammerShowsTheModelOfTheHammerInTheCell) {
    // Durable, plain, durable: the switch is tried in both directions on the one component.
    for (ItemType item : {ItemType::HammerDurable, ItemType::Hammer, ItemType::HammerDurable}) {
        SCOPED_TRACE(static_cast<int>(item));
        Hold(item);
        Settle();
        Torvane::Weapons::Hammer& hammer = *player.hammer;
        EXPECT_TRUE(hammer.wasActivate) << "the same component serves both hammers";
        EXPECT_EQ(hammer.strongHammer->activeSelf(), item == ItemType::HammerDurable);
        EXPECT_EQ(hammer.hammer->activeSelf(), item == ItemType::Hammer);
    }
}

TEST_F(ToolFrameworkTest, SwitchingHooksKeepsTheHookActiveWithTheOtherLookAndAnEmptyCellActivatesNothing) {
    for (ItemType item : {ItemType::HookWithRope, ItemType::HookWithRopeDurable, ItemType::HookWithRope}) {
        SCOPED_TRACE(static_cast<int>(item));
        Hold(item);
        Settle();
        const bool durable = item == ItemType::HookWithRopeDurable;
        // Comparing the whole list also catches a second tool left active beside the hook.
        EXPECT_EQ(ActiveTools(), std::vector<PlayerBaseWeapon*>{player.hook.get()});
        EXPECT_EQ(player.hook->currentState, HookState::Idle);
        EXPECT_EQ(player.hook->_hookView->hookDurable->activeSelf(), durable);
        EXPECT_EQ(player.hook->hookConfiguration,
                  durable ? player.hook->durableConfiguration : player.hook->normalConfiguration);
    }
    // Hold fills cell 0 and no other, so this selects a cell without an item.
    ui.BottomPanelWindow->SelectSlot(1);
    Settle();
    EXPECT_TRUE(ActiveTools().empty());
    EXPECT_EQ(player.hook->currentState, HookState::None);
}

TEST_F(ToolFrameworkTest, AToolOnlyUndoesAnActivationAndInitialisesOnce) {
    Torvane::Weapons::Axe& axe = *player.axe;
    axe.OnDeactivate();
    EXPECT_FALSE(axe.IsInitialized());
    axe.OnActivate();
    EXPECT_TRUE(axe.IsInitialized());
    EXPECT_TRUE(axe.gameObject().activeSelf());
    axe.OnDeactivate();
    EXPECT_FALSE(axe.gameObject().activeSelf());
    // Shown by hand, without OnActivate, so the object is visible while the tool still counts as
    // inactive. That separates a tool that checks its own flag from one that simply hides its
    // object.
    axe.gameObject().SetActive(true);
    axe.OnDeactivate();
    EXPECT_TRUE(axe.gameObject().activeSelf()) << "an inactive tool ignores a deactivation";
}

// A weapon that counts the contacts its triggers report.
class CountingWeapon : public PlayerBaseWeapon {
public:
    int contacts = 0;
    void OnPvPTriggerEnter(engine::Collider&) override { ++contacts; }
};

TEST_F(ToolFrameworkTest, AWeaponTriggerMovesToItsLayerAndReportsContactsToTheWeaponAbove) {
    // The name has to be registered before the trigger is added, because the blade's layer is read
    // before any frame runs.
    engine::LayerMask::SetLayerName(24, Torvane::Weapons::PlayerWeaponPvPTrigger::kLayerName);
    for (bool onStay : {false, true}) {
        SCOPED_TRACE(onStay);
        // Away from the player's own colliders.
        engine::SceneObject& weaponObject = engine::SceneObject::Create("Weapon");
        weaponObject.transform().SetPosition({100.0f, 0.0f, 100.0f});
        CountingWeapon& weapon = weaponObject.AddComponent<CountingWeapon>();
        // The blade is a child object without a weapon of its own, so its contacts have to be
        // reported up to the parent.
        engine::SceneObject& blade = engine::SceneObject::Create("Blade", &weaponObject.transform());
        blade.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        blade.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& trigger = blade.AddComponent<Torvane::Weapons::PlayerWeaponPvPTrigger>();
        trigger.UseOnStay = onStay;
        EXPECT_EQ(blade.layer(), 24);
        engine::SceneObject& target = engine::SceneObject::Create("Target");
        target.transform().SetPosition({100.0f, 0.0f, 100.0f});
        target.AddComponent<engine::BoxCollider>();
        app().Step(10);
        // Ten frames of unbroken overlap give one contact on entry alone, and more when staying
        // counts too. Zero contacts would also pass this line when onStay is false, so the next
        // line rules that out.
        EXPECT_EQ(weapon.contacts > 1, onStay);
        EXPECT_GE(weapon.contacts, 1);
        // Both passes use the same spot; the old objects must be gone before the next pass builds
        // its own there.
        engine::Destroy(target);
        engine::Destroy(weaponObject);
        app().Step();
    }
}

}  // namespace
}  // namespace weapons_test
