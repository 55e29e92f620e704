/*
 * Builds a small customization screen in code, so that tests need no scene content. A test
 * describes its items in plain entries, turns them into a model with MakeModel, stores the result
 * in male_ or female_, and then calls MakeManager, which picks up whichever of the two are set.
 * The model has to be stored first, as the manager's list of bodies is filled just once. The
 * remaining helpers look up strips, cells and item objects by page or id, so tests can act on them
 * without knowing their positions.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/customization/CustomizationContainer.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/customization/HumanCategoryView.hpp"
#include "game/customization/screen/CategoryUI.hpp"
#include "tests/support/TestApp.hpp"

namespace customization_test {

// The values left out of an entry make a free, owned item: {"Top1"} has price 0 and is therefore
// unlocked, while {"Top2", 50} starts locked.
struct ItemEntry {
    std::string id;
    int32_t price = 0;
    bool isNone = false;
    int32_t createdTimestamp = 0;
};

struct CategoryEntry {
    CategoryTypeUI type = CategoryTypeUI::None;
    std::vector<ItemEntry> items;
    // When set, every item of the category lists that same category among those it excludes.
    bool selfExclude = false;
};

// Two small bodies built in code, each category view holding one state per item (locked when
// priced, seen long ago, the first item worn), an object per item on the model, and a screen
// manager whose pages list them.
class ScreenTest : public testing_support::AppTest {
protected:
    using Tab = Torvane::Customization::TabCustomization;

    // Creates one root object per body with its item objects and views as children. Category data
    // is shared by pointer with the view, and the order of the entries is kept in the items, the
    // skins and the views, so index n means the same item in both data->items and view.skins.
    static CustomizationPlayer& MakeModel(::SexPlayerType sex, const std::vector<CategoryEntry>& categories) {
        engine::SceneObject& root =
            engine::SceneObject::Create(sex == ::SexPlayerType::Male ? "Male" : "Female");
        auto& model = root.AddComponent<CustomizationPlayer>();
        // Turned off because MakeManager updates the models' view itself, at a known point before
        // the screen shows.
        model.updatePlayerModelViewOnStart = false;
        model.sexPlayerType = sex;
        for (const CategoryEntry& entry : categories) {
            auto data = std::make_shared<CategoryData>();
            data->sexPlayerType = sex;
            for (const ItemEntry& itemEntry : entry.items) {
                auto item = std::make_shared<CustomizationItem>();
                item->id = itemEntry.id;
                item->price = itemEntry.price;
                item->isNone = itemEntry.isNone;
                item->createdTimestamp = itemEntry.createdTimestamp;
                data->items.push_back(item);
                engine::SceneObject& object = engine::SceneObject::Create(itemEntry.id, &root.transform());
                auto& holder = object.AddComponent<CustomizationItemDataContainer>();
                // The holder gets a copy of the item. A test that later edits the category data,
                // for example a set price, doesn't change what the object on the model holds.
                holder.data = *item;
                // Item objects start hidden, so one that is later found active was shown by the
                // code under test.
                object.SetActive(false);
                model.allItems.emplace_back(holder);
            }
            // This waits until the item loop is over, so that the whole category is filled when
            // its items refer to it.
            if (entry.selfExclude)
                for (const auto& item : data->items) item->excludeCategory.push_back(data);
            engine::SceneObject& viewObject = engine::SceneObject::Create("View", &root.transform());
            auto& view = viewObject.AddComponent<HumanCategoryView>();
            view.Player = engine::Ref<CustomizationPlayer>(model);
            view.categoryData = data;
            view.categoryTypeUI = entry.type;
            for (size_t index = 0; index < data->items.size(); ++index) {
                auto state = std::make_shared<SkinModel>();
                // The lock follows from the price alone, so a priced first item would be both
                // locked and worn. Tests that want a plain start put a free item first.
                state->isLock = data->items[index]->price > 0;
                // With the default creation time of 0 each item is older than its last view at
                // 1000; an entry needs a createdTimestamp above 1000 to count as made after that
                // view.
                state->viewedTimestamp = 1000;
                state->selectionState = index == 0 ? SelectionState::Selected : SelectionState::None;
                view.skins.push_back(state);
            }
            model.categoryViews.emplace_back(view);
        }
        return model;
    }

    // A manager with one page per entry, the models already on its stage; shown when `show`.
    CustomizationManager& MakeManager(const std::vector<std::pair<Tab, std::vector<CategoryTypeUI>>>& pages,
                                      bool show = true) {
        engine::SceneObject& screen = engine::SceneObject::Create("Screen");
        // The object is inactive before the manager is added, so the component gets its bodies and
        // pages before it is first enabled.
        screen.SetActive(false);
        auto& manager = screen.AddComponent<CustomizationManager>();
        // The order is male, then female, and an unset body is left out, so a test with one body
        // gets a list of one.
        for (CustomizationPlayer* model : {male_, female_}) {
            if (!model) continue;
            SexPlayerData entry;
            entry.sexPlayerType = model->sexPlayerType;
            entry.playerObject = engine::Ref<CustomizationPlayer>(*model);
            manager.SexPlayer.push_back(entry);
        }
        for (const auto& [tab, types] : pages) {
            ContainerData page;
            page.page = tab;
            page.CategoryType = types;
            // The container is named after the enum value of its page, which makes it easy to find
            // when a check fails.
            page.pageContainer = engine::Ref<engine::ui::RectTransform>(
                engine::ui::RectOf(engine::ui::CreateUiObject(std::string(engine::EnumName(tab)))));
            manager.categoryContainers.push_back(std::move(page));
        }
        // The worn items are put on the bodies before the screen can start and read them.
        for (CustomizationPlayer* model : {male_, female_})
            if (model) model->UpdatePlayerModelView();
        // With show false the caller may still set templates, windows or actions, and must
        // activate the screen's object afterwards.
        if (show) screen.SetActive(true);
        return manager;
    }

    // Returns plain pointers that the manager still owns, in the order the strips were created;
    // they are of use only while those strips exist.
    static std::vector<CategoryUI*> StripsOn(const CustomizationManager& manager, Tab page) {
        std::vector<CategoryUI*> strips;
        for (const auto& strip : manager.createdCustomizationCategories)
            if (strip && strip->PageCustomizationType == page) strips.push_back(strip.get());
        return strips;
    }

    // Searches across all pages and returns the first cell with the id, or null. Ids should
    // therefore be unique within a test, which is why two bodies use names such as "MTop1" and
    // "FTop1".
    static SkinItemUI* CellOf(const CustomizationManager& manager, const std::string& id) {
        for (const auto& strip : manager.createdCustomizationCategories)
            for (const auto& cell : strip->skinViews)
                if (cell && cell->Id() == id) return cell.get();
        return nullptr;
    }

    // Finds a strip through one of its cells, as strips have no id here. The result has the base
    // type, so tests of sets or weapons cast it themselves.
    static CategoryUI* StripOf(const CustomizationManager& manager, const std::string& id) {
        for (const auto& strip : manager.createdCustomizationCategories)
            for (const auto& cell : strip->skinViews)
                if (cell && cell->Id() == id) return strip.get();
        return nullptr;
    }

    // Reads the item object's own flag, not that of its parents. An id the model lacks also gives
    // false, so a check for "not shown" says something only for an id that was really built.
    static bool Shown(const CustomizationPlayer& model, const std::string& id) {
        for (const auto& entry : model.allItems)
            if (entry && entry->data.id == id) return entry->gameObject().activeSelf();
        return false;
    }

    // Read by MakeManager and left null by default; a test sets the bodies it needs beforehand.
    CustomizationPlayer* male_ = nullptr;
    CustomizationPlayer* female_ = nullptr;
};

}  // namespace customization_test
