#include "content/ui/RecipeWindowsContent.hpp"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/ui/WindowLayout.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/info/InfoPanelController.hpp"
#include "game/ui/slots/BuildSlotInfoUI.hpp"
#include "game/ui/slots/CraftSlotInfoUI.hpp"

namespace content {
namespace {

using engine::SceneObject;
using engine::ui::CreateUiObject;
using engine::ui::RectOf;
using engine::ui::RectTransform;
using Torvane::UI::Slots::ArtifactSlotUI;
using Torvane::UI::Slots::BuildingPageData;

template <class T>
engine::Ref<T> RefTo(T& object) {
    return engine::Ref<T>(object);
}

engine::ui::Text& Text(SceneObject& parent, const std::string& name) {
    return CreateUiObject(name, &RectOf(parent)).AddComponent<engine::ui::Text>();
}

// A page's container and its tab, shown while the page is current.
template <class Tab, class Window>
BuildingPageData Page(Window& window, ArtifactWindowPageType type, engine::Ref<Window> Tab::*owner) {
    const std::string name = engine::EnumName(type);
    SceneObject& content = CreateUiObject(name + "Page", &RectOf(window));
    SceneObject& tabObject = CreateUiObject(name + "Tab", &RectOf(window));
    auto& tab = tabObject.AddComponent<Tab>();
    tab.pageOpened = type;
    tab.*owner = RefTo(window);
    tab.selectedPart = RefTo(CreateUiObject("Selected", &RectOf(tabObject)));
    tab.activePart = RefTo(CreateUiObject("Active", &RectOf(tabObject)));
    tab.Bind(tabObject.AddComponent<engine::ui::Toggle>());
    return {type, RefTo(content), RefTo<Torvane::UI::Slots::ArtifactWindowTabUI>(tab)};
}

// A recipe cell under its page: icon, toggle in the window's group, the "Choser" frame and the badge.
template <class Slot>
Slot& RecipeCell(SceneObject& page, engine::ui::ToggleGroup& group, Torvane::ItemType output,
                 const std::shared_ptr<engine::Sprite>& icon) {
    SceneObject& object = CreateUiObject(engine::EnumName(output), &RectOf(page));
    object.AddComponent<engine::ui::Image>();
    auto& toggle = object.AddComponent<BaseSlotToggle>();
    toggle.SetGroup(&group);
    Slot& slot = object.AddComponent<Slot>();
    slot.toggle = RefTo(toggle);
    engine::ui::Image& image = CreateUiObject("Icon", &RectOf(object)).AddComponent<engine::ui::Image>();
    image.SetSpriteName(icon ? icon->name() : std::string());
    image.SetRaycastTarget(false);
    slot.icon = RefTo(image);
    SceneObject& frame = CreateUiObject("Choser", &RectOf(object));
    frame.SetActive(false);
    slot.selectionObj = RefTo(frame);
    SceneObject& badge = CreateUiObject("New", &RectOf(object));
    badge.SetActive(false);
    slot.newNotify = RefTo(badge);
    return slot;
}

// A detail panel's window with its "Panel" child, the need rows' container and the lock parts.
template <class Window, class Body>
Body& DetailPanel(InfoPanelController& controller, Torvane::ItemType output) {
    Window& window = AddWindowObject<Window>(RectOf(controller), engine::EnumName(output));
    window.itemType = output;
    SceneObject& object = window.gameObject();
    Body& body = object.AddComponent<Body>();
    window.SlotInfoUi = RefTo<Torvane::UI::Slots::BaseSlotInfoUI>(body);
    SceneObject& panel = CreateUiObject("Panel", &RectOf(object));
    body.icon = RefTo(CreateUiObject("Icon", &RectOf(panel)).AddComponent<engine::ui::Image>());
    body.craftItemText = RefTo(Text(panel, "ItemName"));
    body.needItemsContainer = RefTo(CreateUiObject("NeedItems", &RectOf(panel)));
    SceneObject& cover = CreateUiObject("Lock", &RectOf(panel));
    body.buildingUnlockPanel = RefTo(cover.AddComponent<engine::ui::CanvasGroup>());
    body.buildingLockPanel = RefTo(CreateUiObject("LockPanel", &RectOf(cover)));
    body.buildingLockDescription = RefTo(Text(*body.buildingLockPanel, "Description"));
    SceneObject& buy = CreateUiObject("BuyBlueprint", &RectOf(cover));
    buy.AddComponent<engine::ui::Button>();
    buy.SetActive(false);
    body.buyBlueprintButton = RefTo(buy);
    body.buyCaptionButton = RefTo(Text(buy, "Caption"));
    controller.panels.emplace_back(window);
    return body;
}

engine::ui::Button& TextButton(SceneObject& parent, const std::string& name,
                               engine::Ref<engine::ui::Text>& label) {
    SceneObject& object = CreateUiObject(name, &RectOf(parent));
    label = RefTo(Text(object, "ItemName"));
    return object.AddComponent<engine::ui::Button>();
}

InfoPanelController& Controller(SceneObject& manager, const std::string& name) {
    SceneObject& object = CreateUiObject(name, &RectOf(manager));
    return object.AddComponent<InfoPanelController>();
}

ArtifactWindowPageType PageOf(bool needBlueprint) {
    return needBlueprint ? ArtifactWindowPageType::Receipt : ArtifactWindowPageType::Main;
}

SceneObject& PageContent(const std::vector<BuildingPageData>& pages, ArtifactWindowPageType type) {
    return *std::find_if(pages.begin(), pages.end(), [type](const auto& page) {
                return page.tabType == type;
            })->content;
}

void AddCraftingContent(CraftingWindow& window, InfoPanelController& panels,
                        const Torvane::Database::DatabaseItem& database) {
    auto& group = window.gameObject().AddComponent<engine::ui::ToggleGroup>();
    window.ToggleGroup = RefTo(group);
    for (ArtifactWindowPageType type : {ArtifactWindowPageType::Main, ArtifactWindowPageType::Receipt})
        window.pages.push_back(Page(window, type, &CraftingWindowTabUI::CraftingWindow));
    std::set<Torvane::ItemType> withPanel;
    for (const auto& receipt : database.craftReceipts) {
        if (!receipt || !receipt->output) continue;
        const Torvane::ItemType output = receipt->GetOutputItemType();
        auto& slot = RecipeCell<Torvane::UI::Slots::CraftSlotUI>(
            PageContent(window.pages, PageOf(receipt->needBlueprint)), group, output,
            receipt->GetOutputIcon());
        slot.receipt = receipt;
        slot.pageType = PageOf(receipt->needBlueprint);
        window.craftSlots.emplace_back(slot);
        if (!withPanel.insert(output).second) continue;
        auto& body = DetailPanel<CraftInfoWindow, Torvane::UI::Slots::CraftSlotInfoUI>(panels, output);
        SceneObject& buttons = CreateUiObject("CraftButton", &RectOf(body.gameObject()));
        body.craftButton = RefTo(TextButton(buttons, "Craft", body.craftButtonText));
        body.craftAllButton = RefTo(TextButton(buttons, "CraftAll", body.craftAllButtonText));
        body.adPlacement.name = "CraftForAds";
        auto* info = panels.GetInfoWindow<CraftInfoWindow>(output);
        info->craftButton = RefTo(body.craftButton->gameObject().AddComponent<GamepadButtonUI>());
        body.Init(receipt);
    }
}

void AddBuildingContent(BuildingWindow& window, InfoPanelController& panels,
                        const Torvane::Database::DatabaseItem& database) {
    auto& group = window.gameObject().AddComponent<engine::ui::ToggleGroup>();
    window.ToggleGroup = RefTo(group);
    for (ArtifactWindowPageType type : {ArtifactWindowPageType::Main, ArtifactWindowPageType::Receipt})
        window.pages.push_back(Page(window, type, &BuildingWindowTabUI::buildingWindow));
    auto receipts = database.buildingReceipts;
    std::stable_sort(receipts.begin(), receipts.end(), [](const auto& a, const auto& b) {
        return (a ? a->minLevelRequired : 0) < (b ? b->minLevelRequired : 0);
    });
    std::set<Torvane::ItemType> withPanel;
    for (const auto& receipt : receipts) {
        if (!receipt || !receipt->output.item) continue;
        const Torvane::ItemType output = receipt->GetOutputItemType();
        auto& slot = RecipeCell<Torvane::UI::Slots::BuildSlotUI>(
            PageContent(window.pages, PageOf(receipt->needBlueprint)), group, output,
            receipt->GetOutputIcon());
        slot.receipt = receipt;
        slot.artifactWindowPageType = PageOf(receipt->needBlueprint);
        window.buildSlots.emplace_back(slot);
        if (!withPanel.insert(output).second) continue;
        auto& body = DetailPanel<BuildingInfoWindow, Torvane::UI::Slots::BuildSlotInfoUI>(panels, output);
        engine::Ref<engine::ui::Text> buildLabel;
        body.buildButton = RefTo(TextButton(body.gameObject(), "BuildButton", buildLabel));
        body.unlockForAdsButton =
            RefTo(TextButton(body.gameObject(), "UnlockForAds", body.unlockForAdsButtonTitle));
        body.unlockForAdsPlacement.name = "UnlockForAds";
        body.Init(receipt);
    }
}

}  // namespace

void AddRecipeWindowContent(BaseUIManager& ui, RectTransform& canvas) {
    SceneObject& manager = CreateUiObject("ItemInfoPanels", &canvas);
    auto& panels = manager.AddComponent<ItemInfoPanelManager>();
    panels.inventory = RefTo(Controller(manager, "Inventory"));
    panels.crafting = RefTo(Controller(manager, "Crafting"));
    panels.building = RefTo(Controller(manager, "Building"));
    const Torvane::Database::DatabaseItem* database = Torvane::Database::DatabaseItem::Instance();
    if (!database) return;
    if (ui.CraftingWindow) AddCraftingContent(*ui.CraftingWindow, *panels.crafting, *database);
    if (ui.BuildingWindow) AddBuildingContent(*ui.BuildingWindow, *panels.building, *database);
}

}  // namespace content
