// The stage's camera, light and turntable, the page tabs and badges, the name and the body switch.
#include <gtest/gtest.h>

#include <cmath>

#include "content/ui/TextInputWindowContent.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/EventData.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/customization/screen/PlayerNameChangeUI.hpp"
#include "game/customization/screen/SexPlayerChangerUI.hpp"
#include "game/customization/stage/CustomizationCameraController.hpp"
#include "game/customization/stage/CustomizationModelFixLighting.hpp"
#include "game/customization/stage/CustomizationRotator.hpp"
#include "game/customization/tabs/CustomizationPageGroup.hpp"
#include "game/customization/tabs/CustomizationPageTabUI.hpp"
#include "game/customization/tabs/IndicatorListener.hpp"
#include "game/ui/windows/TextInputWindow.hpp"
#include "tests/game/customization/ScreenFixture.hpp"

namespace customization_test {
namespace {

using Customization_Player::Scripts::UI::Rotators::CustomizationRotator;
using Torvane::Customization::CustomizationPageTabUI;

// Checks the pieces around the customization screen one at a time: camera, lights, turntable,
// tabs, badges, naming and the body switch. Most tests build just the component they need and
// drive it through its event or method; those that change a body also make a model and a manager.
// PointAt and MakeCamera supply camera points that can be told apart by their height alone.
class StageAndControlsTest : public ScreenTest {
protected:
    static engine::Ref<engine::Transform> PointAt(const engine::Vector3& at) {
        engine::SceneObject& point = engine::SceneObject::Create("Point");
        point.transform().SetPosition(at);
        return engine::Ref<engine::Transform>(point.transform());
    }
    // Every point has its own height, so the y value tells which entry and which of its two points
    // was taken: 2 and 1 for the first shape, 4 and 3 for the second, 6 and 5 for the default. In
    // each entry the face point comes before the main one.
    CustomizationCameraController& MakeCamera() {
        engine::SceneObject& cameraObject = engine::SceneObject::Create("Camera");
        cameraObject.AddComponent<engine::Camera>();
        auto& flights = engine::SceneObject::Create("Stage").AddComponent<CustomizationCameraController>();
        flights.cameraTransform = engine::Ref<engine::Transform>(cameraObject.transform());
        flights._configs = {{1.7777f, PointAt({0, 2, 0}), PointAt({0, 1, 0})},
                            {1.3333f, PointAt({0, 4, 0}), PointAt({0, 3, 0})}};
        flights._default = {0.0f, PointAt({0, 6, 0}), PointAt({0, 5, 0})};
        return flights;
    }
};

// The sizes miss the stored shapes slightly: 1778 / 1000 = 1.778 against 1.7777, and 1333 / 1000 =
// 1.333 against 1.3333. The match must therefore allow a small difference. At 2100 / 1000 = 2.1 no
// entry is near and the default is taken.
TEST_F(StageAndControlsTest, TheCameraTakesTheEntryOfTheScreenShapeElseTheDefault) {
    CustomizationCameraController& flights = MakeCamera();
    struct Case {
        int width, height;
        float face, main;
    };
    for (const Case& c : {Case{1778, 1000, 2, 1}, Case{1333, 1000, 4, 3}, Case{2100, 1000, 6, 5}}) {
        // The resolution changes between calls on the same controller, so the shape has to be read
        // anew and not kept from the first call.
        engine::Screen::SetResolution(c.width, c.height, false);
        EXPECT_EQ(flights.GetFacePointView()->position().y, c.face) << c.width;
        EXPECT_EQ(flights.GetMainPointView()->position().y, c.main) << c.width;
    }
}

TEST_F(StageAndControlsTest, APageChangeFliesTheCameraInOneSecondOrLeavesIt) {
    // Picks the first entry, with the whole body at height 1 and the face at height 2; the numbers
    // below depend on it.
    engine::Screen::SetResolution(1778, 1000, false);
    CustomizationCameraController& flights = MakeCamera();
    // The first step lets the controller start, which puts the camera on the main point.
    app().Step();
    engine::Transform& camera = *flights.cameraTransform;
    EXPECT_EQ(camera.position().y, 1.0f) << "starts at the whole body";
    CustomizationPageTabUI::TabCustomizationChanged().Raise(Tab::Sales);
    // Waits longer than a flight lasts, so a flight begun by mistake would have moved the camera
    // visibly by now.
    app().StepSeconds(1.2f);
    EXPECT_EQ(camera.position().y, 1.0f) << "the sales page leaves it";
    CustomizationPageTabUI::TabCustomizationChanged().Raise(Tab::Head);
    app().StepSeconds(0.5f);
    // Half way through the second the camera has to be strictly between the two points. The wide
    // margins leave the easing curve free and still rule out a jump or a camera that stayed put.
    EXPECT_GT(camera.position().y, 1.05f);
    EXPECT_LT(camera.position().y, 1.95f) << "on its way";
    // 0.5 + 0.6 = 1.1 seconds, just past the end of the flight, so the camera must have arrived.
    app().StepSeconds(0.6f);
    EXPECT_NEAR(camera.position().y, 2.0f, 1e-3f);
}

// Three lights cover the three cases: a lit one in the world, an unlit one in the world, and one
// that belongs to the stage.
TEST_F(StageAndControlsTest, TheStageSwitchesOffOnlyTheLitWorldLightsAndRestoresThem) {
    auto& world = engine::SceneObject::Create("Sun").AddComponent<engine::Light>();
    auto& off = engine::SceneObject::Create("Lamp").AddComponent<engine::Light>();
    off.SetEnabled(false);
    engine::SceneObject& stage = engine::SceneObject::Create("Stage");
    // The stage stays inactive while it is put together, so that its own light is already a child
    // when the component is enabled and looks for lights to switch off.
    stage.SetActive(false);
    auto& own = engine::SceneObject::Create("StageLight", &stage.transform()).AddComponent<engine::Light>();
    auto& fix = stage.AddComponent<CustomizationModelFixLighting>();
    fix.ambientLightColor = engine::color::red;
    stage.SetActive(true);
    EXPECT_FALSE(world.enabled());
    EXPECT_TRUE(own.enabled());
    // Fatal, because the next line reads through the optional. The list holds a single light: the
    // lamp that was off isn't recorded, and so can't be switched on when the stage closes.
    ASSERT_TRUE(fix.lights.has_value());
    EXPECT_EQ(fix.lights->size(), 1u);
    stage.SetActive(false);
    EXPECT_TRUE(world.enabled());
    EXPECT_FALSE(off.enabled()) << "a light off before stays off";
    // Closing the stage also empties the record, so the next opening starts from the lights as
    // they are then.
    EXPECT_FALSE(fix.lights.has_value());
}

TEST_F(StageAndControlsTest, ADragTurnsTheCharacterByTheSpeedPerUnit) {
    auto& rotator = engine::SceneObject::Create("Rotator").AddComponent<CustomizationRotator>();
    engine::SceneObject& body = engine::SceneObject::Create("Body");
    rotator._transform = engine::Ref<engine::Transform>(body.transform());
    // The two speeds differ on purpose. A sideways drag of 10 units turns the body about its y
    // axis by 10 * 0.3 = 3 degrees; using the x speed would give 5.
    rotator._uiRotationSpeed = {0.5f, 0.3f, 0.0f};
    engine::ui::PointerEventData drag;
    drag.delta = {10.0f, 0.0f};
    rotator.OnDrag(drag);
    const engine::Vector3 turned = body.transform().eulerAngles();
    EXPECT_NEAR(turned.y, 3.0f, 1e-3f);
    // The drag has no vertical part, so there must be no tilt.
    EXPECT_NEAR(turned.x, 0.0f, 1e-3f);
}

// Tabs Face, Sets, Sales, Weapons with their pages.
class TabsTest : public StageAndControlsTest {
protected:
    // Gives the group four tabs at indices 0 to 3, in the order listed. The group is filled after
    // the loop, when all the tabs are its children, and the step lets them start.
    void SetUp() override {
        for (const Tab page : {Tab::Face, Tab::Sets, Tab::Sales, Tab::Weapons}) {
            engine::SceneObject& object =
                engine::ui::CreateUiObject("Tab", &engine::ui::RectOf(group.gameObject()));
            auto& toggle = object.AddComponent<engine::ui::Toggle>();
            toggle.SetIsOnWithoutNotify(false);
            auto& tab = object.AddComponent<CustomizationPageTabUI>();
            tab.toggle = engine::Ref<engine::ui::Toggle>(toggle);
            tab.rectTransform = engine::Ref<engine::ui::RectTransform>(
                engine::ui::RectOf(engine::ui::CreateUiObject("Page")));
            tab.tabCustomization = page;
        }
        group.Fill();
        app().Step();
    }
    // Looks the tab up by its page and not by index, and throws if the group didn't take it in.
    CustomizationPageTabUI& TabOf(Tab page) const {
        for (const auto& tab : group.pages)
            if (tab->tabCustomization == page) return *tab;
        throw std::logic_error("no tab");
    }
    // Made by the member initializer, so it exists before SetUp runs and can be the parent of the
    // tabs there; the base fixture has been constructed by then.
    CustomizationPageGroup& group = engine::ui::CreateUiObject("Tabs").AddComponent<CustomizationPageGroup>();
};

// From Sets at index 1 the next tab is the hidden Sales at index 2, so the step is refused and
// doesn't go on to Weapons at 3. Two steps back then end at 0: the first reaches Face, the second
// has nowhere to go and doesn't wrap round.
TEST_F(TabsTest, StepsStopAtAHiddenTabAndAtTheEnds) {
    TabOf(Tab::Sales).SetActive(false);
    group.SetPage(Tab::Sets);
    group.NextCategory();
    EXPECT_EQ(group.selectedPage, 1) << "the hidden sales tab is not skipped";
    EXPECT_FALSE(TabOf(Tab::Weapons).toggle->isOn());
    group.PrevCategory();
    group.PrevCategory();
    EXPECT_EQ(group.selectedPage, 0);
    EXPECT_TRUE(TabOf(Tab::Face).toggle->isOn());
    EXPECT_TRUE(TabOf(Tab::Face).rectTransform->gameObject().activeSelf()) << "its page shows";
}

TEST_F(TabsTest, BadgesShowTheirCountsAndHideAtZeroAndWhenTheirPageOpens) {
    // The badges are placed under the Sets tab because they learn their page from where they hang,
    // as the check after Fill shows.
    auto& badges = engine::ui::CreateUiObject("Badges", &engine::ui::RectOf(TabOf(Tab::Sets).gameObject()))
                       .AddComponent<IndicatorListener>();
    // The object names matter: Fill has to tell the sale badge from the badge for new items, and
    // the two are otherwise built alike.
    for (const char* name : {"Sale", "New"}) {
        engine::SceneObject& object =
            engine::ui::CreateUiObject(name, &engine::ui::RectOf(badges.gameObject()));
        object.AddComponent<CustomizationIndicator>()._text =
            engine::Ref<engine::ui::Text>(object.AddComponent<engine::ui::Text>());
    }
    badges.Fill();
    EXPECT_EQ(badges._categoryTypeUI, Tab::Sets);
    struct Case {
        int32_t count;
        bool shown;
        const char* text;
    };
    // The cases run in order on one badge. A count of 0 hides it and leaves the old text "3" in
    // place, and 12 then shows it again with new text.
    for (const Case& c : {Case{3, true, "3"}, Case{0, false, "3"}, Case{12, true, "12"}}) {
        badges.SetNewItems(c.count);
        EXPECT_EQ(badges._newItemIndicator->gameObject().activeSelf(), c.shown) << c.count;
        EXPECT_EQ(badges._newItemIndicator->_text->text(), c.text) << c.count;
    }
    badges.SetDiscountItems(2);
    // SetIsOn informs listeners, unlike the quiet setter used in SetUp, and so opens the page.
    // Both badges had a count, 2 for sales and 12 for new items, so both had something to hide.
    TabOf(Tab::Sets).toggle->SetIsOn(true);
    EXPECT_FALSE(badges._saleIndicator->gameObject().activeSelf());
    EXPECT_FALSE(badges._newItemIndicator->gameObject().activeSelf());
}

// The name goes to the body through the manager, which is why a model and a manager are made even
// though no page is needed.
TEST_F(StageAndControlsTest, ANameIsCutTo32CharactersAndShownAsPlainText) {
    male_ = &MakeModel(::SexPlayerType::Male, {{CategoryTypeUI::Tops, {{"Top1"}}}});
    auto& manager = MakeManager({});
    auto& naming = engine::ui::CreateUiObject("Name").AddComponent<PlayerNameChangeUI>();
    naming.currentPlayerNameView =
        engine::Ref<engine::ui::Text>(engine::ui::CreateUiObject("Label").AddComponent<engine::ui::Text>());
    manager.PlayerNameChangeUi = engine::Ref<PlayerNameChangeUI>(naming);
    // One character over the limit: 33 go in and the first 32 are kept; the name isn't refused.
    naming.SetNewName(std::string(33, 'a'));
    EXPECT_EQ(male_->playerName, std::string(32, 'a'));
    naming.SetNewName("<b>Ahab</b>");
    // With rich text off the label draws the tags as typed, and the stored name keeps them
    // unchanged.
    EXPECT_FALSE(naming.currentPlayerNameView->supportRichText());
    EXPECT_EQ(male_->playerName, "<b>Ahab</b>");
    naming.SetNewName("");
    EXPECT_EQ(male_->playerName, "<b>Ahab</b>") << "an empty name is refused";
    // Each character here takes two bytes in UTF-8. Cutting three of them to 2 must leave four
    // bytes, so the limit counts characters and doesn't split one in the middle.
    EXPECT_EQ(PlayerNameChangeUI::FirstCharacters("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9");
}

// Goes the whole way of a rename: open the window with the present name, type, draw a random name,
// confirm, and find the result on both the body and the label.
TEST_F(StageAndControlsTest, TheRenameWindowTakesNo33rdCharacterAndItsRandomButtonNamesTheBody) {
    male_ = &MakeModel(::SexPlayerType::Male, {{CategoryTypeUI::Tops, {{"Top1"}}}});
    auto& manager = MakeManager({});
    male_->playerName = "Ahab";
    auto& window = engine::ui::CreateUiObject("TextInputWindow").AddComponent<TextInputWindow>();
    // The layout gives the window its parts, among them the input field read below, so it has to
    // come before the window is opened.
    content::AddTextInputWindowLayout(window);
    auto& naming = engine::ui::CreateUiObject("Name").AddComponent<PlayerNameChangeUI>();
    naming.currentPlayerNameView =
        engine::Ref<engine::ui::Text>(engine::ui::CreateUiObject("Label").AddComponent<engine::ui::Text>());
    naming.PlayerRenameWindow = engine::Ref<TextInputWindow>(window);
    naming._generateButtonNameRenameForm = engine::Ref<engine::ui::Button>(
        engine::ui::CreateUiObject("Random").AddComponent<engine::ui::Button>());
    manager.PlayerNameChangeUi = engine::Ref<PlayerNameChangeUI>(naming);
    // Makes the male body the current one, whose name the window should offer; the step then lets
    // the naming component start before its button is used.
    manager.SetSexPlayer(::SexPlayerType::Male);
    app().Step();
    naming.Button_OpenChangeWindow();
    ASSERT_TRUE(window.isOpen());
    EXPECT_EQ(window.newChestNameInput->text(), "Ahab");
    // The window applies the limit of 32 to its own field, so the player sees the cut before
    // confirming.
    window.SetText(std::string(33, 'b'));
    EXPECT_EQ(window.newChestNameInput->text(), std::string(32, 'b'));
    naming._generateButtonNameRenameForm->onClick().Raise();
    // Kept as a copy before confirming, because the drawn name can't be known in advance and is
    // needed for the last two checks.
    const std::string drawn = window.newChestNameInput->text();
    EXPECT_NE(drawn, std::string(32, 'b')) << "a random name";
    window.Button_Yes();
    EXPECT_EQ(male_->playerName, drawn);
    EXPECT_EQ(naming.currentPlayerNameView->text(), drawn);
}

// Builds two bodies and a selector with one toggle for each. Submitting on the selector changes
// from the male body, whose toggle starts on, to the female one.
TEST_F(StageAndControlsTest, SubmittingOnTheSelectorSwitchesTheBody) {
    male_ = &MakeModel(::SexPlayerType::Male, {{CategoryTypeUI::Tops, {{"MTop1"}}}});
    female_ = &MakeModel(::SexPlayerType::Female, {{CategoryTypeUI::Tops, {{"FTop1"}}}});
    auto& manager = MakeManager({{Tab::Torso, {CategoryTypeUI::Tops}}});
    engine::SceneObject& toggles = engine::ui::CreateUiObject("Sex");
    // Inactive until the selector knows both of its changers and each changer its toggle and sex,
    // so none of them is enabled half set up.
    toggles.SetActive(false);
    const auto changer = [&](::SexPlayerType sex) {
        auto& toggle = engine::ui::CreateUiObject("Toggle", &engine::ui::RectOf(toggles))
                           .AddComponent<engine::ui::Toggle>();
        // Set quietly to match the starting body, so that making the toggles doesn't itself switch
        // anything.
        toggle.SetIsOnWithoutNotify(sex == ::SexPlayerType::Male);
        auto& made = toggle.gameObject().AddComponent<SexPlayerChangerUI>();
        made.toggle = engine::Ref<engine::ui::Toggle>(toggle);
        made.sexPlayer = sex;
        return engine::Ref<SexPlayerChangerUI>(made);
    };
    auto& selector = engine::ui::CreateUiObject("Selector", &engine::ui::RectOf(toggles))
                         .AddComponent<SexPlayerChangerSelector>();
    selector.male = changer(::SexPlayerType::Male);
    selector.female = changer(::SexPlayerType::Female);
    toggles.SetActive(true);
    app().Step();
    engine::ui::BaseEventData submit;
    selector.OnSubmit(submit);
    EXPECT_EQ(manager.CurrentSexPlayer(), ::SexPlayerType::Female);
    EXPECT_TRUE(female_->gameObject().activeSelf());
    EXPECT_FALSE(male_->gameObject().activeSelf());
    // Turning a toggle off raises a change as well, and the changer has to ignore it. Otherwise
    // switching one toggle off could select the body being left.
    selector.female->toggle->SetIsOn(false);
    EXPECT_EQ(manager.CurrentSexPlayer(), ::SexPlayerType::Female) << "turning a toggle off does nothing";
}

}  // namespace
}  // namespace customization_test
