/*
 * Makes the trader's sell cells from a template, wires their toggles and lists them in `created`.
 * Unlike the inventory and chest views, these cells bring their own model with the template, so it
 * is checked here and not assigned. Wiring comes before the first draw, and a cell is listed only
 * after both.
 */
#include "game/ui/trade/TrashZoneCellsCreator.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "game/ui/slots/BaseSlotToggle.hpp"
#include "game/ui/slots/SlotSounds.hpp"
#include "game/ui/trade/TrasherSlotUI.hpp"

namespace {

void ClearChildren(engine::SceneObject* container) {
    if (!container) return;
    const std::vector<engine::Transform*> children = container->transform().children();
    for (engine::Transform* child : children) engine::DestroyImmediate(child->gameObject());
}

void BindToggle(TrasherSlotUI& cell, engine::ui::ToggleGroup* group,
                const std::function<void(TrasherSlotUI&)>& doubleClick) {
    BaseSlotToggle* toggle = cell.toggle.get();
    if (!toggle) return;
    toggle->SetGroup(group);
    // Each event is cleared before subscribing, so handlers already on the toggle don't run beside
    // the new ones.
    toggle->onSingleClick().Clear();
    toggle->onSingleClick().Subscribe([] { Torvane::UI::Slots::PlaySlotClick(); }, &cell);
    toggle->onDoubleClick().Clear();
    toggle->onDoubleClick().Subscribe(
        [&cell, doubleClick] {
            if (doubleClick) doubleClick(cell);
        },
        &cell);
    toggle->onValueChanged().Clear();
    toggle->onValueChanged().Subscribe(
        [&cell](bool isOn) {
            if (cell.selectablePart) cell.selectablePart->SetActive(isOn);
        },
        &cell);
}

}  // namespace

void TrashZoneCellsCreator::CreateSlots(engine::ui::ToggleGroup* group, std::vector<TrasherSlotUI*>& created,
                                        const std::function<void(TrasherSlotUI&)>& doubleClick) {
    ClearChildren(containerForItems.get());
    created.clear();
    // The clamp matters because a negative length cast to `size_t` becomes a huge reservation; at
    // -1 this reserves nothing and the loop doesn't run.
    created.reserve(static_cast<size_t>(std::max(lengthCells, 0)));
    for (int32_t i = 0; i < lengthCells; ++i) {
        engine::SceneObject* object =
            engine::App::Current().templates().Instantiate(TrasherSlotUiTemplate, &transform());
        TrasherSlotUI* cell = object ? object->GetComponent<TrasherSlotUI>() : nullptr;
        // The first bad cell ends the build, and cells finished before it stay in `created`, so
        // the list can be shorter than `lengthCells`.
        if (!cell || !cell->slotModel) {
            engine::LogError("The template '" + TrasherSlotUiTemplate +
                             "' makes no sell cell with its model");
            return;
        }
        BindToggle(*cell, group, doubleClick);
        cell->UpdateView();
        created.push_back(cell);
    }
}
