// The customization screen in the booted game's window: reached from the main menu and from the pause
// window, it shows the character, dresses it as the player chooses and hands the look to play.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/render/Camera.hpp"
#include "engine/render/RenderDevice.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/customization/screen/BuyPreviewCustomizationWindow.hpp"
#include "game/customization/screen/CategoryUI.hpp"
#include "game/customization/screen/ColorMultiPickerWindow.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "game/player/Player.hpp"
#include "game/player/PlayerSpawner.hpp"
#include "game/weapons/Hook.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"
#include "tests/apps/driftwood/BootedWindow.hpp"

namespace {

using Torvane::GameState;

// Drives the customization screen by clicking objects found by their scene path, and judges the
// result both by the game's state and by the drawn picture. The picture is sampled in small
// patches around a point of the shown body or weapon, so a test compares a patch from before a
// choice with one from after it. Cells, patches and pages all belong to the open screen, so a test
// opens the screen and then the page before it asks for them.
class BootedCustomizationWindowTest : public booted_window::HiddenWindowGameTest {
protected:
    // Throws with the path when nothing is there, so a renamed object ends the test with a
    // readable message and not with a null access.
    static engine::SceneObject& Named(const engine::Transform& root, const std::string& path) {
        engine::Transform* found = const_cast<engine::Transform&>(root).Find(path);
        if (!found) throw std::logic_error("no " + path);
        return found->gameObject();
    }

    // Needs the manager to exist, so wait with ScreenUp before the first use.
    static CustomizationManager& Screen() { return *CustomizationManager::Instance(); }
    static CustomizationPlayer& Shown() { return *Screen().CurrentCustomizationPlayer(); }
    // Item ids start with the sex of the shown body: for a male body "Hat3" becomes "MaleHat3".
    // Weapon skins such as "Hook_Golden" have no such prefix and are passed as they are.
    static std::string Id(const std::string& item) {
        return (Screen().CurrentSexPlayer() == SexPlayerType::Male ? "Male" : "Female") + item;
    }

    // The customization screen's cell of the item on its page; null when it is not built.
    static SkinItemUI* Cell(const std::string& id) {
        // Cells on a page that is not showing are inactive and are skipped, so the item's page has
        // to be open.
        for (const auto& strip : Screen().createdCustomizationCategories)
            for (const auto& cell : strip->skinViews)
                if (cell && cell->Id() == id && cell->gameObject().activeInHierarchy()) return cell.get();
        return nullptr;
    }

    // The pixels around where a bone of the shown body stands on the stage camera's picture.
    static std::vector<engine::Color32> Around(const engine::PixelBlock& screen, const std::string& bone,
                                               const engine::Vector3& offset = engine::Vector3(0.0f)) {
        const engine::Transform* found = Shown().transform().Find(bone);
        const engine::Camera* camera =
            Screen().transform().Find("Stage/StageCamera")->gameObject().GetComponent<engine::Camera>();
        // A missing bone or camera gives an empty patch, which counts as zero pixels in the
        // helpers below.
        if (!found || !camera) return {};
        return booted_window::PatchAround(screen, *camera, found->position() + offset, 3);
    }

    static int OffBackdrop(const std::vector<engine::Color32>& patch) {
        // In bytes this is about 41, 69, 92. A pixel within the tolerance of 12 is taken as empty
        // stage, and the rest count as something drawn in front of it.
        const engine::Color32 backdrop = engine::ToColor32({0.16f, 0.27f, 0.36f, 1.0f});
        int count = 0;
        for (const engine::Color32& pixel : patch)
            if (!booted_window::Near(pixel, backdrop, 12)) ++count;
        return count;
    }

    // Patches are placed through the stage camera, so two pictures can be compared only after it
    // has come to rest on the page's view.
    void OpenPage(const std::string& tab) {
        Click(Named(Screen().transform(), "CustomizationCanvas/Pages/Tabs/" + tab + "Tab"));
        Frames(80);  // the camera's flight
    }

    // Pixels of the patch that are plainly red.
    static int Red(const std::vector<engine::Color32>& patch) {
        int count = 0;
        // Red has to lead both other channels by more than 60: 200, 120, 90 counts, while 200,
        // 150, 90 does not, as 150 + 60 is above 200. This keeps fair hair and skin tones from
        // passing as red.
        for (const engine::Color32& pixel : patch)
            if (pixel.r > pixel.g + 60 && pixel.r > pixel.b + 60) ++count;
        return count;
    }

    // The assertion returns from this helper only, so callers ask HasFatalFailure before they go
    // on.
    void OpenFromMenu() {
        Click(Named(Ui().MainMenuWindow->transform(), "Buttons/CustomizationButton"));
        ASSERT_TRUE(ScreenUp()) << "the screen opens from the menu";
    }

    bool ScreenUp() {
        return StepUntil(
            [] {
                // The instance is tested first because Screen() dereferences it; the shown player
                // comes last, once the screen is set up.
                return CustomizationManager::Instance() && Screen().gameObject().activeInHierarchy() &&
                       Screen().IsSetUp() && Screen().CurrentCustomizationPlayer();
            },
            600);
    }
};

// Covers both kinds of choice: an owned top is selected and stays, while a locked hat is only
// tried on and makes the back button ask first.
TEST_F(BootedCustomizationWindowTest, TheMenuButtonShowsTheCharacterThatDressesAsChosenAndBackReturns) {
    Frames(2);
    Click(Named(Ui().MainMenuWindow->transform(), "Buttons/CustomizationButton"));
    ASSERT_TRUE(ScreenUp()) << "the screen opens from the menu";
    EXPECT_EQ(State(), GameState::Customization);
    EXPECT_FALSE(IsOpen(Ui().MainMenuWindow));
    OpenPage("Torso");
    const engine::PixelBlock dressed = Frames(2);
    // Kept as the picture of the starting top, to be compared after the change.
    const auto torso = Around(dressed, "Spine");
    ASSERT_FALSE(torso.empty()) << "the torso is in the picture";
    EXPECT_GT(OffBackdrop(torso), 30) << "the character shows on the stage";

    Shown().OnBuyCustomization(Id("Top3"));  // as a chest would grant it
    SkinItemUI* top = Cell(Id("Top3"));
    ASSERT_NE(top, nullptr);
    Click(top->clickButton->gameObject());
    EXPECT_EQ(top->SelectionState(), SelectionState::Selected);
    EXPECT_GT(booted_window::Differing(torso, Around(Frames(3), "Spine")), 12)
        << "another top changes the torso";

    OpenPage("Head");
    const engine::PixelBlock bare = Frames(2);
    // The hat is not granted, unlike the top, so a click on it gives a preview and not a
    // selection.
    SkinItemUI* hat = Cell(Id("Hat3"));
    ASSERT_NE(hat, nullptr);
    ASSERT_TRUE(hat->IsLock());
    Click(hat->clickButton->gameObject());
    EXPECT_EQ(hat->SelectionState(), SelectionState::Preview);
    // The hat sits above the head bone, so both patches are taken 0.26 higher than the bone.
    EXPECT_GT(booted_window::Differing(Around(bare, "Spine/Head", {0.0f, 0.26f, 0.0f}),
                                       Around(Frames(3), "Spine/Head", {0.0f, 0.26f, 0.0f})),
              8)
        << "the locked hat shows on the head";

    Click(Named(Screen().transform(), "CustomizationCanvas/BackButton"));
    const auto& preview = Screen().buyPreviewCustomizationWindow;
    ASSERT_TRUE(preview && preview->isOpen()) << "back with a trial offers it";
    EXPECT_EQ(State(), GameState::DialogWindow);
    // Only the hat is offered, because the top is already owned.
    ASSERT_EQ(preview->ItemsForBuy().size(), 1u);
    EXPECT_EQ(preview->ItemsForBuy()[0]->id, Id("Hat3"));
    EXPECT_EQ(Named(preview->transform(), "Price/Text").GetComponent<engine::ui::Text>()->text(),
              "<sprite=\"Currency\" index=0> 60 ");
    Frames(20);  // the popup's show
    // Resetting drops the tried items and then finishes the way back that the popup had held up.
    Click(Named(preview->transform(), "ResetAllButton"));
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().MainMenuWindow); }, 120)) << "dropping the trial returns";
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_FALSE(Screen().gameObject().activeSelf());
    EXPECT_FALSE(Shown().IsWorn(Id("Hat3"))) << "the trial is dropped";
    EXPECT_TRUE(Shown().IsWorn(Id("Top3")));
}

TEST_F(BootedCustomizationWindowTest, ARedHairSwatchTurnsTheHairRedAndItStaysAfterReopening) {
    Frames(2);
    OpenFromMenu();
    if (HasFatalFailure()) return;
    OpenPage("Head");
    // Hair lies between the head bone and the place where a hat would be, hence a smaller lift
    // than the hat's 0.26.
    const engine::Vector3 hair{0.0f, 0.13f, 0.0f};
    // The starting count has to be low, or the red found later would prove nothing.
    EXPECT_LT(Red(Around(Frames(2), "Spine/Head", hair)), 5) << "the hair starts fair";
    SkinItemUI* cell = Cell(Id("Hair1"));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->_colorButton && cell->_colorButton->gameObject().activeInHierarchy());
    Click(cell->_colorButton->gameObject());
    ColorMultiPickerWindow& palette = *Screen().ColorPickerWindow;
    ASSERT_TRUE(palette.IsOpen());
    EXPECT_EQ(State(), GameState::CustomizationColorPicker);
    Frames(2);
    // The swatch is found by its colour and not by its place, so the order of the palette may
    // change. If several match, the last one is used.
    ColorItemUI* red = nullptr;
    for (const auto& swatch : palette._allColorButtons)
        if (swatch && swatch->colorModel().color.r > 0.7f && swatch->colorModel().color.g < 0.1f)
            red = swatch.get();
    ASSERT_NE(red, nullptr) << "the hair palette offers red";
    Click(red->gameObject());
    EXPECT_GT(Red(Around(Frames(2), "Spine/Head", hair)), 20) << "the swatch tints the hair at once";
    Click(Named(palette.transform(), "AcceptButton"));
    EXPECT_FALSE(palette.IsOpen());
    EXPECT_EQ(State(), GameState::Customization);
    // The palette is opened a second time to try Escape as the other way out, after the accept
    // button has already kept the red.
    Click(cell->_colorButton->gameObject());
    ASSERT_TRUE(palette.IsOpen());
    Key(SDLK_ESCAPE, true);
    Key(SDLK_ESCAPE, false);
    Frames(2);
    EXPECT_FALSE(palette.IsOpen()) << "Escape closes the colour window";
    EXPECT_EQ(State(), GameState::Customization) << "and leaves the screen open";

    Click(Named(Screen().transform(), "CustomizationCanvas/BackButton"));
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().MainMenuWindow); }, 120));
    // Going out to the menu and in again shows that the colour belongs to the look and not just to
    // the open palette.
    OpenFromMenu();
    if (HasFatalFailure()) return;
    OpenPage("Head");
    EXPECT_GT(Red(Around(Frames(2), "Spine/Head", hair)), 20) << "the colour is kept";
}

TEST_F(BootedCustomizationWindowTest, TheWeaponsPageShowsTheHookInPlaceOfTheBodyAndASkinRecoloursIt) {
    Frames(2);
    OpenFromMenu();
    if (HasFatalFailure()) return;
    OpenPage("Weapons");
    // No body is shown on this page, so the patches below are placed around the weapon's own
    // position and not around a bone.
    EXPECT_FALSE(Named(Screen().transform(), "Stage/Bodies").activeInHierarchy());
    engine::SceneObject& weapon = Named(Screen().transform(), "Stage/Weapon");
    ASSERT_TRUE(weapon.activeInHierarchy());
    const engine::Camera* camera =
        Named(Screen().transform(), "Stage/StageCamera").GetComponent<engine::Camera>();
    const engine::Vector3 middle = weapon.transform().position();
    // The picture of the plain hook, taken before any skin is clicked.
    const auto plain = booted_window::PatchAround(Frames(2), *camera, middle, 4);
    EXPECT_GT(OffBackdrop(plain), 10) << "the hook shows on the stage";
    EXPECT_EQ(Cell("Hook_Spider"), nullptr) << "the spider skin is not offered";
    SkinItemUI* golden = Cell("Hook_Golden");
    ASSERT_NE(golden, nullptr);
    // The skin is not owned yet, so this click only previews it.
    Click(golden->clickButton->gameObject());
    EXPECT_EQ(golden->SelectionState(), SelectionState::Preview);
    EXPECT_GT(booted_window::Differing(plain, booted_window::PatchAround(Frames(2), *camera, middle, 4)), 8)
        << "the skin changes the hook's colour";
    OpenPage("Torso");
    EXPECT_TRUE(Named(Screen().transform(), "Stage/Bodies").activeInHierarchy());
    EXPECT_FALSE(weapon.activeInHierarchy());

    // Granted while the torso page is open, so the weapons page has to be opened again before its
    // cell can be found.
    Shown().OnBuyCustomization("Hook_Golden");
    OpenPage("Weapons");
    golden = Cell("Hook_Golden");
    ASSERT_NE(golden, nullptr);
    golden->UpdateView();  // the granted skin's cell drops its buy button
    Click(golden->clickButton->gameObject());
    // The same click now selects, since the skin is owned.
    ASSERT_EQ(golden->SelectionState(), SelectionState::Selected);
    Click(Named(Screen().transform(), "CustomizationCanvas/BackButton"));
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().MainMenuWindow); }, 120));
    OpenFromMenu();
    if (HasFatalFailure()) return;
    OpenPage("Weapons");
    // The reference from before still serves, as leaving the screen switches it off and does not
    // destroy it. Opening the page must show the worn skin without another click.
    EXPECT_TRUE(Named(weapon.transform(), "Hook/HookGoldenModel").activeSelf())
        << "the worn skin shows at once";
    EXPECT_FALSE(Named(weapon.transform(), "Hook/HookModel").activeSelf());
}

// With no popup or palette open, Escape leaves the screen itself; while the palette is open it
// closes just that.
TEST_F(BootedCustomizationWindowTest, EscapeLeavesTheScreenForTheMenu) {
    Frames(2);
    Click(Named(Ui().MainMenuWindow->transform(), "Buttons/CustomizationButton"));
    ASSERT_TRUE(ScreenUp());
    Frames(5);
    Key(SDLK_ESCAPE, true);
    Key(SDLK_ESCAPE, false);
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().MainMenuWindow); }, 120));
    EXPECT_EQ(State(), GameState::MainMenu);
    EXPECT_FALSE(Screen().gameObject().activeSelf());
}

TEST_F(BootedCustomizationWindowTest, InPlayThePauseButtonOpensItBackReturnsAndThePlayerWearsTheTop) {
    // Set before the new game starts, so that the cutscene does not hold up the wait for play.
    RemoteConfig::SetVariables({{"skipCutscene", "1"}});
    PlayNewGame();
    if (HasFatalFailure()) return;
    ContinueWithoutTutorial();
    // The saved look must have arrived first, or loading it could replace the choices made below.
    ASSERT_TRUE(
        StepUntil([] { return Player::Instance() && Player::Instance()->isLoadedCustomizationData; }));
    Torvane::GameManager::Instance()->PauseGame();
    Frames(3);
    ASSERT_TRUE(IsOpen(Ui().PauseWindow));
    Click(Named(Ui().PauseWindow->transform(), "CustomizationButton"));
    ASSERT_TRUE(ScreenUp()) << "the screen opens from the pause window";
    EXPECT_EQ(State(), GameState::Customization);
    OpenPage("Torso");
    // Granting comes before the click, so the top is selected at once and back has no trial to ask
    // about.
    Shown().OnBuyCustomization(Id("Top2"));
    SkinItemUI* top = Cell(Id("Top2"));
    ASSERT_NE(top, nullptr);
    Click(top->clickButton->gameObject());
    OpenPage("Weapons");
    // The skin is granted in the same way, so the way back leads straight to the pause window.
    Shown().OnBuyCustomization("Hook_Golden");
    SkinItemUI* skin = Cell("Hook_Golden");
    ASSERT_NE(skin, nullptr);
    Click(skin->clickButton->gameObject());
    EXPECT_EQ(skin->SelectionState(), SelectionState::Selected);
    Click(Named(Screen().transform(), "CustomizationCanvas/BackButton"));
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().PauseWindow); }, 120))
        << "back returns to the pause window";
    // This is the hook of the player in the world and not the one on the stage, so the paths start
    // below the hook itself.
    const engine::Transform& hook = Player::Instance()->hook->transform();
    EXPECT_TRUE(Named(hook, "HookGoldenModel").activeSelf()) << "the player's hook wears the chosen skin";
    EXPECT_FALSE(Named(hook, "HookModel").activeSelf());
    EXPECT_EQ(State(), GameState::Pause);
    // Also the world's player: the choice made on the screen's own body has to be carried over to
    // it.
    const CustomizationPlayer* worn = Player::Instance()->CurrentCustomizationPlayer();
    ASSERT_NE(worn, nullptr);
    EXPECT_TRUE(worn->IsWorn(Id("Top2"))) << "the third-person player wears the chosen top";
    for (const auto& entry : worn->allItems)
        if (entry && entry->data.id == Id("Top2")) {
            // Being worn is what the player's record says; the item's object must be switched on
            // too for the top to be seen.
            EXPECT_TRUE(entry->gameObject().activeSelf());
        }
}

}  // namespace
