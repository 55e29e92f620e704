// The customization screen's colour windows, the skin-colour row and the gamepad on a colour field.
#include <gtest/gtest.h>

#include <memory>

#include "content/input/InputContent.hpp"
#include "content/scenes/CustomizationColorWindows.hpp"
#include "content/ui/ColorBrushWindowContent.hpp"
#include "content/ui/WindowLayout.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ColorField.hpp"
#include "game/core/GameManager.hpp"
#include "game/core/input/InputController.hpp"
#include "game/customization/ColorPickerGamepadSupport.hpp"
#include "game/customization/colorpicker/ColorPickerWindow.hpp"
#include "game/customization/screen/ColorMultiPickerWindow.hpp"
#include "game/customization/screen/PlayerNameChangeUI.hpp"
#include "game/customization/screen/SkinColorPanelUI.hpp"
#include "game/ui/windows/ColorBrushPicker.hpp"
#include "tests/game/customization/ScreenFixture.hpp"

namespace customization_test {
namespace {

using Scripts::ColorPicker::BaseColorPickerWindow;
using Scripts::ColorPicker::ColorPickerWindow;
using Torvane::GameState;

// Checks the colour side of the customization screen at three depths: the pure colour-to-marker
// mapping, the palette window and skin row as the content code builds them, and the gamepad
// steering a free window wired by hand. The tests press buttons or call handlers, then read back
// the state which windows, rows and bodies share: palette entries, the colour on the item or body,
// and the game state. Both fixtures depend on set-up order, since the game state and the
// references between objects must be in place before a window opens.
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr engine::Color kOwn{0.3f, 0.6f, 0.2f, 1.0f};
constexpr engine::Color kLight{0.95f, 0.8f, 0.7f, 1.0f};
constexpr engine::Color kDark{0.45f, 0.3f, 0.2f, 1.0f};
constexpr engine::Color kMixed{0.2f, 0.7f, 0.9f, 1.0f};

// Compares all four channels, alpha included, within 1e-4, because picked colours come out of
// float arithmetic and need not match bit for bit. A channel of 0.3 equals 0.30005 but not 0.3002.
bool Same(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

// The height ignores brightness: half red (0.5, 0, 0) lands at 25 just like full red, and a middle
// grey lands at the top. Black is the exception among the greys and goes to the bottom, so the
// marker alone does not tell how dark a colour was.
TEST(ColorMarkerTest, APureColourSitsAtAQuarterBlackAtTheBottomGreysAtTheTop) {
    // With this size the centred coordinates run from -100 to 100 across and from -50 to 50
    // upwards, which is where the offsets in the checks come from.
    const engine::Vector2 field{200.0f, 100.0f};
    struct Case {
        engine::Color color;
        float y;  // from the bottom
    };
    for (const Case& each :
         {Case{kRed, 25.0f}, Case{{0.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, Case{{0.5f, 0.5f, 0.5f, 1.0f}, 100.0f},
          Case{{0.5f, 0.0f, 0.0f, 1.0f}, 25.0f}, Case{{1.0f, 0.5f, 0.5f, 1.0f}, 75.0f}}) {
        const engine::Vector2 at = BaseColorPickerWindow::MarkerPosition(each.color, field);
        // The table counts from the bottom edge while the result counts from the centre, so red's
        // 25 becomes 25 - 50 = -25.
        EXPECT_FLOAT_EQ(at.y, each.y - 50.0f) << each.color.r << " " << each.color.g;
        // Black and grey have no hue of their own; they are expected at hue 0 as well, so one x
        // value serves the whole table.
        EXPECT_FLOAT_EQ(at.x, -100.0f) << "red's hue is at the left edge";
    }
    // Blue's hue is 240 of 360 degrees, two thirds of the width: 133.33 - 100 gives about 33.33.
    EXPECT_FLOAT_EQ(BaseColorPickerWindow::MarkerPosition(kBlue, field).x, 200.0f * 2.0f / 3.0f - 100.0f);
}

// The screen's colour windows as the content builds them, over a body whose hair takes colours
// from a palette of red, blue and the custom entry, and whose skin row offers two fixed colours.
class ColorPickerTest : public ScreenTest {
protected:
    // The manager is made inactive and switched on only after the canvas, the colour windows and
    // the skin row hang on it, so they are already there when it starts. The plain Customization
    // state is set last, and closing a colour window is expected to lead back to it.
    void SetUp() override {
        content::RegisterColorPickTemplates(app());
        content::RegisterCustomizationColorTemplates(app());
        game_ = &engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
        male_ = &MakeModel(::SexPlayerType::Male, {{CategoryTypeUI::HairStyle, {{"Hair1"}}}});
        hair_ = male_->categoryViews.front().get();
        hair_->colors = std::make_shared<ColorSkinSet>();
        // Entry 1 is both marked as selected and equal to the item's colour set below. The two
        // must agree here, because the palette finds its current swatch by the item's colour,
        // while closing goes back to the entry that was selected.
        hair_->colors->data = {{SelectionState::None, ColorSelectionType::Define, kRed},
                               {SelectionState::Selected, ColorSelectionType::Define, kBlue},
                               {SelectionState::None, ColorSelectionType::Custom, engine::color::white}};
        hair_->skins[0]->canChangeColor = true;
        hair_->skins[0]->selectedColor = kBlue;
        auto& skin = male_->gameObject().AddComponent<HumanCategoryViewSkinColor>();
        skin.palette = std::make_shared<ColorSkinSet>();
        skin.palette->data = {{SelectionState::None, ColorSelectionType::Define, kLight},
                              {SelectionState::None, ColorSelectionType::Define, kDark},
                              {SelectionState::None, ColorSelectionType::Custom, engine::color::white}};
        // No skin entry is marked in the palette above; only this colour says which one is worn.
        // The row has to find entry 1 by comparing colours.
        skin.selectedSkinColor = kDark;
        male_->skinSubCategoryView = engine::Ref<HumanCategoryViewSkinColor>(skin);
        manager_ = &MakeManager({{Tab::Head, {CategoryTypeUI::HairStyle}}}, false);
        engine::SceneObject& canvas = engine::ui::CreateUiObject("Canvas");
        canvas.transform().SetParent(&manager_->transform(), false);
        canvas.AddComponent<engine::ui::Canvas>();
        // A control that belongs to no colour window. It shows whether the palette disables the
        // rest of the screen while open and enables it again afterwards.
        other_ = &engine::ui::CreateUiObject("OtherButton", &engine::ui::RectOf(canvas))
                      .AddComponent<engine::ui::Button>();
        auto& name = engine::ui::CreateUiObject("Name", &engine::ui::RectOf(canvas))
                         .AddComponent<PlayerNameChangeUI>();
        content::AddColorWindows(*manager_, canvas);
        content::AddSkinColorRow(*manager_, canvas, name);
        manager_->gameObject().SetActive(true);
        app().Step();
        game_->SetGameState(GameState::Customization);
    }

    ColorMultiPickerWindow& Palette() const { return *manager_->ColorPickerWindow; }
    ColorPickerWindow& Free() const { return *manager_->ColorPickerOnlyWindow; }
    SkinColorPanelUI& Row() const { return *manager_->skinColorPanelUI; }
    HumanCategoryViewSkinColor& Skin() const { return *male_->skinSubCategoryView; }
    // Returns a reference into the set the windows use, so a test sees their writes and can also
    // prepare an entry before opening. The const on the method does not protect the entry, since
    // it is reached through a shared pointer. An index past the end throws.
    ColorSkinModel& Entry(size_t index) const { return hair_->colors->data.at(index); }
    ColorSkinModel& SkinEntry(size_t index) const { return Skin().palette->data.at(index); }
    // Sets the picker state itself before opening the palette for item 0 of the hair category. The
    // skin row differs: a click on its custom swatch brings about that state without the test's
    // help.
    void OpenPalette() {
        game_->SetGameState(GameState::CustomizationColorPicker);
        Palette().Open(*hair_, 0);
        app().Step();
    }
    // Raises the button's click event directly, so no pointer, layout or hit test is involved.
    void ClickSkin(size_t index) { Row()._allColorSelectors.at(index)->_button->onClick().Raise(); }
    // Copies the states into one list so that a test compares the whole palette at once. This also
    // catches a second entry left selected by mistake, which a look at a single entry would miss.
    std::vector<SelectionState> States(const ColorSkinSet& palette) const {
        std::vector<SelectionState> states;
        for (const ColorSkinModel& entry : palette.data) states.push_back(entry.selectionState);
        return states;
    }

    // These pointers own nothing: the components belong to scene objects, and the pointers are
    // null until SetUp has run.
    Torvane::GameManager* game_ = nullptr;
    CustomizationManager* manager_ = nullptr;
    HumanCategoryView* hair_ = nullptr;
    engine::ui::Button* other_ = nullptr;
};

using S = SelectionState;

TEST_F(ColorPickerTest, OneTouchOnTheFieldMakesTheCustomSwatchCurrentAndAcceptingKeepsTheColour) {
    OpenPalette();
    ASSERT_TRUE(Palette().IsOpen());
    EXPECT_FALSE(other_->enabled()) << "the screen's other controls stand still";
    ASSERT_EQ(Palette()._allColorButtons.size(), 3u);
    EXPECT_EQ(Palette().curIndexColorSelected, 1) << "the swatch of the item's colour is current";

    const engine::Vector2 touch{0.3f, 0.25f};
    Palette().colorField->PickAt(touch);
    // The expected colour comes from the field's own position-to-colour function, so the test
    // stays right if the field's gradient changes.
    const engine::Color touched = engine::ui::ColorField::ColorAt(touch);
    // The touch alone moves the current swatch from 1 to 2, with no click on the custom swatch,
    // and writes the colour into that entry.
    EXPECT_EQ(Palette().curIndexColorSelected, 2);
    EXPECT_TRUE(Same(Entry(2).color, touched));
    Palette().Button_Accept();
    EXPECT_FALSE(Palette().IsOpen());
    EXPECT_TRUE(other_->enabled());
    EXPECT_EQ(game_->gameState(), GameState::Customization);
    EXPECT_TRUE(Same(hair_->skins[0]->selectedColor, touched));
    EXPECT_EQ(States(*hair_->colors), (std::vector<S>{S::None, S::None, S::Selected}));
}

// Two trials are made, a fixed swatch and then a touch on the field, so closing must skip the
// intermediate red and go back to entry 1, the one selected when the window opened.
TEST_F(ColorPickerTest, ClosingAfterTrialsBringsBackTheEntryChosenAtOpening) {
    OpenPalette();
    Palette().OnSelectColor(*Palette()._allColorButtons[0]);
    // A trial reaches the item at once, before anything is accepted. That is why closing has to
    // undo it actively and cannot simply drop it.
    EXPECT_TRUE(Same(hair_->skins[0]->selectedColor, kRed));
    Palette().colorField->PickAt({0.6f, 0.7f});
    Palette().Button_Close();
    EXPECT_EQ(States(*hair_->colors), (std::vector<S>{S::None, S::Selected, S::None}));
    EXPECT_TRUE(Same(hair_->skins[0]->selectedColor, kBlue));
    EXPECT_EQ(game_->gameState(), GameState::Customization);
}

TEST_F(ColorPickerTest, ClosingWithNoEntryChosenAtOpeningRestoresTheItemsOwnColour) {
    Entry(1).selectionState = S::None;
    // This green equals none of red, blue and the custom entry's white, so the palette finds no
    // match. Opening then already paints the item red, and with no selected entry to return to,
    // closing must bring back the colour the item had before.
    hair_->skins[0]->selectedColor = kOwn;
    OpenPalette();
    EXPECT_TRUE(Same(hair_->skins[0]->selectedColor, kRed)) << "no swatch matches: the first is taken";
    Palette().Button_Close();
    EXPECT_TRUE(Same(hair_->skins[0]->selectedColor, kOwn));
    EXPECT_EQ(States(*hair_->colors), (std::vector<S>{S::None, S::None, S::None}));
}

TEST_F(ColorPickerTest, TheSkinRowMarksTheEqualFixedSwatchElseTheCustomOneShowingTheColour) {
    ASSERT_EQ(Row()._allColorSelectors.size(), 3u);
    // Comes from building the row in SetUp: the dark skin colour equals entry 1, so that entry is
    // marked though all three began as None.
    EXPECT_EQ(States(*Skin().palette), (std::vector<S>{S::None, S::Selected, S::None}));
    EXPECT_TRUE(Row()._allColorSelectors[1]->_selected->activeSelf());

    // The colour is changed behind the row's back, so the row has to be generated again to notice
    // it. Neither fixed swatch equals the new colour, hence the custom entry is selected and takes
    // it over, in its data and in its image.
    Skin().selectedSkinColor = kMixed;
    Row().GenerateColors(Skin());
    EXPECT_EQ(States(*Skin().palette), (std::vector<S>{S::None, S::None, S::Selected}));
    EXPECT_TRUE(Same(SkinEntry(2).color, kMixed));
    EXPECT_TRUE(Same(Row()._allColorSelectors[2]->_image->color(), kMixed));
}

// The custom swatch takes the colour without being selected: entry 2 turns from white to the light
// skin tone while entry 0 carries the mark.
TEST_F(ColorPickerTest, AFixedSkinClickCopiesItsColourIntoTheCustomSwatchAndRecoloursTheBody) {
    ClickSkin(0);
    EXPECT_EQ(States(*Skin().palette), (std::vector<S>{S::Selected, S::None, S::None}));
    EXPECT_TRUE(Same(SkinEntry(2).color, kLight));
    EXPECT_TRUE(Same(Skin().selectedSkinColor, kLight));
}

TEST_F(ColorPickerTest, TheFreeWindowsCloseRestoresTheSkinChosenBeforeAndAcceptKeepsTheNewOne) {
    // Choosing the light skin first makes the state to restore differ from the dark one of SetUp.
    // Closing must therefore return to the last choice, not to the colour the body started with.
    ClickSkin(0);
    ClickSkin(2);
    ASSERT_TRUE(Free().IsOpen());
    EXPECT_EQ(game_->gameState(), GameState::CustomizationColorPicker);
    // Calls the window's change handler directly, the same one a colour field would feed, so the
    // exact colour is known.
    Free().OnColorPickerChangeColor(kMixed);
    EXPECT_TRUE(Same(Skin().selectedSkinColor, kMixed)) << "a change shows on the body at once";
    Free().Button_Close();
    EXPECT_FALSE(Free().IsOpen());
    EXPECT_EQ(States(*Skin().palette), (std::vector<S>{S::Selected, S::None, S::None}));
    EXPECT_TRUE(Same(Skin().selectedSkinColor, kLight));
    EXPECT_EQ(game_->gameState(), GameState::Customization);

    // The same window is opened a second time after a close, which also shows that the restored
    // state does not hinder a new trial.
    ClickSkin(2);
    Free().OnColorPickerChangeColor(kMixed);
    Free().Button_Accept();
    EXPECT_EQ(States(*Skin().palette), (std::vector<S>{S::None, S::None, S::Selected}));
    EXPECT_TRUE(Same(SkinEntry(2).color, kMixed));
    EXPECT_TRUE(Same(Skin().selectedSkinColor, kMixed));
}

// The gamepad over the free colour window and the brush window, both set on one support.
class ColorPickerGamepadTest : public testing_support::AppTest {
protected:
    // The pad is connected and a frame has passed before the input controller is created. The
    // window, its field and its marker are then joined by hand, and the support gets references to
    // the very same objects, so a marker moved by the stick is the one the window owns.
    void SetUp() override {
        content::RegisterInput(app());
        pad_ = engine::ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
        app().Step();
        hub_ = &engine::SceneObject::Create("InputController")
                    .AddComponent<Torvane::InputSystem::InputController>();
        game_ = &engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
        app().Step();
        game_->SetGameState(GameState::CustomizationColorPicker);
        engine::SceneObject& object = engine::ui::CreateUiObject("Free");
        free_ = &object.AddComponent<ColorPickerWindow>();
        free_->colorPickerRT =
            engine::ui::RectOf(engine::ui::CreateUiObject("Field", &engine::ui::RectOf(object)));
        // The marker is a child of this field, so its position is counted in these units and its
        // limits are 100 to either side and 50 up or down.
        free_->colorPickerRT->SetSizeDelta({200.0f, 100.0f});
        free_->colorSelectorRT =
            engine::ui::RectOf(engine::ui::CreateUiObject("Marker", &*free_->colorPickerRT));
        field_ = &free_->colorPickerRT->gameObject().AddComponent<engine::ui::ColorField>();
        // Closes the chain the tests rely on: a pick in the field raises this event, the window's
        // handler takes the colour, and the callback given to Open stores it in changed_.
        field_->colorChanged().Subscribe(
            [this](engine::Color color) { free_->OnColorPickerChangeColor(color); });
        // The object is switched off before Open, so the window starts hidden and opening it is
        // what brings it up.
        object.SetActive(false);
        support_ = &engine::SceneObject::Create("Gamepad").AddComponent<ColorPickerGamepadSupport>();
        support_->colorPickerWindow = engine::Ref<BaseColorPickerWindow>(*free_);
        support_->colorSelectorRT = free_->colorSelectorRT;
        support_->colorPickerRT = free_->colorPickerRT;
        support_->colorPicker = engine::Ref<engine::ui::ColorField>(*field_);
        free_->Open(
            engine::color::white, [this](const engine::Color& color) { changed_ = color; }, nullptr,
            [this] { ++closes_; });
        app().Step(2);
        EXPECT_TRUE(Same(changed_, engine::color::white)) << "the opening colour is reported a frame later";
    }

    int32_t pad_ = 0;
    Torvane::InputSystem::InputController* hub_ = nullptr;
    Torvane::GameManager* game_ = nullptr;
    ColorPickerWindow* free_ = nullptr;
    engine::ui::ColorField* field_ = nullptr;
    ColorPickerGamepadSupport* support_ = nullptr;
    engine::Color changed_{};
    // Counted rather than flagged, so that a window closed twice by one press would show up.
    int closes_ = 0;
};

TEST_F(ColorPickerGamepadTest, AFullStickMovesTheMarker200UnitsASecondAndNeverPastTheEdges) {
    ASSERT_TRUE(hub_->IsGamepadInput());
    EXPECT_FLOAT_EQ(support_->speedColorSelector, 200.0f);
    free_->colorSelectorRT->SetAnchoredPosition({0.0f, 0.0f});
    // The axis keeps this value until it is set again, so the stick stays at full deflection
    // through the 200 frames of the loop below.
    engine::ScriptedInput::SetGamepadAxis(pad_, engine::GamepadAxis::RightStickX, 1.0f);
    app().Step();
    const float moved = free_->colorSelectorRT->anchoredPosition().x;
    // One frame moves the marker by speed times frame time; at 1/60 of a second that would be
    // about 3.33 units.
    EXPECT_NEAR(moved, 200.0f * app().time().deltaTime(), 1e-3f);
    EXPECT_GT(moved, 0.0f);
    EXPECT_TRUE(Same(changed_, field_->color())) << "the field picks under the marker";
    // From the centre the right edge is 100 units away, half a second at this speed, so 200 frames
    // reach it as long as a frame lasts at least 2.5 ms. The position must then stay at exactly
    // 100, and y must not drift since only the x axis is pushed.
    for (int frame = 0; frame < 200; ++frame) app().Step();
    EXPECT_FLOAT_EQ(free_->colorSelectorRT->anchoredPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(free_->colorSelectorRT->anchoredPosition().y, 0.0f);
}

TEST_F(ColorPickerGamepadTest, CancelClosesBothWindowsWhenBothAreSet) {
    auto& brush = content::AddWindowObject<ColorBrushPicker>(
        engine::ui::RectOf(engine::ui::CreateUiObject("Canvas")), "Brush", content::kWindowAnimator);
    support_->colorBrushWindow = engine::Ref<ColorBrushPicker>(brush);
    brush.OpenWindow(std::make_shared<std::vector<ColorSkinModel>>());
    app().Step(2);
    // Checked before the press, so that the closed window at the end is owed to the button and not
    // to a window that had never come up. The two frames before give it time to get there.
    ASSERT_TRUE(brush.CanControlGamepad());
    engine::ScriptedInput::SetGamepadButton(pad_, engine::GamepadButton::East, true);
    app().Step();
    engine::ScriptedInput::SetGamepadButton(pad_, engine::GamepadButton::East, false);
    EXPECT_FALSE(free_->IsOpen());
    EXPECT_EQ(closes_, 1);
    EXPECT_FALSE(brush.isOpen());
}

TEST_F(ColorPickerGamepadTest, SwatchFocusFramesShowOnlyWithAGamepad) {
    auto& swatch = engine::ui::CreateUiObject("Swatch").AddComponent<ColorItemUI>();
    engine::SceneObject& frame =
        engine::ui::CreateUiObject("Frame", &engine::ui::RectOf(swatch.gameObject()));
    // Hidden at first, so a visible frame after OnSelect can only come from that call.
    frame.SetActive(false);
    swatch.preSelectionFrame = engine::Ref<engine::SceneObject>(frame);
    engine::ui::BaseEventData data;
    swatch.OnSelect(data);
    EXPECT_TRUE(frame.activeSelf());
    swatch.OnCancel(data);
    EXPECT_FALSE(frame.activeSelf());
    // Pulling the pad and moving the mouse makes the controller leave gamepad input. The same
    // OnSelect call that showed the frame before must now leave it hidden.
    engine::ScriptedInput::DisconnectGamepad(pad_);
    engine::ScriptedInput::MoveMouse({10.0f, 10.0f});
    app().Step(2);
    ASSERT_FALSE(hub_->IsGamepadInput());
    swatch.OnSelect(data);
    EXPECT_FALSE(frame.activeSelf());
}

}  // namespace
}  // namespace customization_test
