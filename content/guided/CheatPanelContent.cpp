/*
 * Builds the cheat panel, its tool panels and the HUD button that toggles it, all from code. A
 * Cells object hands out grid places in call order, and the cell helpers fill each place with a
 * button, slider, toggle, text or input. Refs to the controls are stored on the panel or tool
 * component, while user actions travel back through callbacks bound to member functions. The
 * callbacks hold Refs and test them, so they do nothing once their target is gone. Panels start
 * inactive and are opened later.
 */
#include "content/guided/CheatPanelContent.hpp"

#include <functional>
#include <string>
#include <vector>

#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/guided/cheats/CheatAddCustomItem.hpp"
#include "game/guided/cheats/CheatButton.hpp"
#include "game/guided/cheats/CheatChristmas.hpp"
#include "game/guided/cheats/CheatHoliday.hpp"
#include "game/guided/cheats/CheatPanel.hpp"
#include "game/guided/cheats/CheatTravelIsland.hpp"
#include "game/guided/cheats/z_CheatModeButtonActivator.hpp"
#include "game/world/IslandRouteListData.hpp"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::ui::RectOf;

constexpr engine::Color kPanelColor{0.0f, 0.0f, 0.0f, 0.75f};
constexpr engine::Color kControlColor{0.2f, 0.3f, 0.4f, 1.0f};
constexpr int kTextSize = 14;
// With the gap a cell takes a pitch of 174 by 32 units.
constexpr Vector2 kCell{170.0f, 28.0f};
constexpr float kGap = 4.0f;
constexpr int kRowsPerColumn = 24;

// Places controls top to bottom in columns from the panel's top left.
class Cells {
public:
    // Keeps a reference only, so the panel object must outlive this helper; the callers use it as
    // a local while they build.
    explicit Cells(SceneObject& panel) : panel_(panel) {}

    // Creates the next control's object and moves the counter on, so the order of calls is the
    // order on screen. Index 30 gives column 1, row 6, which lies at x = 4 + 174 = 178 and y = 4 +
    // 6 * 32 = 196.
    SceneObject& Next(const std::string& name) {
        SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(panel_));
        const int column = index_ / kRowsPerColumn;
        const int row = index_ % kRowsPerColumn;
        ++index_;
        FromTopLeft(object, kCell, {kGap + column * (kCell.x + kGap), kGap + row * (kCell.y + kGap)});
        return object;
    }

private:
    SceneObject& panel_;
    int index_ = 0;
};

// Returns the image so that a caller can also make it the target graphic of its button, toggle or
// input field.
engine::ui::Image& Background(SceneObject& object, const engine::Color& color) {
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    image.SetColor(color);
    return image;
}

// A button whose label is a developer text shown as it is.
engine::ui::Button& CheatButtonCell(Cells& cells, const std::string& text, std::function<void()> onClick) {
    SceneObject& object = cells.Next(text);
    engine::ui::Image& image = Background(object, kControlColor);
    engine::ui::Button& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    button.onClick().Subscribe(std::move(onClick));
    Label(object, "Label", text, kTextSize, kInk);
    return button;
}

// The label starts empty; the returned Ref is the handle for writing to it later.
engine::Ref<engine::ui::Text> TextCell(Cells& cells, const std::string& name) {
    return engine::Ref<engine::ui::Text>(Label(cells.Next(name), "Text", "", kTextSize, kInk));
}

// The name serves as both object name and visible label.
engine::Ref<engine::ui::Slider> SliderCell(Cells& cells, const std::string& name, float minimum,
                                           float maximum, std::function<void(float)> onChange) {
    SceneObject& object = cells.Next(name);
    Background(object, kControlColor);
    engine::ui::Slider& slider = object.AddComponent<engine::ui::Slider>();
    slider.SetMinValue(minimum);
    slider.SetMaxValue(maximum);
    // Subscribed after the limits are set, so a value change caused by setting them can't reach
    // the handler.
    slider.onValueChanged().Subscribe(std::move(onChange));
    Label(object, "Label", name, kTextSize, kInk);
    return engine::Ref<engine::ui::Slider>(slider);
}

engine::Ref<engine::ui::Toggle> ToggleCell(Cells& cells, const std::string& text,
                                           std::function<void(bool)> onChange = {}) {
    SceneObject& object = cells.Next(text);
    engine::ui::Image& image = Background(object, kControlColor);
    engine::ui::Toggle& toggle = object.AddComponent<engine::ui::Toggle>();
    toggle.SetTargetGraphic(&image);
    // An empty std::function tests false and must not be subscribed: calling one throws
    // std::bad_function_call. Toggles without a handler are read through the returned Ref instead.
    if (onChange) toggle.onValueChanged().Subscribe(std::move(onChange));
    Label(object, "Label", text, kTextSize, kInk);
    return engine::Ref<engine::ui::Toggle>(toggle);
}

engine::Ref<engine::ui::InputField> InputCell(Cells& cells, const std::string& name) {
    SceneObject& object = cells.Next(name);
    engine::ui::Image& image = Background(object, kControlColor);
    engine::ui::InputField& field = object.AddComponent<engine::ui::InputField>();
    field.SetTargetGraphic(&image);
    // What the user types is shown in this label, aligned left, unlike the other cells' captions.
    field.SetTextComponent(&Label(object, "Text", "", kTextSize, kInk, engine::ui::TextAnchor::MiddleLeft));
    return engine::Ref<engine::ui::InputField>(field);
}

// A panel object over the screen's middle, hidden until opened.
SceneObject& PanelObject(engine::ui::RectTransform& parent, const std::string& name, const Vector2& size) {
    SceneObject& object = engine::ui::CreateUiObject(name, &parent);
    engine::ui::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    Background(object, kPanelColor);
    // Callers add their components and controls after this, to an object that is already inactive.
    object.SetActive(false);
    return object;
}

// Binds a member function without arguments to a tool as a click handler. The lambda copies the
// Ref and the member pointer, so it depends on no local of the caller, and it skips the call when
// the tool no longer exists. Handlers that take a value need a lambda of their own.
template <class Tool, class Handler>
std::function<void()> Call(const engine::Ref<Tool>& tool, Handler handler) {
    return [tool, handler] {
        if (tool) (tool.get()->*handler)();
    };
}

// Builds the island picker: a dropdown whose choice goes to the tool at each change, and a travel
// button that passes no argument.
engine::Ref<Scripts::Cheats::CheatTravelIsland> AddTravelPanel(engine::ui::RectTransform& parent) {
    SceneObject& object = PanelObject(parent, "CheatTravelIsland", {360.0f, 140.0f});
    auto& tool = object.AddComponent<Scripts::Cheats::CheatTravelIsland>();
    engine::Ref<Scripts::Cheats::CheatTravelIsland> ref(tool);
    Cells cells(object);
    SceneObject& area = cells.Next("IslandType");
    Background(area, kControlColor);
    engine::ui::Dropdown& dropdown = area.AddComponent<engine::ui::Dropdown>();
    dropdown.SetCaptionText(&Label(area, "Caption", "", kTextSize, kInk));
    // The options follow the order of EnumEntries, and the int the change handler receives is a
    // position in that list. Filtering or sorting the names here would shift which island a choice
    // stands for.
    std::vector<std::string> names;
    for (const auto& entry : engine::EnumEntries<IslandRouteListData::IslandType>())
        names.emplace_back(entry.name);
    dropdown.AddOptions(names);
    dropdown.onValueChanged().Subscribe([ref](int value) {
        if (ref) ref->OnChangeTravelIslandType(value);
    });
    tool.islandTypeDropDown = dropdown;
    CheatButtonCell(cells, "Travel", Call(ref, &Scripts::Cheats::CheatTravelIsland::Button_Travel));
    CheatButtonCell(cells, "Close", Call(ref, &Scripts::Cheats::CheatTravelIsland::Button_Close));
    return ref;
}

// AddItem takes no arguments, so the item and count entries are linked to the tool through the two
// input Refs stored on it, not through the click.
engine::Ref<Kestrix::Utils::Cheats::CheatAddCustomItem> AddCustomItemPanel(
    engine::ui::RectTransform& parent) {
    SceneObject& object = PanelObject(parent, "CheatAddCustomItem", {360.0f, 160.0f});
    auto& tool = object.AddComponent<Kestrix::Utils::Cheats::CheatAddCustomItem>();
    engine::Ref<Kestrix::Utils::Cheats::CheatAddCustomItem> ref(tool);
    Cells cells(object);
    tool.itemIdInput = InputCell(cells, "ItemId");
    tool.countInput = InputCell(cells, "Count");
    CheatButtonCell(cells, "Add item", Call(ref, &Kestrix::Utils::Cheats::CheatAddCustomItem::AddItem));
    CheatButtonCell(cells, "Close", Call(ref, &Kestrix::Utils::Cheats::CheatAddCustomItem::Button_Close));
    return ref;
}

engine::Ref<CheatChristmas> AddChristmasPanel(engine::ui::RectTransform& parent) {
    SceneObject& object = PanelObject(parent, "CheatChristmas", {360.0f, 100.0f});
    auto& tool = object.AddComponent<CheatChristmas>();
    engine::Ref<CheatChristmas> ref(tool);
    Cells cells(object);
    // No change handler is passed, so the tool has just this Ref for learning the toggle's state.
    tool.isActiveToggle = ToggleCell(cells, "Christmas");
    CheatButtonCell(cells, "Close", Call(ref, &CheatChristmas::Close));
    return ref;
}

engine::Ref<CheatHoliday> AddHolidayPanel(engine::ui::RectTransform& parent) {
    SceneObject& object = PanelObject(parent, "CheatHoliday", {360.0f, 130.0f});
    auto& tool = object.AddComponent<CheatHoliday>();
    engine::Ref<CheatHoliday> ref(tool);
    Cells cells(object);
    // The member overriveValue holds the toggle labelled Halloween; like the Christmas one beside
    // it, it gets no change handler.
    tool.overriveValue = ToggleCell(cells, "Halloween");
    tool._christmasToggle = ToggleCell(cells, "Christmas");
    CheatButtonCell(cells, "Close", Call(ref, &CheatHoliday::Close));
    return ref;
}

// The statistics and weather controls.
void AddPanelReadouts(CheatPanel& panel, Cells& cells) {
    engine::Ref<CheatPanel> ref(panel);
    // Turns a CheatPanel member that takes a float into a slider callback. The inner lambda copies
    // both the Ref and the member pointer, because it outlives this function.
    const auto slide = [ref](void (CheatPanel::*handler)(float)) {
        return [ref, handler](float value) {
            if (ref) (ref.get()->*handler)(value);
        };
    };
    // The assignments run in display order, so moving one moves its control. A readout and its
    // slider may share an object name, as with "Hour" and "Level", so reach them through the
    // stored Refs rather than by name.
    panel.rainDate = TextCell(cells, "RainDate");
    panel.rainToggle = ToggleCell(cells, "Rain today");
    panel.rainyToggle = ToggleCell(cells, "Raining");
    panel.daysLivesText = TextCell(cells, "DaysLived");
    panel.cycleText = TextCell(cells, "Hour");
    // The top of 23.99 keeps the slider's hour below 24, within a single day.
    panel.cycleSlider = SliderCell(cells, "Hour", 0.0f, 23.99f, slide(&CheatPanel::OnChangeCycle));
    panel.timeScaleText = TextCell(cells, "TimeScale");
    panel.timeScleSlider = SliderCell(cells, "TimeScale", 0.0f, 20.0f, slide(&CheatPanel::OnChangeTimeScale));
    panel.cloudnessText = TextCell(cells, "Cloudiness");
    panel.cloundessSlider =
        SliderCell(cells, "Cloudiness", 0.0f, 1.0f, slide(&CheatPanel::OnChangeCloudness));
    // This slider and the food and water ones run from 0 to 1, so their handlers receive a
    // fraction rather than points.
    panel.healthPlayerSlider =
        SliderCell(cells, "Health", 0.0f, 1.0f, slide(&CheatPanel::OnChangePlayer_Health));
    panel.hungryPlayerSlider =
        SliderCell(cells, "Food", 0.0f, 1.0f, slide(&CheatPanel::OnChangePlayer_Hungry));
    panel.thirstPlayerSlider =
        SliderCell(cells, "Water", 0.0f, 1.0f, slide(&CheatPanel::OnChangePlayer_Thirst));
    panel.levelPlayerText = TextCell(cells, "Level");
    panel.levelPlayerSlider =
        SliderCell(cells, "Level", 1.0f, 25.0f, slide(&CheatPanel::OnChangePlayer_Level));
    // The handler still takes a float, but the slider now stops at whole levels: 7 or 8, never
    // 7.4.
    panel.levelPlayerSlider->SetWholeNumbers(true);
    // This toggle reports each change at once, while the two rain toggles above have no handler.
    panel.isNewUserToggle = ToggleCell(cells, "New user", [ref](bool value) {
        if (ref) ref->OnChangeToggle_IsNewUser(value);
    });
}

// One row of the button table: the text is both the object's name and its label, and the handler
// takes no arguments.
struct PanelButton {
    std::string text;
    void (CheatPanel::*handler)();
};

// Counted gifts: the amount is part of the button.
struct CountedButton {
    std::string text;
    void (CheatPanel::*handler)(int32_t);
    // Passed to the handler as it is. The label spells the amount out separately, so change both
    // together.
    int32_t count;
};

// Adds the table's buttons to the cells that follow the readouts. A new entry goes in at its place
// in the list and pushes the later buttons down, or into the next column.
void AddPanelButtons(CheatPanel& panel, Cells& cells) {
    engine::Ref<CheatPanel> ref(panel);
    const std::vector<PanelButton> buttons = {
        {"Teleport", &CheatPanel::OnTeleportAtPoint},
        {"Unlock creative", &CheatPanel::OnUnlockcreativeCode},
        {"Enable creative", &CheatPanel::Button_EnableCreative},
        {"Godmode", &CheatPanel::Button_GodmodeToggle},
        {"Tools", &CheatPanel::OnAddtoolsCode},
        {"New items", &CheatPanel::OnAddNewItemsCode},
        {"Signal ammo", &CheatPanel::OnAddSignalAmmoCode},
        {"Resources", &CheatPanel::OnAddallCode},
        {"Max level", &CheatPanel::OnMaxlevelCode},
        {"Signal pistol", &CheatPanel::OnAddSignalPistolCode},
        {"Raw food", &CheatPanel::AddRawFood},
        {"Eating food", &CheatPanel::AddEatingFood},
        {"Shark attack", &CheatPanel::Button_SharkAttack},
        {"Add exp", &CheatPanel::Button_OnAddExp},
        {"Coconut", &CheatPanel::Button_AddClosedCoconut},
        {"Custom item", &CheatPanel::Button_AddCustomItem},
        {"Start rain", &CheatPanel::Button_StartRain},
        {"Stop rain", &CheatPanel::Button_StopRain},
        {"Start thunder", &CheatPanel::Button_StartThunder},
        {"Stop thunder", &CheatPanel::Button_StopThunder},
        {"Route page", &CheatPanel::Button_GenerateRouteList},
        {"Reset offers", &CheatPanel::Button_ResetAllOffersData},
        {"Random island", &CheatPanel::Button_TravelRandomIsland},
        {"Back to raft", &CheatPanel::Button_TravelToDovo},
        {"Extinguisher", &CheatPanel::Button_AddExtinuisher},
        {"Trade raft", &CheatPanel::Button_ExecTradeDovo},
        {"Resurrect shark", &CheatPanel::Button_ResurectShark},
        {"Kill shark", &CheatPanel::Button_KillShark},
        {"PvP items", &CheatPanel::Button_PVPItems},
        {"Lost raft", &CheatPanel::Button_SpawnLostDovo},
        {"Iceberg", &CheatPanel::Button_SpawnIceberg},
        {"Ship", &CheatPanel::Button_SpawnShip},
        {"Airplane", &CheatPanel::Button_SpawnAirplane},
    };
    // Call copies the Ref and the handler into the callback, so the table can be destroyed when
    // this function returns.
    for (const PanelButton& button : buttons) CheatButtonCell(cells, button.text, Call(ref, button.handler));
    // Counts are positive even for removal: "-100 pearls" passes 100 to OnRemovePerls, and the
    // choice of handler carries the direction.
    const std::vector<CountedButton> counted = {
        {"+100 pearls", &CheatPanel::OnAddPerls, 100},
        {"-100 pearls", &CheatPanel::OnRemovePerls, 100},
        {"+100 shell pearls", &CheatPanel::Button_AddShellPearl, 100},
        {"+100 doubloons", &CheatPanel::Button_AddPvPDoubloon, 100},
    };
    // The handler and count are copied into the lambda one by one. Capturing `button` by reference
    // would leave the click reading a table entry that died with this function.
    for (const CountedButton& button : counted)
        CheatButtonCell(cells, button.text, [ref, handler = button.handler, count = button.count] {
            if (ref) (ref.get()->*handler)(count);
        });
}

}  // namespace

// Makes the main panel first and the tool panels after it under the same canvas. One Cells object
// runs through all the steps, so the buttons that open the tools continue the grid where the fixed
// buttons ended.
void AddCheatControls(SceneObject& hud, engine::ui::RectTransform& canvas) {
    // The width holds four columns and the gaps around them: 4 * 174 + 4 = 700.
    SceneObject& panelObject = PanelObject(canvas, "CheatPanel", {4.0f * (kCell.x + kGap) + kGap, 720.0f});
    CheatPanel& panel = panelObject.AddComponent<CheatPanel>();
    engine::Ref<CheatPanel> panelRef(panel);
    Cells cells(panelObject);
    AddPanelReadouts(panel, cells);
    AddPanelButtons(panel, cells);
    // This tool panel gets no opening button here; the main panel keeps its object instead. The
    // three panels below each get a cell that opens them.
    panel.addedCustomPanel = AddCustomItemPanel(canvas)->gameObject();
    const auto travel = AddTravelPanel(canvas);
    // Opens the travel panel by activating its object directly, where the two holiday panels go
    // through their own Open.
    CheatButtonCell(cells, "Travel to island", [travel] {
        if (travel) travel->gameObject().SetActive(true);
    });
    const auto christmas = AddChristmasPanel(canvas);
    CheatButtonCell(cells, "Christmas", Call(christmas, &CheatChristmas::Open));
    const auto holiday = AddHolidayPanel(canvas);
    CheatButtonCell(cells, "Holidays", Call(holiday, &CheatHoliday::Open));
    // Close takes the last cell, and its button also becomes the panel's default selectable.
    panel._defaultSelectable = engine::Ref<engine::ui::Selectable>(
        &CheatButtonCell(cells, "Close", Call(panelRef, &CheatPanel::Button_Close)));

    SceneObject& buttonObject = engine::ui::CreateUiObject("CheatButton", &RectOf(hud));
    FromTopLeft(buttonObject, {64.0f, 64.0f}, {0.0f, 0.0f});
    // White at alpha 0: the button starts out invisible, and CheatButton gets the image through
    // the Ref stored below.
    engine::ui::Image& image = Background(buttonObject, {1.0f, 1.0f, 1.0f, 0.0f});
    CheatButton& cheatButton = buttonObject.AddComponent<CheatButton>();
    cheatButton.image = image;
    cheatButton.cheatPanel = panelObject;
    engine::ui::Button& button = buttonObject.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    button.onClick().Subscribe([ref = engine::Ref<CheatButton>(cheatButton)] {
        if (ref) ref->Button_ToggleCheatPanel();
    });
    // The button starts switched off. The activator that refers to it sits on the HUD object, so
    // turning the button off doesn't turn the activator off too.
    buttonObject.SetActive(false);
    hud.AddComponent<z_CheatModeButtonActivator>().button = buttonObject;
}

}  // namespace content
