/*
 * Drives the brush's colour window through whole openings and checks three things together: the
 * selection states in the shared palette, the window's own indices and the colours its static
 * event sends. A test opens the window on the palette, picks an entry or a mix, then accepts or
 * closes, and reads the result from the palette and the list of sent colours. Palette and window
 * live as long as the fixture, so a second opening shows what the window remembered from the
 * first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "content/ui/ColorBrushWindowContent.hpp"
#include "engine/ui/ColorField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/GameManager.hpp"
#include "game/customization/ColorItemUI.hpp"
#include "game/ui/windows/ColorBrushPicker.hpp"
#include "tests/game/ui/UiTestWorld.hpp"

namespace ui_test {
namespace {

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kGreen{0.0f, 0.5f, 0.0f, 1.0f};
constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

ColorSkinModel Entry(const engine::Color& color, ColorSelectionType type = ColorSelectionType::Define) {
    return ColorSkinModel{SelectionState::None, type, color};
}

// The brush's colour window with its layout, opened as the brush opens it, counting what it sends.
class ColorBrushWindowTest : public UiTestWorld {
protected:
    // The members below are initialised before this body runs, so the window already exists when
    // the layout is added, and the subscription is in place before any opening.
    ColorBrushWindowTest() {
        content::RegisterColorPickTemplates(app());
        content::AddColorBrushWindowLayout(window);
        ColorBrushPicker::BrushColorSelected().Subscribe(
            [this](engine::Color color) { sent.push_back(color); });
    }
    void Open() {
        manager.SetGameState(Torvane::GameState::RepaintMenu);
        window.OpenWindow(palette);
        app().Step(2);
    }
    ColorItemUI& Button(size_t index) { return *window.allColorButtons.at(index); }

    Torvane::GameManager& manager =
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
    ColorBrushPicker& window = Window<ColorBrushPicker>("ColorBrushWindow");
    // The tests use literal indices into this order: 0 to 2 are colours, 3 is a plain white, 4 is
    // the custom entry. The two whites differ only in type. The custom entry has to stay last,
    // because one test removes it with pop_back.
    ColorBrushPicker::Palette palette = std::make_shared<std::vector<ColorSkinModel>>(
        std::vector<ColorSkinModel>{Entry(kRed), Entry(kGreen), Entry(kBlue), Entry(engine::color::white),
                                    Entry(engine::color::white, ColorSelectionType::Custom)});
    std::vector<engine::Color> sent;
};

TEST_F(ColorBrushWindowTest, TheFirstOpeningSelectsTheFirstEntryAndConfirmingSendsIt) {
    Open();
    ASSERT_EQ(window.allColorButtons.size(), palette->size());
    EXPECT_EQ((*palette)[0].selectionState, SelectionState::Selected);
    EXPECT_FALSE(Button(4).gameObject().activeSelf()) << "the custom entry has no button of its own";
    EXPECT_EQ(window.customColorIndex, 4);
    EXPECT_EQ(Button(3).colorImage->spriteName(), window._whiteColorSprite);

    ASSERT_TRUE(driver.Click("ColorBrushWindow/Accept"));
    EXPECT_EQ(sent, std::vector<engine::Color>{kRed});
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(manager.gameState(), Torvane::GameState::InGame);
}

TEST_F(ColorBrushWindowTest, MixingOnTheFieldSelectsTheCustomEntryAndConfirmingSendsTheMix) {
    Open();
    ASSERT_TRUE(driver.Click("ColorBrushWindow/ColorField"));  // the middle: hue 0.5 at full colour
    const engine::Color mix = window.colorField->color();
    // Hue 0.5 is halfway round the colour circle, which is cyan: red near 0, green and blue near
    // 1. The tolerance leaves room for a click slightly off the exact middle.
    EXPECT_NEAR(mix.r, 0.0f, 0.05f);
    EXPECT_NEAR(mix.g, 1.0f, 0.05f);
    EXPECT_NEAR(mix.b, 1.0f, 0.05f);
    EXPECT_EQ(window.currentSelectedIndex, 4);
    EXPECT_EQ((*palette)[4].selectionState, SelectionState::Selected);
    EXPECT_EQ((*palette)[0].selectionState, SelectionState::None);
    EXPECT_EQ((*palette)[4].color, mix);

    ASSERT_TRUE(driver.Click("ColorBrushWindow/Accept"));
    EXPECT_EQ(sent, std::vector<engine::Color>{mix});
    Open();
    EXPECT_EQ(window.currentSelectedIndex, 4) << "the next opening offers the mix again";
    EXPECT_EQ(window.currentColor, mix);
}

TEST_F(ColorBrushWindowTest, AReopeningSelectsTheLastConfirmedEntryAndCancellingSendsNothing) {
    Open();
    Button(2).button->onClick().Raise();
    window.Button_Accept();
    Open();
    EXPECT_EQ(window.currentSelectedIndex, 2);
    EXPECT_EQ((*palette)[2].selectionState, SelectionState::Selected);
    window.Button_Close();
    // Two openings but one colour: blue comes from the accept, and closing the second opening adds
    // nothing.
    EXPECT_EQ(sent, std::vector<engine::Color>{kBlue});
    EXPECT_EQ(manager.gameState(), Torvane::GameState::InGame);
}

TEST_F(ColorBrushWindowTest, TheMarkerSitsAtTheFieldsEdgesForBlackAndWhite) {
    Open();
    const engine::Vector2 size = window.colorPickerRT->rect().size();
    struct Case {
        engine::Color color;
        float y;
    };
    // Heights count from the field's centre: on a field 200 high black gives -100, white 100 and
    // pure red 0, halfway between them.
    for (const Case& c : {Case{engine::color::black, -size.y / 2.0f},
                          Case{engine::color::white, size.y / 2.0f}, Case{kRed, 0.0f}}) {
        window.AssignToColorCoord(c.color);
        EXPECT_FLOAT_EQ(window.colorSelectorRT->anchoredPosition().y, c.y);
    }
}

TEST_F(ColorBrushWindowTest, APaletteWithoutACustomEntryOffersNoField) {
    // The entry goes before the opening, since that is when the window looks for it; -1 is the
    // index for none.
    palette->pop_back();
    Open();
    EXPECT_EQ(window.customColorIndex, -1);
    EXPECT_FALSE(window.colorPickerRT->gameObject().activeSelf());
}

}  // namespace
}  // namespace ui_test
