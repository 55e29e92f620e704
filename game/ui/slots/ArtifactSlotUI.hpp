#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/Image.hpp"
#include "game/building/BuildItemId.hpp"
#include "game/items/BuildingReceipt.hpp"
#include "game/items/CraftReceipt.hpp"
#include "game/items/InputItem.hpp"
#include "game/ui/slots/ArtifactWindowPageType.hpp"
#include "game/ui/slots/BaseSlotToggle.hpp"

namespace Torvane::UI::Slots {

// A recipe cell of the crafting or building window: its lock tint, selection frame and "new" badge.
class ArtifactSlotUI : public engine::Behaviour, public engine::ui::ISelectHandler {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<BaseSlotToggle> toggle;
    engine::Ref<engine::SceneObject> newNotify;
    bool isLocked = false;
    engine::Ref<engine::SceneObject> selectionObj;

    // Navigation selects the cell; the pointer's selection is left to the toggle's click.
    void OnSelect(engine::ui::BaseEventData& eventData) override;
    virtual void Unlock();
    virtual void Lock();
    virtual int32_t GetMinLevelRequired() const = 0;
    virtual void Select() {}

    void SetUnlocked(bool unlocked) { unlocked ? Unlock() : Lock(); }
    bool IsUnlocked() const { return !isLocked; }
    bool IsToggleOn() const { return toggle && toggle->isOn(); }
    // The frame follows the toggle and the badge the store's list.
    virtual void UpdateView() = 0;
    virtual ItemType GetOutputItemType() const = 0;
    // Still locked by the level alone, so its opening may be announced.
    bool CanShowMessageUnlock() const;

protected:
    // Listeners this cell put on its toggle go with it.
    void OnDestroy() override;
    virtual bool NeedBlueprint() const = 0;
    virtual const std::vector<ItemType>& Drafts() const = 0;
    void ShowSelection(bool isOn) {
        if (selectionObj) selectionObj->SetActive(isOn);
    }
    void ShowBadge(bool shown) {
        if (newNotify) newNotify->SetActive(shown);
    }
};

// A craft recipe's cell.
class CraftSlotUI : public ArtifactSlotUI {
public:
    using Receipt = UI::Database::CraftReceipt;

    std::shared_ptr<const Receipt> receipt;
    ArtifactWindowPageType pageType = ArtifactWindowPageType::Main;

    int32_t GetMinLevelRequired() const override { return receipt ? receipt->minLevelRequired : 0; }
    // On, badge hidden and seen, and the recipe's panel opened in the crafting window.
    void Select() override;
    void UpdateView() override;
    ItemType GetOutputItemType() const override {
        return receipt ? receipt->GetOutputItemType() : ItemType::None;
    }

protected:
    bool NeedBlueprint() const override { return receipt && receipt->needBlueprint; }
    const std::vector<ItemType>& Drafts() const override;
};

// A building recipe's cell.
class BuildSlotUI : public ArtifactSlotUI {
public:
    using Receipt = Torvane::Database::BuildingReceipt;
    using BuildItemId = Building::Enums::BuildItemId;

    std::shared_ptr<const Receipt> receipt;
    ArtifactWindowPageType artifactWindowPageType = ArtifactWindowPageType::Main;

    // A building recipe was chosen: its piece type and inputs.
    static engine::Event<BuildItemId, const std::vector<InputItem>&>& BuildSlotSelected();

    int32_t GetMinLevelRequired() const override { return receipt ? receipt->minLevelRequired : 0; }
    // On, seen, announced, its page shown, remembered by the building window, its panel opened.
    void Select() override;
    void UpdateView() override;
    ItemType GetOutputItemType() const override {
        return receipt ? receipt->GetOutputItemType() : ItemType::None;
    }
    // The toggle's listeners: the frame, the single click's selection and panel, the double click's
    // action.
    void AddListeners(std::function<void(BuildSlotUI&)> doubleClickAction);

protected:
    bool NeedBlueprint() const override { return receipt && receipt->needBlueprint; }
    const std::vector<ItemType>& Drafts() const override;

private:
    void RaiseSelected();
};

}  // namespace Torvane::UI::Slots
