/*
 * Checks the game's real item data as the app loads it, and how the loader treats bad files. The
 * fixture registers texts and items, then instantiates the database template as the game's peers
 * do. Most tests walk the loaded lists and compare them with the enums, so adding an enum value
 * without its data makes them fail. The last test instead gives LoadItemAssets a folder of small
 * files written on the spot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "content/items/ItemContent.hpp"
#include "content/text/LocalizationContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/text/Localization.hpp"
#include "game/items/DatabaseItem.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using Torvane::ItemType;
using Torvane::Building::Enums::BuildItemId;
using Torvane::Database::DatabaseItem;

class ItemContentTest : public testing_support::AppTest {
protected:
    ItemContentTest() {
        content::RegisterLocalization(app());
        content::RegisterItems(app());
        database_ =
            app().templates().Instantiate(content::kDatabaseItemTemplate)->GetComponent<DatabaseItem>();
    }
    // Not owned here: it points at a component of the object instantiated from the template.
    DatabaseItem* database_ = nullptr;
};

TEST_F(ItemContentTest, LoadsWithoutComplaint) {
    EXPECT_FALSE(log().Contains("Items:", engine::LogLevel::Warning));
    ASSERT_NE(database_, nullptr);
    // Instantiating the template is enough to make this database the shared instance.
    EXPECT_EQ(DatabaseItem::Instance(), database_);
}

// Checks both directions: no type is defined twice, and at the end every enum value but None has a
// definition. Stacks must lie in 1 to 255, and a tool's stack must be exactly 1.
TEST_F(ItemContentTest, EveryItemHasOneDefinitionWithANamedIconAndAStackThatFitsAByte) {
    std::set<ItemType> defined;
    for (const auto& item : database_->items) {
        // insert reports false in `second` when the type was already in the set, which marks a
        // duplicate.
        EXPECT_TRUE(defined.insert(item->itemType).second) << engine::EnumName(item->itemType);
        EXPECT_GE(item->maxStack, 1);
        EXPECT_LE(item->maxStack, 255);
        EXPECT_TRUE(!DatabaseItem::IsTool(item->itemType) || item->maxStack == 1)
            << engine::EnumName(item->itemType);
        ASSERT_TRUE(item->icon);
        EXPECT_EQ(item->icon->name(), "Icons/" + engine::EnumName(item->itemType));
        // Compares the pointers, so the lookup by name has to return this very sprite and not one
        // that merely looks the same.
        EXPECT_EQ(engine::NamedImages::FindSprite(item->icon->name()), item->icon) << "cells find it by name";
        EXPECT_TRUE(engine::Localization::Current().HasKey(item->localizedKey)) << item->localizedKey;
    }
    for (const auto& entry : engine::EnumEntries<ItemType>())
        EXPECT_TRUE(entry.value == ItemType::None || defined.count(entry.value)) << entry.name;
}

TEST_F(ItemContentTest, EveryBuildingTypeHasARecipeWhoseOutputIsABuildingItem) {
    for (const auto& entry : engine::EnumEntries<BuildItemId>()) {
        if (entry.value == BuildItemId::None) continue;
        // GetBuildInputs returns an empty list for a type without a recipe, so this catches a
        // missing recipe as well as one without inputs.
        EXPECT_FALSE(database_->GetBuildInputs(entry.value).empty()) << entry.name;
    }
    for (const auto& receipt : database_->buildingReceipts) {
        ASSERT_TRUE(receipt->output.item);
        EXPECT_TRUE(receipt->output.item->isBuilding) << receipt->id.ToString();
        // Each required draft must be an item that counts as a blueprint; a recipe without drafts
        // passes.
        for (ItemType draft : receipt->drafts)
            EXPECT_TRUE(DatabaseItem::IsDraftItem(draft)) << receipt->id.ToString();
    }
}

TEST_F(ItemContentTest, EveryCraftRecipeHasAnOutputAndInputs) {
    EXPECT_FALSE(database_->craftReceipts.empty());
    for (const auto& receipt : database_->craftReceipts) {
        EXPECT_TRUE(receipt->output) << receipt->id.ToString();
        EXPECT_FALSE(receipt->inputs.empty()) << receipt->id.ToString();
    }
    EXPECT_EQ(database_->GetLocalizedName(ItemType::Planks).value_or("<null>"), "Planks");
}

// A stack of 900 is cut to 255, and the misspelt item is dropped while its neighbour stays. The
// craft recipe goes too: its output is known, but Rope is not in this items.json. The building
// recipe falls to its unknown building id.
TEST_F(ItemContentTest, UnknownNamesAreLoggedAndLeftOut) {
    testing_support::TempFolder folder;
    const auto write = [&](const char* name, const char* text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loader reads it.
        std::ofstream(folder.path() / name) << text;
    };
    write("items.json", R"([{"itemType":"Planks","maxStack":900},{"itemType":"Plonks"}])");
    write("craft_receipts.json", R"([{"id":"a","output":"Planks","inputs":[{"item":"Rope","count":1}]}])");
    write("building_receipts.json", R"([{"id":"b","output":{"item":"Planks","buildItemId":"Flor"}}])");
    const content::ItemAssets assets = content::LoadItemAssets(folder.path());
    ASSERT_EQ(assets.items.size(), 1u);
    EXPECT_EQ(assets.items[0]->maxStack, 255);
    EXPECT_TRUE(assets.craftReceipts.empty());
    EXPECT_TRUE(assets.buildingReceipts.empty());
    EXPECT_TRUE(log().Contains("\"Plonks\"", engine::LogLevel::Error));
    EXPECT_TRUE(log().Contains("\"Flor\"", engine::LogLevel::Error));
}

}  // namespace
