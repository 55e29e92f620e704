/*
 * Describes the default controls as data and installs them in the current input manager.
 * GameInputConfig fills one configuration with categories, actions and one map per device and
 * category. These parts are joined only by numeric ids, and nothing here checks that an id used in
 * a map has a row in the action table. RegisterInput installs the configuration first, then
 * attaches and loads the stored bindings, and finally replaces the button glyphs.
 */
#include "content/input/InputContent.hpp"

#include <memory>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/input/BindingStore.hpp"
#include "engine/input/ControllerElements.hpp"
#include "engine/input/InputManager.hpp"
#include "engine/storage/Preferences.hpp"

namespace content {
namespace {

using engine::ActionElementMap;
using engine::AxisRange;
using engine::ControllerMapData;
using engine::ControllerType;
using engine::InputActionType;
using engine::Pole;

// Map categories, paired with the action categories of the same name.
enum Category : int32_t {
    // The values are ids, not positions, and have gaps. Each one has a row in AddCategories, and a
    // new one needs a row there too.
    kGameplay = 0,
    kCommon = 2,
    kInterface = 3,
    kLists = 4,
    kInventory = 5,
    kCustomization = 8,
    kColorPicker = 9,
    kSettings = 12,
    kPages = 14,
    kNewGame = 15,
    kSlotList = 16,
    kCutscene = 17,
    kCamera = 19,
    kPhotoMode = 23,
    kGameplayActions = 24,
};

// A binding of a controller element, found by its name; an unknown name is a content error.
ActionElementMap Bind(ControllerType type, int32_t action, std::string_view element,
                      Pole pole = Pole::Positive) {
    // The caller gives only the element's name; its id and its type come from the lookup for that
    // kind of controller. The same name can therefore be valid for one device and unknown for
    // another.
    ActionElementMap binding;
    binding.actionId = action;
    binding.axisContribution = pole;
    if (const auto found = engine::FindElement(type, element)) {
        binding.elementIdentifierId = found->id;
        binding.elementIdentifierName = std::string(found->name);
        binding.elementType = found->type;
    } else {
        // The binding is still returned after the error. It keeps its action and pole but has no
        // element, so the map gets an entry that no control was found for.
        engine::LogError("Input content: no element \"" + std::string(element) + "\"");
    }
    return binding;
}

// The pole lets two keys share one axis action: W drives action 0 with the positive pole and S
// drives the same action with the negative one.
ActionElementMap Key(int32_t action, std::string_view key, Pole pole = Pole::Positive) {
    return Bind(ControllerType::Keyboard, action, key, pole);
}
// Takes no pole, so mouse bindings get the positive one.
ActionElementMap Mouse(int32_t action, std::string_view element) {
    return Bind(ControllerType::Mouse, action, element);
}
ActionElementMap Pad(int32_t action, std::string_view element, Pole pole = Pole::Positive) {
    return Bind(ControllerType::Joystick, action, element, pole);
}

void AddCategories(engine::InputConfig& config) {
    // One table feeds both category lists, which keeps a map category and its action category
    // equal in id and name.
    const std::pair<int32_t, const char*> categories[] = {
        {kGameplay, "Gameplay"},
        {kCommon, "Common"},
        {kInterface, "Interface"},
        {kLists, "Lists"},
        {kInventory, "Inventory"},
        {kCustomization, "Customization"},
        {kColorPicker, "ColorPicker"},
        {kSettings, "Settings"},
        {kPages, "Pages"},
        {kNewGame, "NewGame"},
        {kSlotList, "SlotList"},
        {kCutscene, "Cutscene"},
        {kCamera, "Camera"},
        {kPhotoMode, "PhotoMode"},
        {kGameplayActions, "GameplayActions"},
    };
    for (const auto& [id, name] : categories) {
        // The name is passed twice, so the second text of a category is the same as its first.
        config.mapCategories.push_back({id, name, name});
        config.actionCategories.push_back({id, name, name});
    }
}

void AddActions(engine::InputConfig& config) {
    // The last two fields default to empty text, so that button rows and axes without named
    // directions can leave them out.
    struct Row {
        int32_t id;
        const char* name;
        InputActionType type;
        int32_t category;
        bool userAssignable;
        const char* positiveName = "";
        const char* negativeName = "";
    };
    constexpr auto A = InputActionType::Axis;
    constexpr auto B = InputActionType::Button;
    // Maps refer to actions by the id in the first column. Rows may be moved freely, but a changed
    // id must be changed in the keyboard, mouse and gamepad maps as well. Only the rows of
    // kGameplay and kGameplayActions are marked as assignable by the user; the menu, camera and
    // photo mode rows are not.
    const Row rows[] = {
        {0, "MoveVertical", A, kGameplay, true, "MoveForward", "MoveBackward"},
        {1, "MoveHorizontal", A, kGameplay, true, "MoveRight", "MoveLeft"},
        {4, "Jump", B, kGameplay, true},
        {27, "Run", B, kGameplay, true},
        {31, "LookHorizontal", A, kCamera, false},
        {32, "LookVertical", A, kCamera, false},
        {5, "Action", B, kGameplayActions, true},
        {6, "CancelAction", B, kGameplayActions, true},
        {7, "Inventory", B, kGameplayActions, true},
        {8, "Craft", B, kGameplayActions, true},
        {10, "Building", B, kGameplayActions, true},
        {11, "Eat", B, kGameplayActions, true},
        {12, "Hook", B, kGameplayActions, true},
        {13, "RotateLeft", B, kGameplayActions, true},
        {14, "RotateRight", B, kGameplayActions, true},
        {15, "Shoot", B, kGameplayActions, true},
        {16, "Reload", B, kGameplayActions, true},
        {17, "Chop", B, kGameplayActions, true},
        {18, "Block", B, kGameplayActions, true},
        {19, "SwitchArrow", B, kGameplayActions, true},
        {20, "StartFishing", B, kGameplayActions, true},
        {21, "FinishFishing", B, kGameplayActions, true},
        {25, "ChangeCameraView", B, kGameplayActions, true},
        {26, "FlyMode", B, kGameplayActions, true},
        {28, "TextChat", B, kGameplayActions, true},
        {29, "PhotoMode", B, kGameplayActions, true},
        {85, "MoveBuilding", B, kGameplayActions, true},
        {93, "HotbarScroll", A, kGameplayActions, true, "HotbarNext", "HotbarPrevious"},
        {94, "SnappingPositionChange", B, kGameplayActions, true},
        {95, "Pause", B, kGameplayActions, true},
        {105, "IslandResourceJournal", B, kGameplayActions, true},
        {106, "HotbarCell1", B, kGameplayActions, true},
        {107, "HotbarCell2", B, kGameplayActions, true},
        {108, "HotbarCell3", B, kGameplayActions, true},
        {109, "HotbarCell4", B, kGameplayActions, true},
        {110, "HotbarCell5", B, kGameplayActions, true},
        {111, "HotbarCell6", B, kGameplayActions, true},
        {112, "HotbarCell7", B, kGameplayActions, true},
        {113, "HotbarCell8", B, kGameplayActions, true},
        {114, "HotbarCell9", B, kGameplayActions, true},
        {115, "HotbarCell10", B, kGameplayActions, true},
        {33, "UIVertical", A, kInterface, false},
        {34, "UIHorizontal", A, kInterface, false},
        {35, "UISubmit", B, kInterface, false},
        {36, "UICancel", B, kInterface, false},
        {39, "ListNext", B, kLists, false},
        {40, "ListPrevious", B, kLists, false},
        {41, "SlotNewGame", B, kSlotList, false},
        {42, "SlotContinue", B, kSlotList, false},
        {51, "PutHotbar", B, kInventory, false},
        {52, "SwitchCellGroup", B, kInventory, false},
        {55, "DropItem", B, kInventory, false},
        {62, "RenameChest", B, kInventory, false},
        {72, "ColorPickerX", A, kColorPicker, false},
        {73, "ColorPickerY", A, kColorPicker, false},
        {84, "ResetPage", B, kSettings, false},
        {87, "PreviousPage", B, kPages, false},
        {88, "NextPage", B, kPages, false},
        {90, "CopyGameId", B, kSlotList, false},
        {91, "Invite", B, kSlotList, false},
        {96, "ChangeColor", B, kCustomization, false},
        {116, "PhotoModeChangePose", B, kPhotoMode, false},
        {117, "PhotoModeChangeWeather", B, kPhotoMode, false},
        {118, "PhotoModeChangeDayCycle", B, kPhotoMode, false},
        {119, "PhotoModeChangeCamera", B, kPhotoMode, false},
        {120, "PhotoModeLookAtCamera", B, kPhotoMode, false},
        {121, "PhotoModeTakeScreenshot", B, kPhotoMode, false},
        {97, "CustomizationRotateX", A, kCustomization, false},
        {71, "CustomizationRotateY", A, kCustomization, false},
    };
    // The row's name is used twice, as the action's name and again in the field after its type.
    for (const Row& row : rows)
        config.actions.push_back({row.id, row.name, row.type, row.name, row.positiveName, row.negativeName,
                                  row.category, row.userAssignable});
}

void AddKeyboardMaps(engine::InputConfig& config) {
    // Appends one keyboard map per call and moves the bindings into it. The pad helper in
    // AddGamepadMaps does the same for joysticks.
    const auto keyboard = [&](int32_t category, std::vector<ActionElementMap> bindings) {
        config.defaultMaps.push_back({ControllerType::Keyboard, category, 0, true, std::move(bindings)});
    };
    // Each movement axis takes two keys, one for each pole, while a gamepad stick covers both
    // directions with one binding.
    keyboard(kGameplay, {Key(0, "W"), Key(0, "S", Pole::Negative), Key(1, "D"), Key(1, "A", Pole::Negative),
                         Key(4, "Space"), Key(27, "Left Shift")});
    // E is bound to both 20 and 21, so one press reaches StartFishing and FinishFishing alike, and
    // the code that reads them has to tell which applies. The hotbar cells follow the number row:
    // 106 to 114 are on 1 to 9, and 115, the tenth cell, is on 0. Actions 5, 15 and 18 have no key
    // here because the mouse map binds them.
    keyboard(
        kGameplayActions,
        {Key(6, "Q"),       Key(7, "Tab"),     Key(8, "C"),   Key(10, "B"),  Key(11, "F"),
         Key(12, "H"),      Key(13, "Z"),      Key(14, "X"),  Key(16, "R"),  Key(17, "G"),
         Key(19, "T"),      Key(20, "E"),      Key(21, "E"),  Key(25, "V"),  Key(26, "K"),
         Key(28, "Return"), Key(29, "P"),      Key(85, "M"),  Key(93, "]"),  Key(93, "[", Pole::Negative),
         Key(94, "N"),      Key(95, "Escape"), Key(105, "J"), Key(106, "1"), Key(107, "2"),
         Key(108, "3"),     Key(109, "4"),     Key(110, "5"), Key(111, "6"), Key(112, "7"),
         Key(113, "8"),     Key(114, "9"),     Key(115, "0")});
    // Return and Escape also drive TextChat and Pause in the map above. Which maps are enabled
    // decides what a press does, and with both enabled it reaches both actions.
    keyboard(kInterface, {Key(33, "Up Arrow"), Key(33, "Down Arrow", Pole::Negative), Key(34, "Right Arrow"),
                          Key(34, "Left Arrow", Pole::Negative), Key(35, "Return"), Key(36, "Escape")});
    // Q and E have other actions in kGameplayActions, so the same caution about enabled maps holds
    // here.
    keyboard(kPages, {Key(87, "Q"), Key(88, "E")});
    keyboard(kPhotoMode, {Key(116, "Y"), Key(117, "U"), Key(118, "I"), Key(119, "L"), Key(120, "Left Alt"),
                          Key(121, "Return")});
    // Next is the down arrow and previous the up arrow, as in a list that runs from top to bottom.
    keyboard(kLists, {Key(39, "Down Arrow"), Key(40, "Up Arrow")});
}

void AddMouseMaps(engine::InputConfig& config) {
    // Actions 31 and 32 belong to kCamera but are bound again in the photo mode map below. A map's
    // category says when its bindings count, not which category its actions come from.
    config.defaultMaps.push_back({ControllerType::Mouse,
                                  kCamera,
                                  0,
                                  true,
                                  {Mouse(31, "Mouse Horizontal"), Mouse(32, "Mouse Vertical")}});
    // Photo mode's free camera turns with the mouse while the right button holds the pointer.
    config.defaultMaps.push_back({ControllerType::Mouse,
                                  kPhotoMode,
                                  0,
                                  true,
                                  {Mouse(31, "Mouse Horizontal"), Mouse(32, "Mouse Vertical")}});
    // The left button is bound to Action, Shoot and Hook at once, so a click reaches all three.
    // The wheel is an axis, so a single binding scrolls the hotbar both ways where the keyboard
    // needs two keys.
    config.defaultMaps.push_back(
        {ControllerType::Mouse,
         kGameplayActions,
         0,
         true,
         {Mouse(5, "Left Mouse Button"), Mouse(18, "Right Mouse Button"), Mouse(15, "Left Mouse Button"),
          Mouse(12, "Left Mouse Button"), Mouse(93, "Mouse Wheel")}});
}

void AddGamepadMaps(engine::InputConfig& config) {
    const auto pad = [&](int32_t category, std::vector<ActionElementMap> bindings) {
        config.defaultMaps.push_back({ControllerType::Joystick, category, 0, true, std::move(bindings)});
    };
    // A stick axis carries both directions itself, so no binding with a negative pole is needed
    // here.
    pad(kGameplay, {Pad(0, "Left Stick Y"), Pad(1, "Left Stick X"), Pad(4, "Action Bottom"),
                    Pad(27, "Left Stick Button")});
    pad(kCamera, {Pad(31, "Right Stick X"), Pad(32, "Right Stick Y")});
    // HotbarScroll is an axis made of two buttons here: the right shoulder gives the positive pole
    // and the left shoulder the negative one.
    pad(kGameplayActions,
        {Pad(5, "Right Trigger"), Pad(18, "Left Trigger"), Pad(7, "Back"), Pad(8, "Right Stick Button"),
         Pad(10, "D-Pad Up"), Pad(12, "Action Left"), Pad(11, "Action Top"), Pad(93, "Right Shoulder"),
         Pad(93, "Left Shoulder", Pole::Negative)});
    // The left stick and the bottom button also move and jump in kGameplay, so with both maps
    // enabled one input would do both.
    pad(kInterface, {Pad(33, "Left Stick Y"), Pad(34, "Left Stick X"), Pad(35, "Action Bottom"),
                     Pad(36, "Action Right")});
    // Cancel and pause stay on in every state's maps, as Q and Escape do on the keyboard, so they
    // also close the windows.
    pad(kCommon, {Pad(33, "D-Pad Up"), Pad(33, "D-Pad Down", Pole::Negative), Pad(34, "D-Pad Right"),
                  Pad(34, "D-Pad Left", Pole::Negative), Pad(6, "Action Right"), Pad(95, "Start")});
    // Back is Inventory in kGameplayActions and RenameChest here. The two maps share several
    // buttons, so enabling both at once makes one press trigger two actions.
    pad(kInventory,
        {Pad(51, "Action Top"), Pad(52, "Right Stick Button"), Pad(55, "Action Left"), Pad(62, "Back")});
    pad(kPages, {Pad(87, "Left Shoulder"), Pad(88, "Right Shoulder")});
    pad(kLists, {Pad(39, "D-Pad Down"), Pad(40, "D-Pad Up")});
    pad(kSlotList, {Pad(41, "Action Left"), Pad(42, "Action Top"), Pad(90, "Back"), Pad(91, "Start")});
    // No action in the table has the category kNewGame. This map borrows submit and cancel from
    // kInterface and three actions from kSlotList, with SlotNewGame, CopyGameId and Invite on the
    // same buttons as in the slot list's map.
    pad(kNewGame, {Pad(35, "Action Bottom"), Pad(36, "Action Right"), Pad(41, "Action Left"), Pad(90, "Back"),
                   Pad(91, "Start")});
    pad(kSettings, {Pad(84, "Action Top")});
    pad(kCustomization, {Pad(96, "Action Top"), Pad(97, "Right Stick X"), Pad(71, "Right Stick Y")});
    // Submit and cancel are repeated here, so they work with this map alone, without the one for
    // kInterface.
    pad(kColorPicker, {Pad(72, "Right Stick X"), Pad(73, "Right Stick Y"), Pad(35, "Action Bottom"),
                       Pad(36, "Action Right")});
    // Cancel is the only action a gamepad has in this map.
    pad(kCutscene, {Pad(36, "Action Right")});
    // Gives the free camera its stick and a way to cancel. The photo mode actions 116 to 121 have
    // keyboard bindings only.
    pad(kPhotoMode, {Pad(36, "Action Right"), Pad(31, "Right Stick X"), Pad(32, "Right Stick Y")});
}

void AddGlyphs(engine::ControllerGlyphs& glyphs) {
    // The position in this list becomes the glyph's index: "Left Stick X" gets 0 and "D-Pad Right"
    // gets 19. Add new names at the end, since an insertion would shift the index of each name
    // after it. The names must match those used for the bindings, because the element's name is
    // also part of the key.
    const char* padElements[] = {"Left Stick X", "Left Stick Y",  "Right Stick X",     "Right Stick Y",
                                 "Left Trigger", "Right Trigger", "Action Bottom",     "Action Right",
                                 "Action Left",  "Action Top",    "Left Shoulder",     "Right Shoulder",
                                 "Back",         "Start",         "Left Stick Button", "Right Stick Button",
                                 "D-Pad Up",     "D-Pad Down",    "D-Pad Left",        "D-Pad Right"};
    int index = 0;
    for (const char* element : padElements)
        glyphs.Add({kStandardGamepadGuid, element, {element, "controllers", index++}});
    const char* mouseElements[] = {"Left Mouse Button", "Right Mouse Button", "Mouse Button 3"};
    // The mouse glyphs belong to the "desktop" set, so their count starts again at 0.
    index = 0;
    // These glyphs are stored under the keyboard's hardware id, so a lookup for a mouse button has
    // to use that id too.
    for (const char* element : mouseElements)
        glyphs.Add({engine::kKeyboardHardwareId, element, {element, "desktop", index++}});
}

}  // namespace

// Builds a new configuration on each call and touches no shared state, so it can be used without
// an input manager.
engine::InputConfig GameInputConfig() {
    engine::InputConfig config;
    AddCategories(config);
    AddActions(config);
    AddKeyboardMaps(config);
    AddMouseMaps(config);
    AddGamepadMaps(config);
    return config;
}

// The app parameter is not used. The function works on the current input manager and the current
// preferences, so those must already be the right ones when it is called.
void RegisterInput(engine::App&) {
    engine::InputManager& mapping = engine::InputManager::Current();
    // Comes before the load below, so that the default maps are in place when the stored bindings
    // are read.
    mapping.Configure(GameInputConfig());
    mapping.SetBindingStore(std::make_unique<engine::BindingStore>(engine::CurrentPreferences()));
    // The manager has taken ownership of the store, so the store is reached through it from here
    // on.
    mapping.bindingStore()->Load();
    // Clearing first keeps a repeated call from adding the glyphs a second time.
    mapping.glyphs().Clear();
    AddGlyphs(mapping.glyphs());
}

}  // namespace content
