/*
 * Holds the drawing steps that recipe panels share: the product, the input rows, the lock with its
 * buy button, and the height. Derived panels such as CraftSlotInfoUI build on them. ShowLock also
 * records _isUnlocked, which the panel reads afterwards.
 */
#include "game/ui/slots/RecipeSlotInfoUI.hpp"

#include "engine/core/App.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/slots/SlotServices.hpp"
#include "game/utils/extensions/z_DebugExtension.hpp"

namespace Torvane::UI::Slots {

void RecipeSlotInfoUI::ShowOutput(const UI::Database::BaseItem* output) {
    if (!output) return;
    gameObject().SetName(engine::EnumName(output->itemType));
    if (icon) icon->SetSpriteName(output->icon ? output->icon->name() : std::string());
    if (craftItemText) craftItemText->SetText(output->GetLocalizedName());
}

void RecipeSlotInfoUI::ClearRows() {
    // Rows are destroyed at once rather than later, so old ones do not share the container with
    // rows made next.
    for (const auto& row : needItemsUI)
        if (row) engine::DestroyImmediate(row->gameObject());
    needItemsUI.clear();
}

engine::SceneObject& RecipeSlotInfoUI::MakeRowObject() {
    engine::Transform* parent = needItemsContainer ? &needItemsContainer->transform() : &transform();
    if (!needItemTemplate.empty())
        if (engine::SceneObject* made =
                engine::App::Current().templates().Instantiate(needItemTemplate, parent))
            return *made;
    // With no template, or one that makes nothing, a bare object stands in, so the caller gets a
    // valid row object either way.
    engine::SceneObject& row = engine::ui::CreateUiObject("NeedItem");
    row.transform().SetParent(parent, false);
    return row;
}

bool RecipeSlotInfoUI::ShowNeedRows() {
    bool all = true;
    // The loop does not stop at the first shortage, because ShowPlayerCount also writes each row's
    // count and colour. A recipe without rows gives true.
    for (const auto& row : needItemsUI)
        if (row && !row->ShowPlayerCount()) all = false;
    return all;
}

void RecipeSlotInfoUI::ShowBuyButton(bool canBuy, int32_t price) {
    if (buyBlueprintButton) buyBlueprintButton->SetActive(canBuy);
    if (canBuy && buyCaptionButton)
        buyCaptionButton->SetText(
            z_DebugExtension::FormatPair(Localized("BuildingInfo/Button/Unlock"), std::to_string(price), ""));
}

void RecipeSlotInfoUI::ShowLock(bool unlocked, bool canBuy, int32_t price, const std::string& description) {
    _isUnlocked = unlocked;
    // While locked, this panel is opaque and catches the pointer; once unlocked it is invisible
    // and lets presses through.
    if (buildingUnlockPanel) {
        buildingUnlockPanel->SetAlpha(unlocked ? 0.0f : 1.0f);
        buildingUnlockPanel->SetBlocksRaycasts(!unlocked);
    }
    if (buildingLockPanel) buildingLockPanel->SetActive(!unlocked);
    // The price and description matter only while locked, so an unlocked recipe leaves those
    // widgets untouched.
    if (unlocked) return;
    ShowBuyButton(canBuy, price);
    if (buildingLockDescription) buildingLockDescription->SetText(description);
}

void RecipeSlotInfoUI::SetPanelHeight(float height) {
    if (engine::Transform* panel = transform().Find("Panel"))
        engine::ui::RectOf(panel->gameObject()).SetSizeWithCurrentAnchors(engine::ui::Axis::Vertical, height);
}

}  // namespace Torvane::UI::Slots
