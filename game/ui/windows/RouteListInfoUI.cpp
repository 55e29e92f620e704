/*
 * Shows one route in a row and links the row's toggle to the window. `Init` copies the route,
 * picks caption and picture, and subscribes to the toggle. A later change updates the look through
 * `UpdateViewAnim`, which the window also calls directly for its highlight, and a choice is
 * reported through `selected`.
 */
#include "game/ui/windows/RouteListInfoUI.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/text/Localization.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/core/sound/AudioManager.hpp"

namespace {

constexpr const char* kDegree = "\u00b0";

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void RouteListInfoUI::Init(const IslandRouteListData& route, engine::ui::ToggleGroup* group,
                           std::function<void(RouteListInfoUI&)> callback) {
    using Size = IslandRouteListData::IslandSize;
    data = route;
    const char* typeKey = nullptr;
    const std::string* sprite = nullptr;
    // The island type is tested before the size, so this kind gets its own caption and the medium
    // picture whatever `islandSize` holds.
    if (route.islandType == IslandRouteListData::IslandType::ChristmasIsland1) {
        typeKey = "ChooseRouteListWindow/ChristmasIsland";
        sprite = &mediumIslandSprite;
    } else if (route.islandSize == Size::Large) {
        typeKey = "ChooseRouteListWindow/BigIsland";
        sprite = &bigIslandSprite;
    } else if (route.islandSize == Size::Medium) {
        typeKey = "ChooseRouteListWindow/MediumIsland";
        sprite = &mediumIslandSprite;
    } else if (route.islandSize == Size::Small) {
        typeKey = "ChooseRouteListWindow/SmallIsland";
        sprite = &smallIslandSprite;
    }
    // When no branch matched, both pointers are null and the caption and picture stay as they
    // were.
    if (typeKey) SetText(typeIslandText, engine::Localization::Current().GetText(typeKey));
    if (sprite && islandPreview) islandPreview->SetSpriteName(*sprite);
    SetText(latitudeText, route.latitude + kDegree);
    SetText(longitudeText, route.longitude + kDegree);
    // Stored before the subscription, so the callback is in place for the first change.
    selected = std::move(callback);
    if (Toggle) {
        Toggle->SetGroup(group);
        Toggle->onValueChanged().Subscribe([this](bool on) { OnChangeToggle(on); }, this);
        // Matches the look to the toggle's present value without waiting for a change.
        UpdateViewAnim(Toggle->isOn());
    }
}

void RouteListInfoUI::OnChangeToggle(bool on) {
    // Turning off only updates the look and reports nothing, so the window keeps its current
    // choice until another row reports one.
    if (on) {
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIClick();
        if (selected) selected(*this);
    }
    UpdateViewAnim(on);
}

void RouteListInfoUI::UpdateViewAnim(bool on) {
    if (frameSelectable) frameSelectable->SetActive(on);
    for (const engine::Ref<engine::ui::Image>& image : changedImageColor)
        if (image) image->SetColor(on ? selectedColor : normalColor);
}
