/*
 * Announces the chosen hook skin through one static event, so a listener needs no reference to the
 * strip. Start raises it for a cell already in Selected, and SetState raises it for later moves to
 * Preview or Selected. Without a category view neither raises it, because the event carries the
 * view's category type.
 */
#include "game/customization/screen/CategoryWeaponSkinUI.hpp"

#include "engine/core/App.hpp"

namespace {

struct WeaponEvents {
    engine::Event<CategoryTypeUI, const CustomizationItem&> weaponSelected;
};

}  // namespace

engine::Event<CategoryTypeUI, const CustomizationItem&>& CategoryWeaponSkinUI::WeaponSelected() {
    return engine::AppStatic<WeaponEvents>::Get().weaponSelected;
}

void CategoryWeaponSkinUI::Start() {
    const HumanCategoryView* view = View();
    if (!view) return;
    for (SkinItemUI* cell : Cells())
        if (cell->SelectionState() == SelectionState::Selected)
            WeaponSelected().Raise(view->categoryTypeUI, cell->Item());
}

void CategoryWeaponSkinUI::UpdateVisibleItems() {
    for (SkinItemUI* cell : Cells()) {
        if (cell->Id() == kHiddenSkin)
            cell->gameObject().SetActive(false);
        else if (cell->IsNone())
            cell->gameObject().SetActive(true);
    }
}

void CategoryWeaponSkinUI::SetState(SkinItemUI& cell, SelectionState state) {
    // Takes the old state from the cell, so it must run before the cell is given the new one.
    TryUnlockAchievement(cell.SelectionState(), state);
    cell.SetSelectionState(state);
    const CustomizationItem& item = cell.Item();
    const auto excluded = item.GetExcludeItems();
    if (!excluded.empty()) DisableExcludeItems(item.id, excluded, state);
    const HumanCategoryView* view = View();
    if (view && (state == SelectionState::Preview || state == SelectionState::Selected))
        WeaponSelected().Raise(view->categoryTypeUI, item);
}
