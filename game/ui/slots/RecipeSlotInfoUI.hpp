#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/items/BaseItem.hpp"
#include "game/items/InputItem.hpp"
#include "game/ui/slots/BaseSlotInfoUI.hpp"
#include "game/ui/slots/NeedItemUI.hpp"

namespace Torvane::UI::Slots {

// What the craft and build panels share: the output's icon and name, one need row per input made
// from the row template, and the lock cover with its description and buy-blueprint button.
class RecipeSlotInfoUI : public BaseSlotInfoUI {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> craftItemText;
    engine::Ref<engine::SceneObject> needItemsContainer;
    std::string needItemTemplate;  // the row's object template
    std::vector<engine::Ref<NeedItemCraftUI>> needItemsUI;
    engine::Ref<engine::ui::CanvasGroup> buildingUnlockPanel;  // the lock cover
    engine::Ref<engine::SceneObject> buildingLockPanel;
    engine::Ref<engine::ui::Text> buildingLockDescription;
    engine::Ref<engine::SceneObject> buyBlueprintButton;
    engine::Ref<engine::ui::Text> buyCaptionButton;

protected:
    bool _isUnlocked = false;

    // The panel takes the output's name, icon and name text; the rows are made again, of type Row.
    template <class Row>
    void InitRecipe(const UI::Database::BaseItem* output, const std::vector<InputItem>& inputs) {
        ShowOutput(output);
        ClearRows();
        for (const InputItem& input : inputs) {
            Row& row = MakeRow<Row>();
            row.Init(input);
            needItemsUI.emplace_back(row);
        }
    }
    // Every row shows the player's count; true when all are met.
    bool ShowNeedRows();
    // The cover and lock panel hide for an open recipe; a locked one shows them with its text and,
    // when it may be bought, the buy button with the localized price.
    void ShowLock(bool unlocked, bool canBuy, int32_t price, const std::string& description);
    void ShowBuyButton(bool canBuy, int32_t price);
    // The height of the "Panel" child, when there is one.
    void SetPanelHeight(float height);

private:
    void ShowOutput(const UI::Database::BaseItem* output);
    void ClearRows();
    engine::SceneObject& MakeRowObject();
    template <class Row>
    Row& MakeRow() {
        engine::SceneObject& object = MakeRowObject();
        Row* row = object.GetComponent<Row>();
        return row ? *row : object.AddComponent<Row>();
    }
};

}  // namespace Torvane::UI::Slots
