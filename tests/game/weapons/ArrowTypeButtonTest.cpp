/*
 * Checks that the HUD's arrow switch button shows the kind and count of a launcher's ammunition
 * and that pressing it changes the kind. The first test raises the static events of Bow and
 * Crossbow by hand, then reads the sprite name and the count text back from the button. The second
 * fills the inventory, takes a launcher out and sends pointer events, so the change runs from the
 * button to the launcher and back to the button.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/scenes/HudControls.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/MobileButton.hpp"
#include "game/ui/buttons/ButtonSwitchArrowType.hpp"
#include "tests/game/weapons/WeaponsTestWorld.hpp"

namespace weapons_test {
namespace {

using Torvane::ItemType;
using Torvane::UI::ButtonActions::ButtonSwitchArrowType;

// The weapons' world with the HUD's touch controls as the content lays them out.
class ArrowTypeButtonTest : public WeaponsTestWorld {
protected:
    ArrowTypeButtonTest() { content::AddTouchControls(ui, hud); }

    engine::SceneObject& button() { return *ui.buttonArrowTypeSwitch; }
    ButtonSwitchArrowType& look() { return *button().GetComponent<ButtonSwitchArrowType>(); }
    const std::string& Icon() { return button().GetComponent<engine::ui::Image>()->spriteName(); }
    const std::string& CountShown() { return look().countArrowTexts.front()->text(); }
    // Presses and releases the button as a touch does.
    void Press() {
        // Frames run while the button is held and again after its release, so per-frame code sees
        // both states before the caller asserts.
        MobileButton& touch = *button().GetComponent<MobileButton>();
        engine::ui::PointerEventData data;
        touch.OnPointerDown(data);
        app().Step(2);
        touch.OnPointerUp(data);
        app().Step(2);
    }

    // Being a member initialiser, this runs after the base world is built and before the
    // constructor body, which passes the object to AddTouchControls.
    engine::SceneObject& hud = engine::ui::CreateUiObject("Hud");
};

TEST_F(ArrowTypeButtonTest, TheShownButtonFollowsBothLaunchersKindsAndCountsAndAHiddenOneListensToNone) {
    ASSERT_NE(button().GetComponent<ButtonSwitchArrowType>(), nullptr);
    ASSERT_FALSE(button().activeSelf()) << "shown only with a bow or crossbow in hand";
    button().SetActive(true);
    const std::string normal = look().normalArrowSprite;
    const std::string poison = look().poisonArrowSprite;
    // With equal sprite names the icon checks below would pass whatever the button showed.
    ASSERT_NE(normal, poison);
    struct Case {
        const char* what;
        void (*raise)();
        const std::string* icon;
        const char* count;
    };
    // The cases share one button and build on each other: "bow none" comes after a poison case, so
    // its fall to the normal icon is visible, and "count only" expects the icon that case left.
    for (const Case& c : {
             Case{"bow poison", [] { Bow::ArrowTypeSwitched().Raise(ProjectileType::Poison, 3); }, &poison,
                  "3"},
             Case{"crossbow normal", [] { Crossbow::ArrowTypeSwitched().Raise(ProjectileType::Normal, 7); },
                  &normal, "7"},
             Case{"crossbow poison", [] { Crossbow::ArrowTypeSwitched().Raise(ProjectileType::Poison, 1); },
                  &poison, "1"},
             Case{"bow none", [] { Bow::ArrowTypeSwitched().Raise(ProjectileType::None, 0); }, &normal, "0"},
             Case{"count only", [] { Crossbow::CountArrowChanged().Raise(12); }, &normal, "12"},
             Case{"unknown kind", [] { Bow::ArrowTypeSwitched().Raise(static_cast<ProjectileType>(9), 4); },
                  &normal, "4"},
         }) {
        SCOPED_TRACE(c.what);
        c.raise();
        EXPECT_EQ(Icon(), *c.icon);
        EXPECT_EQ(CountShown(), c.count);
    }
    Bow::CountArrowChanged().Raise(6);
    EXPECT_EQ(Icon(), normal) << "a count change leaves the icon";

    // 30 and 31 differ from each other and from the 6 shown last, so a hidden button that still
    // took the latest event would be caught by its text.
    button().SetActive(false);
    Bow::ArrowTypeSwitched().Raise(ProjectileType::Poison, 30);
    Crossbow::CountArrowChanged().Raise(31);
    EXPECT_EQ(Icon(), normal);
    EXPECT_EQ(CountShown(), "6");
}

TEST_F(ArrowTypeButtonTest, APressSwitchesTheHeldLaunchersKindAndTheButtonShowsIt) {
    struct Case {
        ItemType launcher;
        ProjectileType first;
        int32_t firstCount;
        ProjectileType switched;
        int32_t switchedCount;
    };
    // Each stack has its own size, so the count shown also tells which kind is selected: 2 and 3
    // for the bow, 4 and 5 for the crossbow.
    player.Inventory->AddItem(ItemType::BowArrow_Level1, 2, false);
    player.Inventory->AddItem(ItemType::BowArrow_Poison, 3, false);
    player.Inventory->AddItem(ItemType::CrossbowBolt, 4, false);
    player.Inventory->AddItem(ItemType::CrossbowBoltPoison, 5, false);
    const auto kindHeld = [this](ItemType launcher) {
        return launcher == ItemType::Bow ? player.bow->_currentProjectileType
                                         : player.crossbow->currentProjectileType;
    };
    // The bow starts on poison and goes from 3 to 2, the crossbow starts on normal and goes from 4
    // to 5, so both directions of the switch are covered.
    for (const Case& c : {Case{ItemType::Bow, ProjectileType::Poison, 3, ProjectileType::Normal, 2},
                          Case{ItemType::Crossbow, ProjectileType::Normal, 4, ProjectileType::Poison, 5}}) {
        SCOPED_TRACE(static_cast<int>(c.launcher));
        TakeOut(c.launcher);
        ASSERT_TRUE(button().activeSelf());
        ASSERT_EQ(kindHeld(c.launcher), c.first);
        const std::string& firstIcon =
            c.first == ProjectileType::Poison ? look().poisonArrowSprite : look().normalArrowSprite;
        EXPECT_EQ(Icon(), firstIcon);
        EXPECT_EQ(CountShown(), std::to_string(c.firstCount));

        Press();
        EXPECT_EQ(kindHeld(c.launcher), c.switched);
        const std::string& switchedIcon =
            c.switched == ProjectileType::Poison ? look().poisonArrowSprite : look().normalArrowSprite;
        EXPECT_EQ(Icon(), switchedIcon);
        EXPECT_EQ(CountShown(), std::to_string(c.switchedCount));
    }
}

}  // namespace
}  // namespace weapons_test
