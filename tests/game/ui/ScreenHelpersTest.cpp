/*
 * Checks the small layout components that fit the interface to the device: canvas scaling,
 * resizing of rectangles and fonts, the version label and the platform logo. The fixture sets the
 * platform to Android, and several components are built on an inactive object, given their
 * references and then activated, because they act on those references when they wake. After that a
 * case drives them by raising the resolution event, by stepping the app or by calling their
 * methods directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/settings/SettingsGameManager.hpp"
#include "game/core/settings/SettingsResolutionOption.hpp"
#include "game/ui/layout/BuildVersion.hpp"
#include "game/ui/layout/CanvasResizer.hpp"
#include "game/ui/layout/GameLogoChanger.hpp"
#include "game/ui/layout/MenuScalerMobile.hpp"
#include "tests/game/ui/UiTestWorld.hpp"
#include "tests/support/StepUntil.hpp"

namespace ui_test {
namespace {

class ScreenHelpersTest : public UiTestWorld {
protected:
    ScreenHelpersTest() { app().application().platform = engine::RuntimePlatform::Android; }

    // A scaler made on an inactive object with the canvas scaler set, then woken.
    MenuScalerMobile& Scaler() {
        engine::SceneObject& object = engine::ui::CreateUiObject("Canvas");
        // Being inactive holds back the scaler's wake-up until canvasScaler is set; on an active
        // object it would wake with the reference still empty.
        object.SetActive(false);
        auto& scaler = object.AddComponent<MenuScalerMobile>();
        scaler.canvasScaler = object.AddComponent<engine::ui::CanvasScaler>();
        object.SetActive(true);
        return scaler;
    }
};

TEST_F(ScreenHelpersTest, ScreensTwiceAsWideAsHighOrWiderScaleByTheHeight) {
    MenuScalerMobile& scaler = Scaler();
    struct Case {
        float width, height, match;
    };
    // The limit is a ratio of 2 and includes it: 2160 / 1080 = 2.0 gives 1, as does 2400 / 1080 =
    // 2.22, while both 16:9 sizes, at 1.78, give 0. Wide and narrow alternate, so each pass has to
    // change the value the last one left.
    for (const Case& c : {Case{2400.0f, 1080.0f, 1.0f}, Case{1920.0f, 1080.0f, 0.0f},
                          Case{2160.0f, 1080.0f, 1.0f}, Case{1280.0f, 720.0f, 0.0f}}) {
        SettingsResolutionOption::ResolutionChanged().Raise(c.width, c.height);
        EXPECT_EQ(scaler.canvasScaler->matchWidthOrHeight(), c.match) << c.width << " x " << c.height;
    }
    scaler.gameObject().SetActive(false);
    // The last case left the match at 0, and this size would turn it to 1 if the scaler still
    // listened.
    SettingsResolutionOption::ResolutionChanged().Raise(2400.0f, 1080.0f);
    EXPECT_EQ(scaler.canvasScaler->matchWidthOrHeight(), 0.0f) << "a disabled scaler stops following";
}

TEST_F(ScreenHelpersTest, TheScalerStartsFromTheSavedResolutionAndNotesTheScreen) {
    auto& settings = engine::SceneObject::Create("Settings").AddComponent<SettingsGameManager>();
    // Init finishes over several steps, so it is run to its end before the model is changed by
    // hand.
    ASSERT_TRUE(testing_support::StepUntilDone(app(), settings.Init()));
    settings.model().currentResolutionWidth = 2400;
    settings.model().currentResolutionHeight = 1080;
    // The saved size must be in the model before this call, as no resolution event is raised here.
    // 2400 x 1080 gives the match of 1, while resolutionX and resolutionY take the screen's own
    // 1280 x 720.
    MenuScalerMobile& scaler = Scaler();
    EXPECT_EQ(scaler.canvasScaler->matchWidthOrHeight(), 1.0f);
    EXPECT_EQ(scaler.resolutionX, 1280);
    EXPECT_EQ(scaler.resolutionY, 720);

    // With a height of 0 there is no ratio to compare, so the new canvas scaler keeps its match of
    // 0.
    settings.model().currentResolutionHeight = 0;
    EXPECT_EQ(Scaler().canvasScaler->matchWidthOrHeight(), 0.0f) << "a size without height changes nothing";
}

TEST_F(ScreenHelpersTest, TheResizerScalesRectanglesAndFontsRoundingHalvesToEven) {
    auto& resizer = engine::SceneObject::Create("Resizer").AddComponent<CanvasResizer>();
    engine::ui::RectTransform& panel = engine::ui::RectOf(engine::ui::CreateUiObject("Panel", &canvas()));
    panel.SetSizeDelta({200.0f, 80.0f});
    resizer.allRects.emplace_back(panel);
    // The two sizes together pin the rounding at a factor of 1.5. 15 gives 22.5, which rounding
    // halves up would turn into 23; 13 gives 19.5, which cutting off would turn into 19.
    for (int size : {15, 13}) {
        engine::SceneObject& object = engine::ui::CreateUiObject("Text", &canvas());
        engine::ui::RectOf(object).SetSizeDelta({100.0f, 30.0f});
        engine::ui::Text& text = object.AddComponent<engine::ui::Text>();
        text.SetFontSize(size);
        resizer.allTexts.emplace_back(text);
    }
    resizer.scaleFactor = 1.5f;
    // Builds one record for each listed rectangle and text, so both lists must be filled before
    // it. The later calls work on these records, and the panel keeps its size until
    // ScalingProgress.
    resizer.Filling();
    ASSERT_EQ(resizer.RectTransformResizers.size(), 1u);
    ASSERT_EQ(resizer.TextResizers.size(), 2u);
    resizer.SetInitSize();
    resizer.SetNewSize();
    EXPECT_EQ(panel.sizeDelta(), (engine::Vector2{200.0f, 80.0f})) << "nothing changes before the scaling";
    resizer.ScalingProgress();

    EXPECT_EQ(panel.sizeDelta(), (engine::Vector2{300.0f, 120.0f}));
    EXPECT_EQ(resizer.allTexts[0]->fontSize(), 22) << "22.5 rounds to the even 22";
    EXPECT_EQ(resizer.allTexts[1]->fontSize(), 20) << "19.5 rounds to the even 20";
    // A text grows in its rectangle as well as its font: 100 x 30 times 1.5 is 150 x 45.
    EXPECT_EQ(resizer.allTexts[0]->rectTransform().sizeDelta(), (engine::Vector2{150.0f, 45.0f}));
    EXPECT_EQ(resizer.TextResizers[0].initFontSize, 15) << "the records keep the sizes before";
}

TEST_F(ScreenHelpersTest, TheVersionLabelShowsTheVersionThenTheNetworkKindAndTheCountry) {
    engine::SceneObject& object = engine::ui::CreateUiObject("BuildVersion", &canvas());
    object.SetActive(false);
    BuildVersion& version = object.AddComponent<BuildVersion>();
    version.text = object.AddComponent<engine::ui::Text>();
    object.SetActive(true);
    // The version is set after the label wakes but before the first step, and the label still
    // shows it.
    app().application().version = "1.4.2";
    app().Step();
    EXPECT_EQ(version.text->text(), "V1.4.2\nW") << "before the country lookup answers";

    // Fills in the code by hand in place of a lookup; UpdateText then puts it straight after the
    // network letter.
    version.countryCode = "DE";
    version.UpdateText();
    EXPECT_EQ(version.text->text(), "V1.4.2\nWDE");

    struct Case {
        engine::NetworkReachability reachability;
        const char* label;
    };
    // UpdateText builds on this stored field: the label turns to 2.0 although the application's
    // version is still 1.4.2.
    version.bundleVersion = "2.0";
    for (const Case& c : {Case{engine::NetworkReachability::NotReachable, "V2.0\nODE"},
                          Case{engine::NetworkReachability::ReachableViaCarrierDataNetwork, "V2.0\nMDE"}}) {
        app().application().internetReachability = c.reachability;
        version.UpdateText();
        EXPECT_EQ(version.text->text(), c.label);
    }
    EXPECT_EQ(BuildVersion::Instance(), &version);
}

TEST_F(ScreenHelpersTest, TheLogoIsThePlatformsOne) {
    // Makes a new logo on each call, since the sprite is picked when the object wakes; a platform
    // change is tested on the next logo, not on an existing one.
    const auto logo = [this] {
        engine::SceneObject& object = engine::ui::CreateUiObject("Logo", &canvas());
        object.SetActive(false);
        auto& changer = object.AddComponent<Scripts::UI::GameLogoChanger>();
        changer.androidSprite = "LogoAndroid";
        changer.iosSprite = "LogoIos";
        changer.source = object.AddComponent<engine::ui::Image>();
        object.SetActive(true);
        return changer.source->spriteName();
    };
    EXPECT_EQ(logo(), "LogoAndroid");
    app().application().platform = engine::RuntimePlatform::IPhonePlayer;
    EXPECT_EQ(logo(), "LogoIos");
}

}  // namespace
}  // namespace ui_test
