#pragma once

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/ui/slots/ArtifactWindowPageType.hpp"

namespace Torvane::UI::Slots {

// A page tab of the crafting and building windows.
class ArtifactWindowTabUI : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> selectedPart;  // shown while off
    engine::Ref<engine::SceneObject> activePart;    // shown while on
    engine::Ref<engine::ui::Toggle> toggle;
    ArtifactWindowPageType pageOpened = ArtifactWindowPageType::None;

    // Takes the tab's toggle and follows its changes.
    void Bind(engine::ui::Toggle& tabToggle);
    // The two parts follow the state; switching on clicks.
    virtual void OnChangeToggle(bool isOn);

protected:
    void OnDestroy() override;
};

// One page of a recipe window: its tab and the container of its cells.
struct BuildingPageData {
    ArtifactWindowPageType tabType = ArtifactWindowPageType::None;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<ArtifactWindowTabUI> tab;
};

// The first cell in list order whose toggle is on and which is shown; null when none is.
template <class Slot>
Slot* FirstSelectedSlot(const std::vector<engine::Ref<Slot>>& slots) {
    for (const auto& slot : slots)
        if (slot && slot->IsToggleOn() && slot->gameObject().activeInHierarchy()) return slot.get();
    return nullptr;
}

// The dark backdrop and the hotbar of a recipe window: opening shows the backdrop instead of the
// hotbar, closing the other way round.
void ShowRecipeBackdrop(bool opened);

}  // namespace Torvane::UI::Slots
