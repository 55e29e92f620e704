/*
 * Builds the tutorial's interface in code and hands the pieces to the tutorial manager.
 * AddTutorialContent creates the windows under the interface manager's canvas, then lays out the
 * panels that manager already holds, and last adds the component with the counted quest items. The
 * restore panel stores only the name of its row template, so RegisterTutorialTemplates has to run
 * before a row is made from it. Buttons reach their window through a Ref that is tested at each
 * click.
 */
#include "content/guided/TutorialContent.hpp"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "content/ui/WindowLayout.hpp"
#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/guided/DynamicTaskTutorial.hpp"
#include "game/guided/TutorialManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/guided/QuestWindows.hpp"
#include "game/ui/guided/TutorialWindows.hpp"

namespace content {
namespace {

using engine::Color;
using engine::ui::RectOf;
using engine::ui::RectTransform;
using Torvane::DynamicTaskData;
using Torvane::ItemType;

constexpr const char* kRestoreRowTemplate = "QuestRestoreResourceRow";
// Windows are numbered 0 to 26, and the number is at once the index in the manager's list, the
// suffix of the object's name and part of the text key.
constexpr int kStepWindowCount = 27;
// The step windows no stage opens.
constexpr int kUnusedStepWindows[] = {2, 16};
constexpr int kFontSize = 20;
constexpr engine::Vector2 kQuestPanelSize{420.0f, 96.0f};
constexpr engine::Vector2 kQuestPanelOffset{16.0f, -152.0f};  // under the five stat bars
constexpr engine::Vector2 kRestorePanelSize{220.0f, 160.0f};
constexpr float kRowHeight = 36.0f;
constexpr Color kFocusRingColor{1.0f, 0.85f, 0.2f, 0.45f};
constexpr float kIconSize = 28.0f;
// The text fills rows 0 to 2, so the first button goes in row 3 and a second one in row 4.
constexpr int kTextRows = 3;

// What each quest text counts down, in the order of its placeholders; each matches its stage's wait.
std::vector<DynamicTaskData> DynamicTasks() {
    // Puts the common key prefix before the stage: "Tutor2" becomes "Tutorial/questInfo/Tutor2".
    auto task = [](std::string stage, std::vector<DynamicTaskData::ItemCollected> items) {
        return DynamicTaskData{"Tutorial/questInfo/" + std::move(stage), std::move(items)};
    };
    return {
        task("Tutor2", {{ItemType::Planks, 2, 0}, {ItemType::Rags, 3, 0}}),
        task("Tutor3", {{ItemType::Rope, 5, 0}}),
        task("Tutor5", {{ItemType::Planks, 5, 0}, {ItemType::Rags, 2, 0}, {ItemType::Seaweed, 8, 0}}),
        task("Tutor6", {{ItemType::Rope, 4, 0}}),
        task("Tutor10", {{ItemType::Planks, 6, 0}, {ItemType::Scrap, 2, 0}}),
        task("Tutor12", {{ItemType::Planks, 4, 0}, {ItemType::Rags, 4, 0}, {ItemType::Scrap, 1, 0}}),
    };
}

// A tutorial window in the middle of the screen: its title and text, and its buttons below.
template <class W>
W& TextWindow(RectTransform& canvas, const std::string& name, const std::string& textKey) {
    // The title key is the same for each window built here and only the text differs. The caller
    // gets the window back to add its buttons.
    W& window = AddWindowObject<W>(canvas, name);
    Panel(window, "Tutorial/Window/Title");
    LocalizedLabel(RowArea(window, "Text", 0, kTextRows), "Text", textKey, kFontSize, kInk);
    return window;
}

engine::Ref<SkipableTutorialWindow> StepWindow(RectTransform& canvas, int index) {
    const std::string number = std::to_string(index);
    auto& window = TextWindow<SkipableTutorialWindow>(canvas, "TutorialWindow" + number,
                                                      "Tutorial/Window" + number + "/Text");
    // The click handler outlives this function, so it captures a Ref by value. An empty Ref makes
    // the click do nothing.
    engine::Ref<SkipableTutorialWindow> ref(window);
    TextButton(window, "OkButton", kTextRows, "Tutorial/Button/Ok", [ref] {
        if (ref) ref->Button_Ok();
    });
    return ref;
}

// Built like a step window, but its button calls Button_Close where theirs calls Button_Ok.
engine::Ref<TutorialWindow> FloorTorchWindow(RectTransform& canvas) {
    auto& window = TextWindow<TutorialWindow>(canvas, "FloorTorchTutorial", "Tutorial/FloorTorch/Text");
    engine::Ref<TutorialWindow> ref(window);
    TextButton(window, "OkButton", kTextRows, "Tutorial/Button/Ok", [ref] {
        if (ref) ref->Button_Close();
    });
    return ref;
}

// Nothing is returned, because no field of the manager is set to this window; its two buttons call
// the window itself.
void AddChooseModeWindow(RectTransform& canvas) {
    auto& window =
        TextWindow<ChooseModeTutorialWindow>(canvas, "ChooseModeTutorialWindow", "Tutorial/ChooseMode/Text");
    engine::Ref<ChooseModeTutorialWindow> ref(window);
    TextButton(window, "StartButton", kTextRows, "Tutorial/ChooseMode/Start", [ref] {
        if (ref) ref->Button_StartTutorial();
    });
    TextButton(window, "SkipButton", kTextRows + 1, "Tutorial/ChooseMode/Skip", [ref] {
        if (ref) ref->Button_SkipTutorStartGame();
    });
}

// The quest text in the upper left corner, under the stat bars.
void LayOutQuestPanel(QuestInfoWindow& panel) {
    RectTransform& rect = RectOf(panel.gameObject());
    // Anchors and pivot share the upper left corner, so the offset runs from corner to corner.
    // With the constants above the panel spans 16 to 436 across and 152 to 248 down from the top.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta(kQuestPanelSize);
    rect.SetAnchoredPosition(kQuestPanelOffset);
    // The label starts empty and is kept in the panel, which needs it to show a quest's text.
    panel.textQuest =
        Label(panel.gameObject(), "TextQuest", "", kFontSize, kInk, engine::ui::TextAnchor::UpperLeft);
}

// The focus ring over the whole canvas: one image that takes no clicks, so the control it rings
// stays usable.
void LayOutFocusRing(ui_TutorialFocusWindow& window) {
    RectTransform& rect = RectOf(window.gameObject());
    // Anchors in opposite corners with a size delta of zero stretch the window to its parent, so
    // it follows changes of the canvas size.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    engine::SceneObject& ring = engine::ui::CreateUiObject("Focus", &rect);
    // Both anchors sit at one point, so here the size delta is the ring's actual width and height.
    // Both are taken from the window's radius at this moment; a later change of that field does
    // not resize the ring by itself.
    RectOf(ring).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    RectOf(ring).SetSizeDelta({window.radius, window.radius});
    auto& image = ring.AddComponent<engine::ui::Image>();
    image.SetColor(kFocusRingColor);
    image.SetRaycastTarget(false);
    window.focus = engine::Ref<RectTransform>(RectOf(ring));
}

// The restore panel's list in the lower right corner, its rows made from the row template.
void LayOutRestorePanel(QuestRestoreTaskWindow& panel) {
    engine::SceneObject& object = panel.gameObject();
    RectTransform& rect = RectOf(object);
    // Anchors and pivot meet in the lower right corner and no offset is set here.
    rect.SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({1.0f, 0.0f});
    rect.SetSizeDelta(kRestorePanelSize);
    panel.canvasGroup = object.AddComponent<engine::ui::CanvasGroup>();
    // The panel starts fully transparent, and its group is stored so that the alpha can be raised
    // later.
    panel.canvasGroup->SetAlpha(0.0f);
    engine::SceneObject& list = engine::ui::CreateUiObject("Resources", &rect);
    list.AddComponent<engine::ui::VerticalLayoutGroup>();
    // Rows belong under this list object and not under the panel, since the layout group that
    // stacks them sits here.
    panel.container = engine::Ref<engine::Transform>(list.transform());
    panel.restoreResourceItemTemplate = kRestoreRowTemplate;
}

void BuildRestoreRow(engine::SceneObject& root) {
    RectOf(root).SetSizeDelta({0.0f, kRowHeight});
    auto& row = root.AddComponent<QuestRestoreResourceUI>();
    engine::SceneObject& icon = engine::ui::CreateUiObject("Icon", &RectOf(root));
    // Anchored to the middle of the row's left edge, so the icon keeps its place there whatever
    // the row's width.
    RectOf(icon).SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    RectOf(icon).SetSizeDelta({kIconSize, kIconSize});
    row.imageItem = icon.AddComponent<engine::ui::Image>();
    row.counterText = Label(root, "Counter", "", kFontSize, kInk);
}

}  // namespace

void RegisterTutorialTemplates(engine::App& app) {
    app.templates().Register(kRestoreRowTemplate, BuildRestoreRow);
}

void AddTutorialContent(TutorialManager& tutorial) {
    // Without an interface manager there is no canvas to build on, and the function returns before
    // it has changed anything. It therefore has to be called after that manager exists.
    BaseUIManager* ui = BaseUIManager::Instance();
    if (!ui) return;
    RectTransform& canvas = RectOf(ui->gameObject());
    // The list gets its full length first because windows are stored by index. Entries 2 and 16
    // stay empty, which keeps window 17 at index 17; code that walks the list must expect the
    // gaps.
    tutorial.tutorialWindows.resize(kStepWindowCount);
    for (int i = 0; i < kStepWindowCount; ++i)
        if (std::find(std::begin(kUnusedStepWindows), std::end(kUnusedStepWindows), i) ==
            std::end(kUnusedStepWindows))
            tutorial.tutorialWindows[static_cast<size_t>(i)] = StepWindow(canvas, i);
    tutorial.floorTorchTutor = FloorTorchWindow(canvas);
    AddChooseModeWindow(canvas);
    // These three panels belong to the interface manager and are only laid out here; one that is
    // not set is skipped.
    if (ui->questInfoWindow) LayOutQuestPanel(*ui->questInfoWindow);
    if (ui->tutorialFocusWindow) LayOutFocusRing(*ui->tutorialFocusWindow);
    if (ui->QuestRestoreTaskWindow) LayOutRestorePanel(*ui->QuestRestoreTaskWindow);
    // A new component is added on each call, as are the windows above, so a second call on the
    // same manager would double them.
    DynamicTaskTutorial& tasks = tutorial.gameObject().AddComponent<DynamicTaskTutorial>();
    tasks._dynamicTasks = DynamicTasks();
    tutorial._dynamicTaskTutorial = tasks;
}

}  // namespace content
