/*
 * Creates the HUD's three environment texts under one controller, which receives a reference to
 * each. Every text gets its label or canvas group first, is then hidden, and only after that is
 * handed to the controller. The objects all share one placement helper, and they lie over each
 * other in the same spot.
 */
#include "content/ui/EnvironmentTextsContent.hpp"

#include <string>

#include "content/ui/WindowStyle.hpp"
#include "content/ui/WindowWidgets.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/hud/EnvironmentTextController.hpp"

namespace content {
namespace {

using engine::ui::RectOf;

constexpr engine::Vector2 kLineSize{520.0f, 48.0f};
constexpr float kLineTop = 120.0f;
constexpr int kFontSize = 30;
// With an alpha of 0 the clock's text cannot be seen, even on an active object, until its colour
// is changed.
constexpr engine::Color kFadedInk{1.0f, 1.0f, 1.0f, 0.0f};

// The pivot is the top middle, so the offset measures from the parent's top edge to the line's
// own. Offsets add up when lines are nested: the controller's object starts 120 below the HUD's
// top, and the texts inside it another 120 lower, at 240.
engine::SceneObject& Line(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    engine::ui::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta(kLineSize);
    rect.SetAnchoredPosition({0.0f, -kLineTop});
    return object;
}

}  // namespace

void AddEnvironmentTexts(engine::SceneObject& hud) {
    engine::SceneObject& root = Line(hud, "EnvironmentTextController");
    auto& controller = root.AddComponent<EnvironmentTextController>();

    engine::SceneObject& chestName = Line(root, "ChestNameUIText");
    auto& name = chestName.AddComponent<ChestNameUIText>();
    name.timerText = Label(chestName, "Text", "", kFontSize, kInk);
    name.timerText->SetSupportRichText(false);  // names come from other players
    name.Hide();
    controller.ChestNameUiText = name;

    engine::SceneObject& time = Line(root, "CycleTimeUI");
    auto& clock = time.AddComponent<CycleTimeUI>();
    clock.timerText = Label(time, "Text", "", kFontSize, kFadedInk);
    clock.Hide();
    controller.CycleTimeUi = clock;

    engine::SceneObject& recipes = Line(root, "SmelterReceiptsText");
    auto& fader = recipes.AddComponent<CanvasGroupFader>();
    // The fader needs its group before Hide is called on it. The label below is not stored
    // anywhere, so it can be reached only as a child of this object.
    fader._canvasGroup = recipes.AddComponent<engine::ui::CanvasGroup>();
    Label(recipes, "Text", "", kFontSize, kInk);
    fader.Hide();
    controller.SmelterReceiptsText = fader;
}

}  // namespace content
