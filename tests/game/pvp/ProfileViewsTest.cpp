// The PvP nameplate of a user without PvP properties, and the player-profile window's undo of
// only what it changed.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/UiDriver.hpp"
#include "game/pvp/views/PvPPlayerNameplate.hpp"
#include "game/pvp/views/PvPPlayerProfile.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace {

class ProfileViewsTest : public ui_test::UiTestWorld {
protected:
    // Puts the text under the test canvas and hands back its component, which can be assigned
    // straight to a field of the view under test.
    engine::ui::Text& TextNamed(const char* name) {
        return engine::ui::CreateUiObject(name, &canvas()).AddComponent<engine::ui::Text>();
    }
};

TEST_F(ProfileViewsTest, ANameplateWithoutPvPPropertiesShowsLevelZero) {
    // NameText is left unassigned, so Init and Clear must also cope with a nameplate that is wired
    // only in part.
    PvPPlayerNameplate& plate = engine::SceneObject::Create("Plate").AddComponent<PvPPlayerNameplate>();
    plate.LevelText = TextNamed("Level");
    plate.XPText = TextNamed("XP");
    plate.DefaultLevelSprite = "default";
    plate.LevelImage = engine::ui::CreateUiObject("LevelImage", &canvas()).AddComponent<engine::ui::Image>();
    // No player with this id was set up, so level and experience fall back to zero and are shown
    // as "0".
    plate.Init("nobody-known");
    EXPECT_EQ(plate.LevelText->text(), "0");
    EXPECT_EQ(plate.XPText->text(), "0");
    // Clearing is different from showing level zero: the text becomes empty and the image returns
    // to the default sprite.
    plate.Clear();
    EXPECT_EQ(plate.LevelText->text(), "");
    EXPECT_EQ(plate.LevelImage->spriteName(), "default");
}

TEST_F(ProfileViewsTest, TheProfileWindowUndoesOnlyWhatItChanged) {
    PvPPlayerProfile& window = Window<PvPPlayerProfile>("Profile");
    engine::SceneObject& shownBefore = engine::SceneObject::Create("ShownBefore");
    engine::SceneObject& hiddenBefore = engine::SceneObject::Create("HiddenBefore");
    hiddenBefore.SetActive(false);
    engine::SceneObject& toHide = engine::SceneObject::Create("ToHide");
    // The list mixes an active and an inactive object. Closing must therefore remember which one
    // the window switched on, as hiding the whole list would also hide shownBefore.
    window.ObjectsToShow = {shownBefore, hiddenBefore};
    window.ObjectsToHide = {toHide};
    window.OpenWindow();
    // A frame runs after opening, and again after closing, before the active flags are read.
    app().Step();
    EXPECT_TRUE(hiddenBefore.activeSelf());
    EXPECT_FALSE(toHide.activeSelf());
    window.CloseWindow();
    app().Step();
    EXPECT_TRUE(shownBefore.activeSelf()) << "it was active before the window opened";
    EXPECT_FALSE(hiddenBefore.activeSelf());
    EXPECT_TRUE(toHide.activeSelf());
}

}  // namespace
