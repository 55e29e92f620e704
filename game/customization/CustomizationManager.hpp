#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Selectable.hpp"
#include "game/customization/CustomizationEnums.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/customization/SexPlayerType.hpp"
#include "game/utils/singletons/SimpleSingleton.hpp"

class BuySkinWindow;
class BuyPreviewCustomizationWindow;
class CategoryUI;
class ColorMultiPickerWindow;
class CustomizationPageGroup;
class IndicatorListener;
class PlayerNameChangeUI;
class PvPDoubloonNotEnoughPopup;
class SexPlayerChangerUI;
class ShopWindow;
class SkinColorPanelUI;
class WindowPopup;
namespace Torvane::Customization {
class CustomizationPageTabUI;
}
namespace Scripts::ColorPicker {
class ColorPickerWindow;
}

// One body of the screen: the model's template address, where it stands and, once loaded, the model.
struct SexPlayerData {
    ::SexPlayerType sexPlayerType = ::SexPlayerType::None;
    std::string playerRef;
    engine::Ref<engine::Transform> container;
    engine::Ref<CustomizationPlayer> playerObject;
};

// One page of the screen: the category types it lists, where its strips go and, at run time, the
// category views of both bodies that stand on it.
struct ContainerData {
    Torvane::Customization::TabCustomization page = Torvane::Customization::TabCustomization::None;
    std::vector<CategoryTypeUI> CategoryType;
    engine::Ref<engine::ui::RectTransform> pageContainer;
    engine::Ref<IndicatorListener> indicator;  // the page tab's badges; optional
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    bool overriderSelectable = false;
    engine::Ref<engine::ui::Selectable> defaultSelectable;
    std::vector<engine::Ref<HumanCategoryView>> categories;
};

// The customization screen's controller: loads a model per body, applies the saved looks, switches
// bodies, builds the pages, tags new and discounted items and, on leaving, offers the trials for
// purchase or stores the looks and hands the chosen one to the player.
class CustomizationManager : public Kestrix::Utils::SimpleSingleton<CustomizationManager> {
public:
    using TabCustomization = Torvane::Customization::TabCustomization;

    // Raised when the screen shows another body.
    static engine::Event<SexPlayerData>& SexPlayerChanged();
    // Raised when the screen is shown (true) or closed (false).
    static engine::Event<bool>& VisibleChanged();

    std::vector<SexPlayerData> SexPlayer;
    ::SexPlayerType currentSexPlayer = ::SexPlayerType::Male;
    engine::Ref<CustomizationPageGroup> pagesGroup;
    std::string categoryTemplate;    // the strip template, a CategoryUI at its root
    std::string skinSetTemplate;     // of CategorySkinSetUI
    std::string weaponSkinTemplate;  // of CategoryWeaponSkinUI
    std::vector<ContainerData> categoryContainers;
    engine::Ref<Torvane::Customization::CustomizationPageTabUI> _salesTab;
    engine::Ref<SexPlayerChangerUI> male;
    engine::Ref<SexPlayerChangerUI> female;
    engine::Ref<SkinColorPanelUI> skinColorPanelUI;
    engine::Ref<PlayerNameChangeUI> PlayerNameChangeUi;
    engine::Ref<ColorMultiPickerWindow> ColorPickerWindow;
    engine::Ref<Scripts::ColorPicker::ColorPickerWindow> ColorPickerOnlyWindow;
    engine::Ref<BuySkinWindow> buySkinWindow;
    engine::Ref<BuySkinWindow> buySkinSetWindow;
    engine::Ref<ShopWindow> shopWindow;
    engine::Ref<::PvPDoubloonNotEnoughPopup> PvPDoubloonNotEnoughPopup;
    engine::Ref<BuyPreviewCustomizationWindow> buyPreviewCustomizationWindow;
    // What leaving returns to; every opener sets it.
    std::function<void()> BackAction;
    std::vector<engine::Ref<CategoryUI>> createdCustomizationCategories;
    engine::Ref<engine::ui::RectTransform> containerMessage;
    bool loading = false;

    ::SexPlayerType CurrentSexPlayer() const { return currentSexPlayer; }
    // The loaded model of the body on show; null while it is not loaded.
    CustomizationPlayer* CurrentCustomizationPlayer() const;
    // The body's loaded model; null when absent.
    CustomizationPlayer* ModelOf(::SexPlayerType sex) const;
    // The set-up has applied the saved looks since the models loaded.
    bool IsSetUp() const { return setUp_; }

    void SetSexPlayer(::SexPlayerType body);
    void SetColorSkinPlayer(const engine::Color& color);
    void Button_Back();
    void OnCloseCustomization();
    void Button_OpenShop();
    void ShowMessage_NotEnoughPearls();
    void ShowMessage_NotEnoughPearlShells();
    void ShowMessage_NotEnoughPvPDoubloon();

    void CreateCustomizationParts();
    static std::vector<HumanCategoryView*> SortCategories(std::vector<HumanCategoryView*>& views);
    void CreateCategory(ContainerData& page, HumanCategoryView& view, CreationSkinItemFilter filter);
    void CreateItemsByCategory(const std::vector<HumanCategoryView*>& views, ContainerData& page);
    void UpdateIndicatorsCount(const std::vector<HumanCategoryView*>& views, IndicatorListener* badge) const;
    TabCustomization GetSelectedPage() const;
    void OnTabCustomizationChanged(TabCustomization page);
    void ShareCommonSkins();
    void LoadPlayerModels();
    void SetupPlayer();

protected:
    void Initialize() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnModelLoaded(SexPlayerData& entry, CustomizationPlayer& model);
    bool BelongsToCurrentBody(const HumanCategoryView& view) const;
    void ShowMessage(const std::string& key);

    int pendingModels_ = 0;
    bool setupPending_ = false;
    bool setUp_ = false;
};
