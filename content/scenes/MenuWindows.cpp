/*
 * Builds the widgets of the menu windows and ties them to handlers on those windows.
 * AddMenuWindowContent fills windows that the BaseUIManager already holds, while AddNewGameWindow
 * makes its own window object and returns a reference to it. Slot rows are not built with their
 * window: RegisterMenuTemplates registers their builder under a template name, and the slot window
 * is given that name and a container. Several helpers find a button by the name it was created
 * under, so the button must exist before it is placed or looked up, and both uses of the name must
 * agree.
 */
#include "content/scenes/MenuWindows.hpp"

#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "content/monetization/UserReporterExampleContent.hpp"
#include "content/scenes/InterfaceHelpers.hpp"
#include "content/scenes/ShareRaftWindows.hpp"
#include "content/ui/OptionRows.hpp"
#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "content/ui/WorldOptionRows.hpp"
#include "engine/core/App.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextGradient.hpp"
#include "game/GameInfo.hpp"
#include "game/core/GameManager.hpp"
#include "game/monetization/SendBugReportWindow.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/menu/MainMenuButtonPainter.hpp"
#include "game/ui/menu/NewGameConfigWindowGamepad.hpp"

namespace content {
namespace {

using engine::ui::RectOf;

constexpr float kRowWidth = 360.0f;
constexpr float kRowHeight = 220.2767f;  // the slot list's row pitch
constexpr float kListTop = 90.0f;
// Kept free to the right of the slot list and below it, and counted in the shift that centres the
// buttons in the space the list leaves.
constexpr float kListMargin = 24.0f;
constexpr engine::Vector2 kSlotPanelSize{760.0f, 640.0f};
constexpr int kRowTitleSize = 26;
constexpr int kRowTextSize = 16;
constexpr engine::Color kRowColor{0.1f, 0.22f, 0.32f, 0.9f};
constexpr engine::Color kRowInk{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Vector2 kNewGamePanelSize{760.0f, 720.0f};
constexpr float kNewGameTabsTop = 90.0f;
constexpr float kNewGameButtonHeight = 56.0f;
// Separates the tabs from the options and, negated for PlaceInWindow, holds the play and back
// buttons off the bottom edge.
constexpr float kNewGameGap = 14.0f;
constexpr float kNewGameRowHeight = 36.0f;
constexpr float kMenuPanelWidth = 400.0f;
constexpr float kMenuColumnTop = 90.0f;
constexpr engine::Vector2 kMenuButtonSize{300.0f, 38.0f};
constexpr float kMenuButtonGap = 4.0f;
constexpr float kInviteIdHeight = 30.0f;
constexpr int kGameTitleSize = 56;  // the game's name over the main menu
// Gold at the top fading to amber, for the slot button to press.
constexpr engine::ui::TextColorGradient kSlotButtonHighlight{{1.0f, 0.92f, 0.45f, 1.0f},
                                                             {1.0f, 0.92f, 0.45f, 1.0f},
                                                             {0.95f, 0.6f, 0.15f, 1.0f},
                                                             {0.95f, 0.6f, 0.15f, 1.0f}};

// A button of the window that runs one of its handlers.
template <class W>
void HandlerButton(W& window, const std::string& name, int row, const std::string& key,
                   void (W::*handler)()) {
    // The Ref is tested at the click, not here, so a window that has gone by then gets no call.
    TextButton(window, name, row, key, [ref = engine::Ref<W>(window), handler] {
        if (ref) (ref.get()->*handler)();
    });
}

// Looks at direct children and stops at the first one with the name; the result is null when there
// is none. A button nested deeper, as in the main menu's column, is not found this way.
engine::Ref<engine::ui::Button> ButtonNamed(WindowPopup& window, const std::string& name) {
    for (engine::Transform* child : window.transform().children())
        if (child->gameObject().name() == name)
            return engine::Ref<engine::ui::Button>(child->gameObject().GetComponent<engine::ui::Button>());
    return nullptr;
}

// A null button gives a null label, so the result of ButtonNamed can be passed straight in.
engine::Ref<engine::ui::Text> LabelOf(const engine::Ref<engine::ui::Button>& button) {
    if (!button) return nullptr;
    return engine::Ref<engine::ui::Text>(button->gameObject().GetComponentInChildren<engine::ui::Text>());
}

// A child rectangle covering the part of its parent between the anchors.
engine::SceneObject& Part(engine::SceneObject& parent, const std::string& name, engine::Vector2 min,
                          engine::Vector2 max) {
    // With a zero size delta the anchors alone decide the rectangle, so the part follows its
    // parent's size. In a row 360 wide, anchors from 0.05 to 0.37 cover 18 to 133.2.
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    RectOf(object).SetAnchors(min, max);
    RectOf(object).SetSizeDelta({0.0f, 0.0f});
    return object;
}

engine::Ref<engine::ui::Text> RowText(engine::SceneObject& parent, const std::string& name,
                                      engine::Vector2 min, engine::Vector2 max, int size) {
    engine::SceneObject& area = Part(parent, name, min, max);
    return engine::Ref<engine::ui::Text>(
        Label(area, "Text", "", size, kRowInk, engine::ui::TextAnchor::UpperLeft));
}

// One slot row: the whole row is its button; the saved face holds the title and the two columns.
void BuildSaveSlotRow(engine::SceneObject& root) {
    // The list's layout group leaves its children's sizes alone, so the row must bring its own.
    // AddSlotList multiplies the same height by the number of slots to size the scrolled content.
    RectOf(root).SetSizeDelta({kRowWidth, kRowHeight});
    engine::ui::Image& frame = root.AddComponent<engine::ui::Image>();
    frame.SetColor(kRowColor);
    auto& button = root.AddComponent<engine::ui::Button>();
    // One image does two jobs: it is the button's target graphic and, below, the row's selection
    // frame.
    button.SetTargetGraphic(&frame);
    auto& row = root.AddComponent<Torvane::UI::SaveSlotUI>();
    row.clickButton = engine::Ref<engine::ui::Button>(button);
    row.selectionFrames.emplace_back(frame);
    // HasSave, NewGame and Locked each cover the whole row, one over another, and all are active
    // when this function returns. The row component holds a reference to each, so choosing between
    // them is left to it.
    engine::SceneObject& saved = Part(root, "HasSave", {0.0f, 0.0f}, {1.0f, 1.0f});
    row.hasSaveContainer = engine::Ref<engine::SceneObject>(saved);
    row.title = RowText(saved, "Title", {0.05f, 0.75f}, {0.95f, 0.95f}, kRowTitleSize);
    row.descriptionLeft = RowText(saved, "Left", {0.05f, 0.05f}, {0.37f, 0.7f}, kRowTextSize);
    row.descriptionRight = RowText(saved, "Right", {0.37f, 0.05f}, {0.66f, 0.7f}, kRowTextSize);
    // The raft's picture of the last save, hidden until it loads.
    engine::ui::Image& preview =
        Part(saved, "Preview", {0.68f, 0.08f}, {0.95f, 0.7f}).AddComponent<engine::ui::Image>();
    // The preview's box is about 97 by 137 units, taller than it is wide, so a picture of another
    // shape is fitted inside it instead of being stretched.
    preview.SetPreserveAspect(true);
    // Takes the picture out of pointer hits, so a click on it lands on the row behind.
    preview.SetRaycastTarget(false);
    preview.gameObject().SetActive(false);
    row.preview = engine::Ref<engine::ui::Image>(preview);
    engine::SceneObject& empty = Part(root, "NewGame", {0.0f, 0.0f}, {1.0f, 1.0f});
    LocalizedLabel(empty, "Text", "SelectSlot/NewGame", kRowTitleSize, kRowInk);
    row.newGameContainer = engine::Ref<engine::SceneObject>(empty);
    engine::SceneObject& locked = Part(root, "Locked", {0.0f, 0.0f}, {1.0f, 1.0f});
    row.priceUnlockSlotText =
        engine::Ref<engine::ui::Text>(Label(locked, "Price", "", kRowTitleSize, kRowInk));
    row.lockSlotContainer = engine::Ref<engine::SceneObject>(locked);
    engine::SceneObject& buy = Part(locked, "BuyButton", {0.3f, 0.05f}, {0.7f, 0.3f});
    LocalizedLabel(buy, "Text", "SelectSlot/Unlock", kRowTextSize, kRowInk);
    buy.AddComponent<engine::ui::Button>().onClick().Subscribe(
        [ref = engine::Ref<Torvane::UI::SaveSlotUI>(row)] {
            if (ref) ref->Button_BuySlot();
        });
    row.multiplayerButtonContainer =
        engine::Ref<engine::SceneObject>(Part(root, "Online", {0.7f, 0.75f}, {0.95f, 0.95f}));
}

// One line of the table that AddMainMenu walks. The handler and the field are member pointers, so
// the table holds no window and would serve any instance. An entry that stops after its handler
// gets a null field and is visible from the start.
struct MainMenuEntry {
    const char* name;
    const char* key;
    void (MainMenuWindow::*handler)();
    engine::Ref<engine::SceneObject> MainMenuWindow::*field = nullptr;  // the window's reference to it
    bool hidden = false;                                                // until the window shows it
};

// The main menu's buttons, top to bottom. Achievements wait for a sign-in.
// The support popup has no screen yet, so it has no button either.
const MainMenuEntry kMainMenuEntries[] = {
    {"PlayButton", "MainMenu/Play", &MainMenuWindow::Button_PlayGame},
    {"JoinGameButton", "MainMenu/JoinGame", &MainMenuWindow::Button_JoinGame},
    {"CreativeGameButton", "MainMenu/CreativeGame", &MainMenuWindow::Button_CreativeGame,
     &MainMenuWindow::_creativeGameButton},
    {"PvPButton", "MainMenu/PvP", &MainMenuWindow::Button_PvP, &MainMenuWindow::_pvpButton},
    {"CustomizationButton", "MainMenu/Customization", &MainMenuWindow::Button_Customization},
    {"PlayHubButton", "MainMenu/PlayHub", &MainMenuWindow::Button_PlayHub},
    {"ShareRaftsButton", "MainMenu/ShareRafts", &MainMenuWindow::Button_ShareRafts},
    {"SettingsButton", "MainMenu/Settings", &MainMenuWindow::Button_Settings},
    {"AchievementsButton", "MainMenu/Achievements", &MainMenuWindow::Button_ShowAchievements,
     &MainMenuWindow::showAchievementButton, true},
    {"SaveGameButton", "MainMenu/SaveGame", &MainMenuWindow::Button_SaveGame},
    {"SendBugReportButton", "MainMenu/SendBugReport", &MainMenuWindow::Button_SendBugReport},
    {"ExitButton", "MainMenu/Quit", &MainMenuWindow::Button_Exit},
};

// The panel grows to hold every button and the footer; the column closes up around hidden ones.
void AddMainMenu(MainMenuWindow& window) {
    Panel(window, "MainMenu/Title").SetFontSize(kGameTitleSize);
    const float count = static_cast<float>(std::size(kMainMenuEntries));
    // There is one gap fewer than there are buttons: 12 entries give 12 * (38 + 4) - 4 = 500.
    // Hidden entries are counted too, so the panel has room for them when they are shown.
    const float columnHeight = count * (kMenuButtonSize.y + kMenuButtonGap) - kMenuButtonGap;
    // From the top: 90 down to the column, 500 of buttons and a gap of 4 make 594, and the
    // footer's height comes on top of that.
    RectOf(window).SetSizeDelta(
        {kMenuPanelWidth, kMenuColumnTop + columnHeight + kMenuButtonGap + kMainMenuFooterHeight});
    engine::SceneObject& column = engine::ui::CreateUiObject("Buttons", &RectOf(window));
    engine::ui::RectTransform& rect = RectOf(column);
    // The column hangs from the panel's top edge, so when a hidden button lets the others close
    // up, the free space is left at the bottom.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({kMenuButtonSize.x, columnHeight});
    rect.SetAnchoredPosition({0.0f, -kMenuColumnTop});
    auto& layout = column.AddComponent<engine::ui::VerticalLayoutGroup>();
    layout.SetSpacing(kMenuButtonGap);
    // With control and forced expansion both off, the group sets positions and spacing while each
    // button keeps kMenuButtonSize.
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    window._layoutGroup = engine::Ref<engine::ui::RectTransform>(rect);
    const engine::Ref<MainMenuWindow> menu(window);
    for (const MainMenuEntry& entry : kMainMenuEntries) {
        // The member pointer is copied into the lambda, so the click does not depend on the loop's
        // entry.
        engine::SceneObject& button =
            LabelledButton(column, entry.name, kMenuButtonSize, entry.key, [menu, handler = entry.handler] {
                if (menu) (menu.get()->*handler)();
            });
        if (entry.field) window.*entry.field = engine::Ref<engine::SceneObject>(button);
        if (entry.hidden) button.SetActive(false);
    }
    // Play is the first entry.
    window.playButton = engine::Ref<engine::ui::Button>(
        column.transform().children().front()->gameObject().GetComponent<engine::ui::Button>());
}

// The buttons on the left, and on the right the rows of the slots in a view that scrolls them.
void AddSlotList(SelectSlotWindow& window) {
    Panel(window, "SelectSlot/Title");
    engine::SceneObject& view = engine::ui::CreateUiObject("SlotView", &RectOf(window));
    engine::ui::RectTransform& viewRect = RectOf(view);
    viewRect.SetAnchors({1.0f, 0.0f}, {1.0f, 1.0f});
    viewRect.SetPivot({1.0f, 1.0f});
    // The anchors span the panel's height, so a negative y shortens the view by that much. In a
    // panel 640 high it is 640 - 90 - 24 = 526, about 2.4 rows, and 24 stay free below it.
    viewRect.SetSizeDelta({kRowWidth, -kListTop - kListMargin});
    viewRect.SetAnchoredPosition({-kListMargin, -kListTop});
    view.AddComponent<engine::ui::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});  // takes the wheel
    view.AddComponent<engine::ui::Mask>().SetShowMaskGraphic(false);
    engine::SceneObject& list = engine::ui::CreateUiObject("Slots", &viewRect);
    engine::ui::RectTransform& rect = RectOf(list);
    // The content is pinned to the view's top left corner and has a height of its own, so the list
    // starts at its first row and its extra length runs out below.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({kRowWidth, kRowHeight * static_cast<float>(SelectSlotWindow::TOTAL_SAVE_SLOTS)});
    rect.SetAnchoredPosition(engine::Vector2(0.0f));
    auto& scroll = view.AddComponent<engine::ui::ScrollRect>();
    scroll.SetViewport(&viewRect);
    scroll.SetContent(&rect);
    scroll.SetHorizontal(false);
    auto& column = list.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.SetChildControlWidth(false);
    column.SetChildControlHeight(false);
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    // No rows are made here. The window gets the container to put them in and the name of the
    // template; RegisterMenuTemplates must have registered that name before a row can be
    // instantiated from it.
    window.slotContainer = engine::Ref<engine::ui::RectTransform>(rect);
    window.rowTemplate = kSaveSlotRowTemplate;
    // These two are made without a handler, unlike the back button; the window receives the
    // buttons themselves a few lines down.
    TextButton(window, "NewGameButton", 0, "SelectSlot/NewGame", {});
    TextButton(window, "ContinueButton", 1, "SelectSlot/Continue", {});
    HandlerButton(window, "BackButton", 2, "Common/Back", &SelectSlotWindow::Button_CloseWindow);
    // The names must match those given to TextButton above, or the references come back null.
    window.newGameButton = ButtonNamed(window, "NewGameButton");
    window.continueButton = ButtonNamed(window, "ContinueButton");
    RectOf(window).SetSizeDelta({kSlotPanelSize.x, kSlotPanelSize.y});
    for (const char* name : {"NewGameButton", "ContinueButton", "BackButton"}) {
        engine::ui::RectTransform& button = RectOf(window.transform().Find(name)->gameObject());
        // Moves each button left by (360 + 24) / 2 = 192 and keeps its height in the panel. The
        // list and its margin leave 376 of the panel's 760, and the middle of that part lies 192
        // left of the panel's middle.
        button.SetAnchoredPosition({-(kRowWidth + kListMargin) * 0.5f, button.anchoredPosition().y});
    }
    auto& painter = window.gameObject().AddComponent<Torvane::UI::MainMenuButtonPainter>();
    painter.ColorGradientPreset = kSlotButtonHighlight;
    // LabelOf reads the window's button fields, so they have to be set before this.
    painter.newGameHighLight = LabelOf(window.newGameButton);
    painter.continueButtonHighlight = LabelOf(window.continueButton);
}

// Puts a child of the window over the part of its width between the fractions, `top` below its top
// edge (a negative `top` measures from the bottom edge).
void PlaceInWindow(WindowPopup& window, const std::string& name, float from, float to, float top,
                   float height) {
    // The child is used without a null check, so a button must have been created under this name
    // first.
    engine::ui::RectTransform& rect = RectOf(window.transform().Find(name)->gameObject());
    // The sign of `top` picks the edge for both anchors and pivot, and the offset is negated
    // either way. A `top` of 90 puts the child's top edge 90 below the window's; -14 puts its
    // bottom edge 14 above the window's. Zero counts as the top edge.
    const float edge = top < 0.0f ? 0.0f : 1.0f;
    rect.SetAnchors({from, edge}, {to, edge});
    rect.SetPivot({0.5f, edge});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, -top});
}

// A page of option rows over the window's width, `top` below its top edge.
engine::SceneObject& OptionsPage(WindowPopup& window, const std::string& name, float top, float height) {
    engine::SceneObject& page = engine::ui::CreateUiObject(name, &RectOf(window));
    // Leaves a twentieth of the width free on each side, so a page in the 760 wide window is 684
    // wide. The height is fixed by the caller, who has to work out how many rows will go in.
    RectOf(page).SetAnchors({0.05f, 1.0f}, {0.95f, 1.0f});
    RectOf(page).SetPivot({0.5f, 1.0f});
    RectOf(page).SetSizeDelta({0.0f, height});
    RectOf(page).SetAnchoredPosition({0.0f, -top});
    return page;
}

// The mode tabs side by side, the options any world may change, the creative-only group under
// them, and play and back at the bottom. The window wakes once its controls are set.
void AddNewGameOptions(NewGameConfigWindow& window) {
    Panel(window, "NewGame/Title");
    RectOf(window.gameObject()).SetSizeDelta(kNewGamePanelSize);
    using Tab = Torvane::UI::Windows::GameModeChangeButton;
    const auto addTab = [&window](const std::string& name, const std::string& key, float from,
                                  GameConfigFactory::GameType type) {
        // Made without a handler because the click has to reach the Tab component, which is added
        // to this same button below.
        TextButton(window, name, 0, key, {});
        // Each tab takes 0.4 of the width: starts of 0.07 and 0.53 give 0.07 to 0.47 and 0.53 to
        // 0.93, the same spans the play and back buttons use, so the two pairs line up.
        PlaceInWindow(window, name, from, from + 0.4f, kNewGameTabsTop, kNewGameButtonHeight);
        engine::Ref<engine::ui::Button> button = ButtonNamed(window, name);
        Tab& tab = button->gameObject().AddComponent<Tab>();
        tab.GameType = type;
        tab.NewGameConfigWindow = engine::Ref<NewGameConfigWindow>(window);
        tab.label =
            engine::Ref<engine::ui::Text>(button->gameObject().GetComponentInChildren<engine::ui::Text>());
        button->onClick().Subscribe([ref = engine::Ref<Tab>(tab)] {
            if (ref) ref->ChangeMode();
        });
        return engine::Ref<Tab>(tab);
    };
    window.survivalButton =
        addTab("SurvivalTab", "NewGame/Survival", 0.07f, GameConfigFactory::GameType::Survival);
    window.creativeButton =
        addTab("CreativeTab", "NewGame/Creative", 0.53f, GameConfigFactory::GameType::Creative);

    const engine::Ref<NewGameConfigWindow> ref(window);
    // Turns one of the window's bool setters into a callback for a switch. The outer lambda picks
    // the setter, the inner one receives the switch's new value and drops it if the window has
    // gone.
    const auto handler = [ref](void (NewGameConfigWindow::*set)(bool)) {
        return [ref, set](bool value) {
            if (ref) (ref.get()->*set)(value);
        };
    };
    // 90 + 56 + 14 = 160 below the window's top edge.
    const float openTop = kNewGameTabsTop + kNewGameButtonHeight + kNewGameGap;
    // One row for each dropdown before kSpeedGrowing and one more for the friendly fire switch.
    // The creative page starts where this height ends, so a row added here without raising the
    // count would run into it.
    const float openHeight = kNewGameRowHeight * (NewGameConfigWindow::kSpeedGrowing + 1);
    OptionRows open(OptionsPage(window, "Options", openTop, openHeight), kNewGameRowHeight);
    // This call and the one for the creative page split window.dropdowns at kSpeedGrowing. Moving
    // an option across that border changes which page it is on, and with it the rows each page
    // needs.
    AddWorldOptionDropdowns(open, window.dropdowns, 0, NewGameConfigWindow::kSpeedGrowing);
    window.friendlyFire = OptionSwitch(open.Next("FriendlyFire", "CreativeSettings/FriendlyFire/Title"),
                                       handler(&NewGameConfigWindow::SetFriendlyFire));

    // Four rows high: the two switches below take two of them, which leaves two for the dropdowns.
    engine::SceneObject& creative =
        OptionsPage(window, "CreativeOptions", openTop + openHeight, kNewGameRowHeight * 4.0f);
    // One group over the whole page lets its rows be faded or blocked together, while the options
    // above it stay as they are.
    window.creativeConfigContainer =
        engine::Ref<engine::ui::CanvasGroup>(creative.AddComponent<engine::ui::CanvasGroup>());
    OptionRows locked(creative, kNewGameRowHeight);
    AddWorldOptionDropdowns(locked, window.dropdowns, NewGameConfigWindow::kSpeedGrowing,
                            NewGameConfigWindow::kDropdownCount);
    window.hungryThirstToggle =
        OptionSwitch(locked.Next("HungryThirst", "CreativeSettings/HungryThirst/Title"),
                     handler(&NewGameConfigWindow::SetHungryThirst));
    window.unlockAllLevels =
        OptionSwitch(locked.Next("UnlockAllLevels", "CreativeSettings/UnlockAllLevels/Title"),
                     handler(&NewGameConfigWindow::SetUnlockLevels));

    // Row 0 for both buttons is just a starting place: PlaceInWindow then replaces the anchors,
    // pivot, size and position. The negative gap makes it measure from the bottom edge.
    HandlerButton(window, "PlayButton", 0, "NewGame/Play", &NewGameConfigWindow::Button_Play);
    PlaceInWindow(window, "PlayButton", 0.07f, 0.47f, -kNewGameGap, kNewGameButtonHeight);
    HandlerButton(window, "BackButton", 0, "Common/Back", &NewGameConfigWindow::Button_Close);
    PlaceInWindow(window, "BackButton", 0.53f, 0.93f, -kNewGameGap, kNewGameButtonHeight);
}

// Two buttons of one row share it, each half as wide.
void SideBySide(WindowPopup& window, const std::string& left, const std::string& right) {
    constexpr float kGap = 8.0f;
    for (const auto& [name, side] : {std::pair{left, -1.0f}, std::pair{right, 1.0f}}) {
        engine::ui::RectTransform& rect = RectOf(window.transform().Find(name)->gameObject());
        // Each button is halved from its own current size, so both should start equally wide and
        // in the same place, and a second call would halve them again.
        const engine::Vector2 size = rect.sizeDelta();
        rect.SetSizeDelta({(size.x - kGap) * 0.5f, size.y});
        // Moves each half away from the shared centre by a quarter of the width plus gap. At a
        // width of 300 each becomes 146 wide and moves 77, so they cover -150 to -4 and 4 to 150,
        // with the gap of 8 between them.
        rect.SetAnchoredPosition(rect.anchoredPosition() +
                                 engine::Vector2(side * (size.x + kGap) * 0.25f, 0.0f));
    }
}

// The buttons in rows, the unstuck button under them and the copied id along the bottom edge.
void AddPauseWindow(PauseWindow& window) {
    Panel(window, "Pause/Title");
    HandlerButton(window, "ContinueButton", 0, "Pause/Continue", &PauseWindow::Button_Continue);
    HandlerButton(window, "PhotoModeButton", 1, "Pause/PhotoMode", &PauseWindow::Button_PhotoMode);
    HandlerButton(window, "SaveGameButton", 2, "Pause/SaveGame", &PauseWindow::Button_SaveGame);
    HandlerButton(window, "SettingsButton", 3, "Pause/Settings", &PauseWindow::Button_Settings);
    // Given row 3 like the settings button on purpose: the two lie on each other until SideBySide
    // parts them, which is why that call has to come after both.
    HandlerButton(window, "CustomizationButton", 3, "Pause/Customization",
                  &PauseWindow::Button_Customization);
    SideBySide(window, "SettingsButton", "CustomizationButton");
    HandlerButton(window, "CopyIdButton", 4, "Pause/CopyId", &PauseWindow::Button_CopyId);
    HandlerButton(window, "MainMenuButton", 5, "Pause/MainMenu", &PauseWindow::Button_MainMenu);
    HandlerButton(window, "ExitButton", 6, "Pause/Quit", &PauseWindow::Button_ExitGame);
    AddUnstuckButton(window, 7);
    // Adds 30 to whatever height the panel has by now, making a strip for the id at the bottom.
    // The panel's size is read here, so code that sets it outright has to come before this.
    RectOf(window).SetSizeDelta(RectOf(window).sizeDelta() + engine::Vector2(0.0f, kInviteIdHeight));
    engine::SceneObject& id = engine::ui::CreateUiObject("InviteId", &RectOf(window));
    // Stretched along the bottom edge, so the id has the panel's full width at any size.
    RectOf(id).SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    RectOf(id).SetPivot({0.5f, 0.0f});
    RectOf(id).SetSizeDelta({0.0f, kInviteIdHeight});
    window.inviteIdText = engine::Ref<engine::ui::Text>(Label(id, "Text", "", kRowTextSize, kRowInk));
}

// The description, the device's id, and the send and back buttons.
void AddBugReportWindow(SendBugReportWindow& window) {
    Panel(window, "BugReport/Title");
    const engine::Ref<SendBugReportWindow> self(window);
    engine::ui::InputField& description = TextEntry(window, "Description", 0, "BugReport/Hint");
    // The new text passed by the event is dropped, since OnDescriptionChanged takes no argument;
    // the field itself is given to the window as inputText.
    description.onValueChanged().Subscribe([self](const std::string&) {
        if (self) self->OnDescriptionChanged();
    });
    window.inputText = engine::Ref<engine::ui::InputField>(description);
    window.labelDeviceId = engine::Ref<engine::ui::Text>(
        Label(RowArea(window, "DeviceId", 1), "Text", "", kRowTextSize, kRowInk));
    // The send button is the one button here the window keeps a reference to; the back button is
    // reached through its handler alone.
    window.sendButton =
        engine::Ref<engine::ui::Button>(TextButton(window, "SendButton", 2, "BugReport/Send", [self] {
            if (self) self->Button_SendBugReport();
        }));
    TextButton(window, "BackButton", 3, "Common/Back", [self] {
        if (self) self->Button_Close();
    });
}

}  // namespace

// Has to run before anything instantiates a slot row, since the slot window knows the rows by
// template name and not by their builder.
void RegisterMenuTemplates(engine::App& app) {
    app.templates().Register(kSaveSlotRowTemplate, BuildSaveSlotRow);
    RegisterShareRaftTemplates(app);
    RegisterLinkAssets(app);
}

engine::Ref<NewGameConfigWindow> AddNewGameWindow(engine::ui::RectTransform& canvas) {
    engine::SceneObject& object = CreateWindowObject(canvas, "NewGameConfigWindow", kWindowAnimator);
    // Components added to an inactive object do not wake yet. On an active one the window would
    // wake at AddComponent, before AddNewGameOptions has set its tabs, dropdowns and switches.
    object.SetActive(false);
    NewGameConfigWindow& window = object.AddComponent<NewGameConfigWindow>();
    object.AddComponent<Torvane::UI::Windows::NewGameConfigWindowGamepad>();
    AddNewGameOptions(window);
    // Activated last, when the gamepad component is in place as well, so both wake on a finished
    // window.
    object.SetActive(true);
    return engine::Ref<NewGameConfigWindow>(window);
}

// The four windows used here must already be set in `ui`, as each is dereferenced without a check.
// The new game window is not among them; AddNewGameWindow makes that one.
void AddMenuWindowContent(BaseUIManager& ui) {
    AddMainMenu(*ui.MainMenuWindow);
    AddMainMenuExtras(*ui.MainMenuWindow);
    AddSlotList(*ui.SelectSlotWindow);
    AddPauseWindow(*ui.PauseWindow);
    AddBugReportWindow(*ui.SendBugReportWindow);
    // The example is added to the object that holds the bug report window, beside the window and
    // not inside it. A window without a parent skips this step.
    if (engine::Transform* canvas = ui.SendBugReportWindow->transform().parent())
        AddUserReporterExample(RectOf(canvas->gameObject()));
}

}  // namespace content
