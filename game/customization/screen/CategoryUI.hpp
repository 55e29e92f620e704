#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "game/customization/CustomizationEnums.hpp"
#include "game/customization/HumanCategoryView.hpp"
#include "game/customization/screen/SkinItemUI.hpp"

class GameplayConst;
class CustomizationManager;

// One strip of a page: a cell per item of one category view that its filter admits. It turns the
// cells' clicks into item states, shows and hides the items on the model, applies exclusions and
// alternate views, and sells locked items.
class CategoryUI : public engine::Behaviour {
public:
    Torvane::Customization::TabCustomization PageCustomizationType =
        Torvane::Customization::TabCustomization::None;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::RectTransform> container;
    engine::Ref<engine::ui::Image> _line;
    std::shared_ptr<const GameplayConst> _gameplayConst;
    std::string cellTemplate;  // the template of a cell, a SkinItemUI at its root
    engine::Ref<engine::ui::Selectable> _defaultSelectable;

    std::vector<engine::Ref<SkinItemUI>> skinViews;
    engine::Ref<HumanCategoryView> humanCategoryView;

    virtual ~CategoryUI() = default;

    virtual void Init(HumanCategoryView& category, CreationSkinItemFilter filter);
    virtual void UpdateVisibleItems();
    void CreateItems(bool hasNoneItem, CreationSkinItemFilter includeTags);
    void SortItems();
    virtual void OnClickSkinAction(SkinItemUI& cell);
    virtual void OnClickTakeOnOffAction(SkinItemUI& cell);
    virtual void OnClickBuyAction(SkinItemUI& cell);
    void OnClickColorAction(SkinItemUI& cell);
    virtual void SetState(SkinItemUI& cell, SelectionState state);
    void DisableItemsWithState(SelectionState state);
    std::vector<std::string> DisableExcludeItems(
        const std::string& sourceId,
        const std::vector<std::shared_ptr<const CustomizationItem>>& excludeItems, SelectionState state);
    bool HasEnabledItemsSameIdOtherCategories(const CustomizationItem& item) const;
    bool HasUnlockedItemInSet(const std::vector<SkinItemUI*>& cells) const;
    static bool NeedAlternateView(const CustomizationItem& source,
                                  const std::vector<std::shared_ptr<const CustomizationItem>>& items);
    void UpdateAlternateView();
    void ResetPreviewState(int32_t excludeIndex);
    void SetNoneStateAll(int32_t excludeIndex);
    bool IsPvPSet() const;
    static void TryUnlockAchievement(SelectionState current, SelectionState next);
    void SelectedFistItem();
    engine::ui::Selectable* GetSelected() const;
    virtual void AddCenteredScroll(engine::ui::ScrollRect& scroll);
    bool CanAddCenteredScroll() const;
    void SetTitle(const std::string& text);
    void SetView(CreationSkinItemFilter filter);
    void SetViewedTime(int64_t time);
    void SetDefaultSelected(engine::ui::Selectable* selectable);

    // The category's view, when it still exists.
    HumanCategoryView* View() const { return humanCategoryView.get(); }
    bool Holds(const CustomizationItem& item) const;

protected:
    // The cells in strip order that still exist.
    std::vector<SkinItemUI*> Cells() const;
    // The strips of the manager's current build, in creation order.
    static std::vector<CategoryUI*> Strips();
    // The category colour after a click: the item's own when it may change, else white.
    void ApplyCellColor(SkinItemUI& cell, bool requireUnlocked);
    // Every other cell of the strip in `from` (or in any state with None) goes to None.
    void OthersToNone(const SkinItemUI& cell, bool onlyPreview);
    // After a purchase window: the screen's state back and the gamepad's focus on the cell.
    virtual void FocusCell(SkinItemUI& cell);
    // After a piece is paid for and unlocked: worn alone, with the purchase sound, and stored.
    virtual void OnPieceBought(SkinItemUI& cell);
    // Too little currency: the doubloon offer, whose retry runs `retry`, or the shop's pearls.
    static void OfferCurrency(bool pvp, int32_t price, std::function<void()> retry);
};
