/*
 * Checks the settings page on which players change their bindings. A test first supplies an input
 * configuration, then calls Screen() to start the hub and build the page, and compares the rows,
 * category titles and shown names. The rebinding tests go on to click a row's button, wait until
 * the hub reports rebinding, press a key or mouse button, and look at the player's maps as well as
 * the row. Most use a small hand-made configuration so that the expected rows can be written out
 * in full.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/input/InputContent.hpp"
#include "content/scenes/SettingsWindowLayout.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/ControllerElements.hpp"
#include "engine/input/InputManager.hpp"
#include "engine/input/ScriptedInput.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/input/InputController.hpp"
#include "game/core/input/remap/InputSettingsUI.hpp"
#include "tests/support/TestApp.hpp"

namespace remapping_screen_test {
namespace {

using engine::AxisRange;
using engine::ControllerType;
using engine::ScriptedInput;
using Torvane::InputSystem::CategoryTitle;
using Torvane::InputSystem::InputController;
using Torvane::InputSystem::InputSettingsUI;
using Torvane::InputSystem::RemapInputItem;

// Looks up the element by name and copies its id, name and type into a new binding. An unknown
// name fails the test but does not stop it, and the element fields then keep their defaults.
engine::ActionElementMap Bind(ControllerType type, int32_t action, std::string_view element,
                              engine::Pole pole = engine::Pole::Positive) {
    engine::ActionElementMap binding;
    binding.actionId = action;
    binding.axisContribution = pole;
    const auto found = engine::FindElement(type, element);
    EXPECT_TRUE(found) << element;
    if (found) {
        binding.elementIdentifierId = found->id;
        binding.elementIdentifierName = std::string(found->name);
        binding.elementType = found->type;
    }
    return binding;
}

// A small configuration: movement and jump under "Gameplay" (0) and, when asked, an action that
// the listing order does not name under "GameplayActions" (24).
engine::InputConfig SmallConfig(bool withActionsCategory) {
    using engine::InputActionType;
    engine::InputConfig config;
    // Both categories are created whatever the flag says; only the action that lives in the second
    // one is optional.
    for (const auto& [id, name] : {std::pair<int32_t, const char*>{0, "Gameplay"}, {24, "GameplayActions"}}) {
        config.mapCategories.push_back({id, name, std::string(name) + "Title"});
        config.actionCategories.push_back({id, name, name});
    }
    // The action has a name of its own for its positive half, "MoveForward", and an empty one for
    // the negative half, whose row therefore falls back to "Move". Look has false in its last
    // field and appears in none of the expected lists.
    config.actions = {{0, "MoveVertical", InputActionType::Axis, "Move", "MoveForward", "", 0, true},
                      {4, "Jump", InputActionType::Button, "Jump", "", "", 0, true},
                      {31, "Look", InputActionType::Axis, "Look", "", "", 0, false}};
    if (withActionsCategory)
        config.actions.push_back({200, "Wave", InputActionType::Button, "Wave", "", "", 24, true});
    // The maps of category 24 bind action 200 even when the configuration does not define it. No
    // row may appear for it in that case.
    config.defaultMaps = {
        {ControllerType::Keyboard,
         0,
         0,
         true,
         {Bind(ControllerType::Keyboard, 0, "W"),
          Bind(ControllerType::Keyboard, 0, "S", engine::Pole::Negative),
          Bind(ControllerType::Keyboard, 4, "Space")}},
        {ControllerType::Keyboard, 24, 0, true, {Bind(ControllerType::Keyboard, 200, "U")}},
        {ControllerType::Mouse, 0, 0, true, {}},
        {ControllerType::Mouse, 24, 0, true, {}},
        {ControllerType::Joystick,
         0,
         0,
         true,
         {Bind(ControllerType::Joystick, 0, "Left Stick Y"),
          Bind(ControllerType::Joystick, 4, "Action Bottom")}},
        {ControllerType::Joystick, 24, 0, true, {Bind(ControllerType::Joystick, 200, "Action Top")}},
    };
    return config;
}

class RemappingScreenTest : public testing_support::AppTest {
protected:
    // Registers only the row templates. The input configuration is left to each test, which has to
    // supply it before it calls Screen().
    RemappingScreenTest() { content::RegisterRemapRows(app()); }

    // The hub and the screen, with `gamepads` connected first.
    InputSettingsUI& Screen(int gamepads) {
        for (int i = 0; i < gamepads; ++i)
            ScriptedInput::ConnectGamepad("Pad", content::kStandardGamepadGuid);
        // The pads must be taken in before the hub starts, because the page lists keyboard or
        // gamepad bindings depending on the device in use.
        app().Step();
        hub_ = &engine::SceneObject::Create("InputController").AddComponent<InputController>();
        app().Step();
        engine::SceneObject& page = engine::ui::CreateUiObject("InputsPage");
        engine::SceneObject& rows = engine::ui::CreateUiObject("Rows", &engine::ui::RectOf(page));
        InputSettingsUI& screen = page.AddComponent<InputSettingsUI>();
        screen.inputContainer = engine::ui::RectOf(rows);
        screen.rowTemplate = content::kRemapRowTemplate;
        screen.categoryTitleTemplate = content::kRemapTitleTemplate;
        // The container and both templates have to be set before this call. After the step that
        // follows, the tests expect uiActions to be filled.
        screen.UpdateControllerConfig();
        app().Step();
        return screen;
    }
    struct Row {
        int32_t action;
        AxisRange range;
        std::string title;
        // Compares all three members, so a row with the right action but the wrong half of the
        // axis or the wrong title counts as different.
        bool operator==(const Row&) const = default;
    };
    // Keeps the order of the screen's list, since that order is part of what the tests check.
    static std::vector<Row> Rows(const InputSettingsUI& screen) {
        std::vector<Row> rows;
        for (const auto& item : screen.uiActions)
            rows.push_back({item->action.id, item->actionRange, item->languageKey});
        return rows;
    }
    // Reads the titles from the objects under the container, so it sees what was really placed on
    // the page and in which order.
    static std::vector<std::string> Titles(const InputSettingsUI& screen) {
        std::vector<std::string> titles;
        for (const CategoryTitle* title :
             screen.inputContainer->gameObject().GetComponentsInChildren<CategoryTitle>(true))
            titles.push_back(title->text->text());
        return titles;
    }
    // Usable only after Screen() has set hub_, and only for a category that has a keyboard map,
    // because the result of GetMap is dereferenced.
    engine::ControllerMap& KeyboardMap(int32_t category) {
        return *hub_->Player()->GetMap(ControllerType::Keyboard, 0, category, 0);
    }
    // Returns the names in the order of the map's bindings, and an empty list when the action has
    // none.
    static std::vector<std::string> Elements(const engine::ControllerMap& map, int32_t action) {
        std::vector<std::string> names;
        for (const engine::ActionElementMap* binding : map.BindingsForAction(action))
            names.push_back(binding->elementIdentifierName);
        return names;
    }
    // Clicks a binding button of a row and waits until the screen listens.
    void Click(RemapInputItem& row, bool primary) {
        (primary ? row.primaryButton : row.secondaryButton)->onClick().Raise();
        // Listening starts some frames after the click, and a key pressed too early would be
        // missed. If the assertion fails, only this helper returns and the test goes on.
        app().Step(6);
        ASSERT_TRUE(hub_->RebindingNow());
    }

    InputController* hub_ = nullptr;
};

TEST_F(RemappingScreenTest, AKeyboardAxisGivesTwoRowsPositiveFirstAndAnUnlistedActionComesFirst) {
    engine::InputManager::Current().Configure(SmallConfig(true));
    const InputSettingsUI& screen = Screen(0);
    // Action 200 is missing from the fixed listing order and goes to the front. The axis has two
    // keyboard bindings, W for the positive half and S for the negative, and so takes two rows.
    EXPECT_EQ(Rows(screen), (std::vector<Row>{{200, AxisRange::Positive, "Wave"},
                                              {0, AxisRange::Positive, "MoveForward"},
                                              {0, AxisRange::Negative, "Move"},
                                              {4, AxisRange::Positive, "Jump"}}));
    EXPECT_TRUE(Titles(screen).empty()) << "keyboard lists show no titles";
    EXPECT_EQ(screen.uiActions[1]->primaryText->text(), "W");
    EXPECT_EQ(screen.uiActions[2]->primaryText->text(), "S");
    // Jump is bound to Space alone, so its second slot is empty. The text is the localization key
    // itself, as the test adds no language.
    EXPECT_EQ(screen.uiActions[3]->secondaryText->text(), "PlayerInput/Keys/None");
    // Action 93 is not part of the small configuration, so the place comes from the screen's own
    // listing order.
    EXPECT_EQ(screen.PlaceOf(93), 5) << "the first place of a repeated id counts";
}

struct GamepadCase {
    bool withActionsCategory;
    std::vector<std::string> titles;
};

// Adds a parameter to the screen fixture, so the same test runs with one and with two categories
// of listed actions.
class RemappingGamepadTest : public RemappingScreenTest, public testing::WithParamInterface<GamepadCase> {};

TEST_P(RemappingGamepadTest, AGamepadListsAxesAsOneRowAndTitlesOnlyForSeveralCategories) {
    engine::InputManager::Current().Configure(SmallConfig(GetParam().withActionsCategory));
    const InputSettingsUI& screen = Screen(1);
    ASSERT_TRUE(hub_->IsGamepadInput());
    // The unlisted action sorts first, so its category's group comes first.
    std::vector<Row> expected{{0, AxisRange::Full, "Move"}, {4, AxisRange::Positive, "Jump"}};
    // The axis is one row here with the full range and the plain title "Move", where the keyboard
    // list splits it in two. With the extra action the expected order is 200, 0, 4.
    if (GetParam().withActionsCategory) expected.insert(expected.begin(), {200, AxisRange::Positive, "Wave"});
    EXPECT_EQ(Rows(screen), expected);
    EXPECT_EQ(Titles(screen), GetParam().titles);
}

// A single category gets no title. With two, both are titled, and "GameplayActionsTitle" leads
// because the unlisted action is at the front.
INSTANTIATE_TEST_SUITE_P(Categories, RemappingGamepadTest,
                         testing::Values(GamepadCase{false, {}},
                                         GamepadCase{true, {"GameplayActionsTitle", "GameplayTitle"}}));

TEST_F(RemappingScreenTest, AKeyboardActionReboundToAMouseButtonLosesItsKeyboardBinding) {
    // This test uses the registered input content instead of the small configuration, and it has
    // to be in place before Screen() builds the rows.
    content::RegisterInput(app());
    InputSettingsUI& screen = Screen(0);
    // Stays null if no row has action 7, which the assertion below catches before the pointer is
    // used.
    RemapInputItem* inventory = nullptr;
    for (const auto& row : screen.uiActions)
        if (row->action.id == 7) inventory = row.get();
    ASSERT_NE(inventory, nullptr);
    // Tab must be the only keyboard binding beforehand, so that the empty list at the end proves
    // it was removed and not merely absent.
    ASSERT_EQ(Elements(KeyboardMap(24), 7), std::vector<std::string>{"Tab"});
    Click(*inventory, true);
    ScriptedInput::PressMouse(1);
    // The button is held for a few frames so the listening screen can notice it, and more frames
    // follow the release so the change can be stored and listening can end.
    app().Step(3);
    ScriptedInput::ReleaseMouse(1);
    app().Step(6);
    EXPECT_TRUE(Elements(KeyboardMap(24), 7).empty());
    // The new binding goes to the mouse map of the same category, 24, since a keyboard map cannot
    // hold a mouse button.
    const engine::ControllerMap& mouse = *hub_->Player()->GetMap(ControllerType::Mouse, 0, 24, 0);
    EXPECT_EQ(Elements(mouse, 7), std::vector<std::string>{"Right Mouse Button"});
    EXPECT_FALSE(hub_->RebindingNow());
    EXPECT_EQ(inventory->humanKeyPrimary, "Right Mouse Button");
}

TEST_F(RemappingScreenTest, AKeyForAnEmptySlotAddsABindingAndDeletesNone) {
    engine::InputManager::Current().Configure(SmallConfig(false));
    InputSettingsUI& screen = Screen(0);
    // Jump is the last row because the small configuration without the extra action lists it after
    // both movement rows. The assertion below confirms that.
    RemapInputItem& jump = *screen.uiActions.back();
    ASSERT_EQ(jump.action.id, 4);
    // Chooses the second slot, which is empty because Jump has only Space. There is no old binding
    // to replace.
    Click(jump, false);
    ScriptedInput::PressKey(engine::KeyCode::J);
    app().Step(3);
    ScriptedInput::ReleaseKey(engine::KeyCode::J);
    app().Step(6);
    // The order matters: Space stays first and J is added behind it, which matches the row showing
    // J in its second slot.
    EXPECT_EQ(Elements(KeyboardMap(0), 4), (std::vector<std::string>{"Space", "J"}));
    EXPECT_EQ(jump.secondaryText->text(), "J");
}

TEST_F(RemappingScreenTest, NoKeyWithinFiveSecondsChangesNothingAndEndsListening) {
    engine::InputManager::Current().Configure(SmallConfig(false));
    InputSettingsUI& screen = Screen(0);
    RemapInputItem& jump = *screen.uiActions.back();
    Click(jump, true);
    (jump.secondaryButton)->onClick().Raise();  // ignored while listening
    // Turns six seconds into a number of frames, one second more than the limit; a frame time of
    // 0.25 would give 24 steps. The cast drops any fraction, which the spare second covers.
    app().Step(static_cast<int>(6.0f / app().time().deltaTime()));
    EXPECT_FALSE(hub_->RebindingNow());
    EXPECT_EQ(Elements(KeyboardMap(0), 4), std::vector<std::string>{"Space"});
    // The key's label has to be visible once listening has ended without a result.
    EXPECT_TRUE(jump.primaryText->gameObject().activeSelf());
}

TEST_F(RemappingScreenTest, BindingNamesShowAsKeysSpritesOrLocalizedTexts) {
    // The row has no buttons or texts attached. GetHumanName() is called directly and gets by with
    // the hardware id, which is set for each case, and its two arguments.
    RemapInputItem& row = engine::SceneObject::Create("Row").AddComponent<RemapInputItem>();
    const engine::GlyphRecord lmb{"Left Mouse Button", "desktop", 3};
    const engine::GlyphRecord padA{"A", "controllers", 7};
    struct Case {
        const char* hardware;
        std::optional<engine::GlyphRecord> glyph;
        std::optional<std::string> name;
        const char* shown;
    };
    // A missing name, "None" and an empty name all give the text for no key. The pad shows its
    // glyph as a sprite. On the desktop the left mouse button prefers its glyph and falls back to
    // a localized text, while Space and Tab ignore theirs: Space is localized and Tab shows its
    // plain name, as Q does.
    for (const Case& c :
         {Case{"Keyboard", std::nullopt, std::nullopt, "PlayerInput/Keys/None"},
          Case{"Keyboard", std::nullopt, "None", "PlayerInput/Keys/None"},
          Case{"Keyboard", std::nullopt, "", "PlayerInput/Keys/None"},
          Case{"pad-guid", padA, "Action Bottom", "<sprite=\"controllers\" index=7>"},
          Case{"Keyboard", lmb, "Left Mouse Button", "<sprite=\"desktop\" index=3>"},
          Case{"Keyboard", std::nullopt, "Left Mouse Button", "PlayerInput/Keys/LMB"},
          Case{"Keyboard", std::nullopt, "Up Arrow", "PlayerInput/Keys/UpArrow"},
          Case{"Keyboard", engine::GlyphRecord{"Space", "desktop", 9}, "Space", "PlayerInput/Keys/Space"},
          Case{"Keyboard", engine::GlyphRecord{"Tab", "desktop", 2}, "Tab", "Tab"},
          Case{"Keyboard", std::nullopt, "Q", "Q"}}) {
        row.hardwareID = c.hardware;
        // The replacement text lets a failure message tell the case without a name from the one
        // with an empty name.
        EXPECT_EQ(row.GetHumanName(c.glyph, c.name), c.shown) << c.name.value_or("(none)");
    }
}

}  // namespace
}  // namespace remapping_screen_test
