/*
 * Builds the stat bars of the HUD in code and hands the parts that change during play to a
 * CharacterStatsUI. AddStatBars lays a root over the whole HUD, stacks the bars on it row by row
 * and stores references to their groups and fills in the component. The rows share one size and
 * one left edge, so a bar's place follows from its row number alone. The manager gets its
 * reference to the component last, when the fields set here are filled.
 */
#include "content/scenes/StatBars.hpp"

#include <string>

#include "content/ui/WindowStyle.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LocalizedText.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace content {
namespace {

using engine::Color;
using engine::ui::RectOf;

constexpr float kBarWidth = 220.0f;
constexpr float kBarHeight = 20.0f;
constexpr float kBarGap = 6.0f;
constexpr int kLevelFontSize = 14;
constexpr float kLabelInset = 6.0f;
constexpr Color kLabelColor{0.05f, 0.08f, 0.12f, 1.0f};  // dark on the bright fills
constexpr Color kTrackColor{0.0f, 0.0f, 0.0f, 0.45f};
constexpr Color kHealthColor{0.85f, 0.2f, 0.2f, 1.0f};
constexpr Color kPoisonedColor{0.45f, 0.75f, 0.2f, 1.0f};
constexpr Color kFoodColor{0.95f, 0.6f, 0.2f, 1.0f};
constexpr Color kWaterColor{0.25f, 0.55f, 0.95f, 1.0f};
constexpr Color kStaminaColor{0.95f, 0.9f, 0.4f, 1.0f};
constexpr Color kLevelColor{0.6f, 0.4f, 0.9f, 1.0f};

// A rectangle in row `row` from the top left corner.
engine::SceneObject& Row(engine::SceneObject& parent, const std::string& name, int row) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    engine::ui::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({kBarWidth, kBarHeight});
    // Offsets grow upwards, so lower rows get larger negative ones. A row takes 20 + 6 = 26 units:
    // row 0 sits at the margin and row 4 sits 104 units below it.
    rect.SetAnchoredPosition({kMargin, -kMargin - static_cast<float>(row) * (kBarHeight + kBarGap)});
    return object;
}

// A horizontally filled image over the whole of its parent.
engine::ui::Image& Fill(engine::SceneObject& parent, const std::string& name, const Color& color) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(parent));
    engine::ui::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With the anchors on the parent's corners, the size delta is the difference from the parent's
    // size, so zero makes the fill exactly as large as its bar.
    rect.SetSizeDelta({0.0f, 0.0f});
    engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
    // A filled image shows the part of itself given by the fill amount, from 0 to 1, so a bar
    // changes by one number while its rectangle stays as it is. It starts full.
    image.SetType(engine::ui::ImageType::Filled);
    image.SetFillMethod(engine::ui::FillMethod::Horizontal);
    image.SetFillAmount(1.0f);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

// A text over the whole of its bar, inset from the bar's ends.
engine::ui::Text& BarText(engine::SceneObject& bar, const std::string& name,
                          engine::ui::TextAnchor alignment) {
    engine::SceneObject& object = engine::ui::CreateUiObject(name, &RectOf(bar));
    engine::ui::RectTransform& rect = RectOf(object);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The inset counts twice because the delta covers both ends: 220 - 2 * 6 leaves 208 units for
    // the text.
    rect.SetSizeDelta({-2.0f * kLabelInset, 0.0f});
    auto& text = object.AddComponent<engine::ui::Text>();
    text.SetFontSize(kLevelFontSize);
    text.SetColor(kLabelColor);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    return text;
}

// A bar group with its dark track, its fill and the localized name of what it measures.
engine::SceneObject& Bar(engine::SceneObject& parent, const std::string& name, int row, const Color& color,
                         engine::Ref<engine::ui::Image>& fill) {
    engine::SceneObject& group = Row(parent, name, row);
    engine::ui::Image& track = group.AddComponent<engine::ui::Image>();
    track.SetColor(kTrackColor);
    track.SetRaycastTarget(false);
    // Written through the reference parameter, so one call gives the caller two things: the fill
    // here and the group as the return value.
    fill = engine::Ref<engine::ui::Image>(Fill(group, "Fill", color));
    // The object's name is also the end of its text key: "Health" gives "Hud/Stats/Health".
    // Renaming a bar therefore needs a matching key in the texts.
    BarText(group, "Name", engine::ui::TextAnchor::MiddleLeft)
        .gameObject()
        .AddComponent<engine::ui::LocalizedText>()
        .SetKey("Hud/Stats/" + name);
    return group;
}

// Builds its bar around a slider, unlike the stat bars, and fills the component's references
// before handing it to the stats. It takes row 4, right under the four stat bars in rows 0 to 3.
void AddLevelBar(CharacterStatsUI& stats, engine::SceneObject& parent) {
    engine::SceneObject& object = Row(parent, "LevelProgressBar", 4);
    auto& bar = object.AddComponent<Torvane::UI::LevelProgressBar>();
    bar.animator = engine::Ref<engine::Animator>(object.AddComponent<engine::Animator>());
    engine::SceneObject& sliderObject = engine::ui::CreateUiObject("Slider", &RectOf(object));
    RectOf(sliderObject).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    RectOf(sliderObject).SetSizeDelta({0.0f, 0.0f});
    sliderObject.AddComponent<engine::ui::Image>().SetColor(kTrackColor);
    auto& slider = sliderObject.AddComponent<engine::ui::Slider>();
    // The slider only displays progress, so the player must not be able to drag it.
    slider.SetInteractable(false);
    engine::ui::Image& fill = Fill(sliderObject, "Fill", kLevelColor);
    fill.SetType(engine::ui::ImageType::Simple);  // the slider sizes its fill rectangle
    slider.SetFillRect(&RectOf(fill.gameObject()));
    // Starts empty without telling listeners that the value changed.
    slider.SetValueWithoutNotify(0.0f);
    bar.levelSlider = engine::Ref<engine::ui::Slider>(slider);
    bar.levelText =
        engine::Ref<engine::ui::Text>(BarText(object, "LevelText", engine::ui::TextAnchor::MiddleLeft));
    stats.LevelProgressBar = engine::Ref<Torvane::UI::LevelProgressBar>(bar);
}

}  // namespace

void AddStatBars(BaseUIManager& ui, engine::SceneObject& hud) {
    engine::SceneObject& root = engine::ui::CreateUiObject("CharacterStats", &RectOf(hud));
    // Stretched over the HUD so that the rows' top left anchors mean the HUD's own corner.
    RectOf(root).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    RectOf(root).SetSizeDelta({0.0f, 0.0f});
    CharacterStatsUI& stats = root.AddComponent<CharacterStatsUI>();
    engine::SceneObject& health = Bar(root, "Health", 0, kHealthColor, stats.healthBar);
    stats.health = engine::Ref<engine::SceneObject>(health);
    // The overlay is a child of the health group, so it covers the same rectangle as the bar and
    // moves along with it.
    engine::SceneObject& poisoned = engine::ui::CreateUiObject("Poisoned", &RectOf(health));
    RectOf(poisoned).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    RectOf(poisoned).SetSizeDelta({0.0f, 0.0f});
    auto& poisonedGroup = poisoned.AddComponent<engine::ui::CanvasGroup>();
    // The group's alpha also applies to the fill below it, so the overlay is fully built but
    // unseen until the alpha is raised.
    poisonedGroup.SetAlpha(0.0f);
    stats.healthPoisoned = engine::Ref<engine::ui::CanvasGroup>(poisonedGroup);
    // A second image for the same health: changing the fill amount of one leaves the other as it
    // was, so whoever shows the overlay has to keep both up to date.
    stats.healthBarPoisoned = engine::Ref<engine::ui::Image>(Fill(poisoned, "Fill", kPoisonedColor));
    stats.food = engine::Ref<engine::SceneObject>(Bar(root, "Food", 1, kFoodColor, stats.foodBar));
    stats.water = engine::Ref<engine::SceneObject>(Bar(root, "Water", 2, kWaterColor, stats.waterBar));
    stats.stamina =
        engine::Ref<engine::SceneObject>(Bar(root, "Stamina", 3, kStaminaColor, stats.staminaBar));
    AddLevelBar(stats, root);
    ui.CharacterStatsUI = engine::Ref<CharacterStatsUI>(stats);
}

}  // namespace content
