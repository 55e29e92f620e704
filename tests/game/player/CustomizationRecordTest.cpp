// The dressed body models from the customization tables and saved looks applied to them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/player/CustomizationLooks.hpp"
#include "content/player/PlayerBodies.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/Files.hpp"
#include "game/core/assets/AssetsPreloader.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "tests/game/player/BodyModelsWorld.hpp"

namespace player_test {
namespace {

// Lookups shared by the tests below. They return null for a missing entry instead of failing, so a
// test can assert absence as well; a test that dereferences the result directly depends on the
// tables holding that entry.
class CustomizationRecordTest : public BodyModelsWorld {
protected:
    // Returns the first view of the type, or null when the body has no such category, which is how
    // the female body's lack of beards is checked. The pointer is borrowed from the model and must
    // not be kept past the view it points to.
    static HumanCategoryView* ViewOf(CustomizationPlayer& model, CategoryTypeUI type) {
        for (const auto& view : model.categoryViews)
            if (view->categoryTypeUI == type) return view.get();
        return nullptr;
    }

    // Walks the categories in order and returns the first item with the id, so a test need not
    // know which category holds it. Null means no category offers it.
    static const CustomizationItem* ItemOf(CustomizationPlayer& model, const std::string& id) {
        for (const auto& view : model.categoryViews)
            for (const auto& item : view->categoryData->items)
                if (item->id == id) return item.get();
        return nullptr;
    }

    // Keeps order and duplicates, so std::count on the result tells exactly how often an id is
    // listed.
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<const CustomizationItem>>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item->id);
        return ids;
    }
};

TEST_F(CustomizationRecordTest, EachBodyOffersItsCategoriesWithTheTradersItemsAndTheHookSkin) {
    for (CategoryTypeUI type : {CategoryTypeUI::Head, CategoryTypeUI::HairStyle, CategoryTypeUI::Hats,
                                CategoryTypeUI::Accessories, CategoryTypeUI::Tops, CategoryTypeUI::Bottoms,
                                CategoryTypeUI::Shoes, CategoryTypeUI::Sets, CategoryTypeUI::WeaponsHook}) {
        SCOPED_TRACE(engine::EnumName(type));
        for (CustomizationPlayer* model : {&male(), &female()}) {
            HumanCategoryView* view = ViewOf(*model, type);
            // Fatal, because the lines after it dereference the view.
            ASSERT_NE(view, nullptr);
            // Skins and items are parallel lists: the state at index i belongs to the item at
            // index i, so the sizes must agree in each category.
            EXPECT_EQ(view->skins.size(), view->ItemCount());
            EXPECT_GT(view->ItemCount(), 0u);
        }
    }
    EXPECT_NE(ViewOf(male(), CategoryTypeUI::Beards), nullptr);
    EXPECT_NE(ViewOf(male(), CategoryTypeUI::Maustaches), nullptr);
    EXPECT_EQ(ViewOf(female(), CategoryTypeUI::Beards), nullptr);
    // These ids must exist on the male body and yet not count as bought while no saved look has
    // been loaded.
    for (const char* id :
         {"MaleHair2", "MaleHair3", "MaleTop2", "MaleTop3", "MaleTrousers2", "MaleTrousers3"}) {
        EXPECT_NE(ItemOf(male(), id), nullptr) << id;
        EXPECT_FALSE(male().IsBoughtCustomization(id)) << id;
    }
    const CustomizationItem* spider = ItemOf(female(), "Hook_Spider");
    ASSERT_NE(spider, nullptr);
    EXPECT_TRUE(spider->canChangeHandView);
    // Wearing no hat is itself an item, placed first, so a bare head has an index and a state like
    // the other choices.
    EXPECT_TRUE(ViewOf(male(), CategoryTypeUI::Hats)->ItemAt(0)->isNone);
    EXPECT_FALSE(log().Contains("", engine::LogLevel::Error));
}

TEST_F(CustomizationRecordTest, TheTemplateWearsTheFirstFreeItemOfEachCategoryInItsOwnColour) {
    HumanCategoryView& hair = *ViewOf(male(), CategoryTypeUI::HairStyle);
    // Nothing is loaded here, so these are the template's own states: the first hair is worn and
    // unlocked, the second is neither.
    EXPECT_EQ(hair.skins[0]->selectionState, SelectionState::Selected);
    EXPECT_FALSE(hair.skins[0]->isLock);
    EXPECT_TRUE(hair.skins[0]->canChangeColor);
    EXPECT_EQ(hair.skins[1]->selectionState, SelectionState::None);
    EXPECT_TRUE(hair.skins[1]->isLock);
    EXPECT_NE(hair.skins[0]->selectedColor, engine::color::white);
    // The worn models are looked up by item id across categories, so one call covers hair, top and
    // trousers.
    const auto worn = male().GetSelectedSkinModels();
    EXPECT_TRUE(worn.contains("MaleHair1"));
    EXPECT_TRUE(worn.contains("MaleTop1"));
    EXPECT_TRUE(worn.contains("MaleTrousers1"));
}

TEST_F(CustomizationRecordTest, HatsExcludeEachOtherAndTheHoodExcludesHatsAndHair) {
    const CustomizationItem& hat = *ItemOf(male(), "MaleHat1");
    const std::vector<std::string> hatExcludes = Ids(hat.GetExcludeItems());
    EXPECT_EQ(std::count(hatExcludes.begin(), hatExcludes.end(), "MaleHat1"), 0) << "not the hat itself";
    EXPECT_EQ(std::count(hatExcludes.begin(), hatExcludes.end(), "MaleHat2"), 1);
    // The hood's list crosses categories: it holds a hat as well as a hairstyle.
    const std::vector<std::string> hoodExcludes = Ids(ItemOf(male(), "MaleHood")->GetExcludeItems());
    EXPECT_EQ(std::count(hoodExcludes.begin(), hoodExcludes.end(), "MaleHat1"), 1);
    EXPECT_EQ(std::count(hoodExcludes.begin(), hoodExcludes.end(), "MaleHair2"), 1);
    const CustomizationItem& longHair = *ItemOf(male(), "MaleHair2");
    EXPECT_TRUE(longHair.hasAlternateView);
    EXPECT_EQ(longHair.alternateViewItems.size(), 3u);
}

TEST_F(CustomizationRecordTest, AnEarlierFormFileKeepsItsItemsOwnedAndWornAndIsStoredAnew) {
    // In this form each state carries its item's id, so states are matched by name and not by
    // position. The group holds an owned hair that is not worn, an owned hair that is worn, and an
    // id that no item has.
    const char* text = R"({"currentSexPlayerType": 1, "saveCustomizations": {"Male": {"playerName": "Old",
        "skinColor": {"a": 1, "r": 1, "g": 1, "b": 1},
        "skinModels": [[{"id": "MaleHair1", "isBought": true, "isSelected": false},
                        {"id": "MaleHair2", "isBought": true, "isSelected": true},
                        {"id": "MaleGone", "isBought": true, "isSelected": true}]]}}})";
    BSIPlayerCustomization record;
    ASSERT_TRUE(engine::DeserializeRecord(text, record));
    // The load also converts the record passed in, which is why the checks further down read the
    // same object again instead of a result.
    player_.LoadCustomizationFromData(record);
    app().Step(2);
    EXPECT_TRUE(player_.IsBoughtCustomization("MaleHair2"));
    EXPECT_TRUE(male().IsWorn("MaleHair2"));
    EXPECT_FALSE(male().IsWorn("MaleHair1")) << "the category's other worn item comes off";
    EXPECT_EQ(male().playerName, "Old");
    const BSIPlayerSexCustomization& stored = record.saveCustomizations.at("Male");
    EXPECT_FALSE(stored.HasEarlierForm());
    // The file had a single group, yet the converted record has one for each category view of the
    // male body.
    EXPECT_EQ(stored.skinModels.size(), male().categoryViews.size());
    EXPECT_EQ(engine::SerializeRecord(record).find("\"id\""), std::string::npos) << "saved in the new form";
    EXPECT_TRUE(log().Contains("MaleGone", engine::LogLevel::Warning));
}

// A state is matched to its item by position, so a bad entry must leave a null in its place.
// Dropping it would shift the later states onto the wrong items.
TEST_F(CustomizationRecordTest, AStoreFileWithBadStatesKeepsTheTemplatesAndClampsDiscounts) {
    BSIPlayerCustomization record;
    ASSERT_TRUE(engine::DeserializeRecord(R"({"saveCustomizations": {"Male": {"playerName": "N",
        "skinModels": [[null, {"selectionState": 9},
                        {"selectionState": 2, "discount": 250, "isLock": false}, 5]]}}})",
                                          record));
    // The four entries become null, null, a state and null. The third one's discount of 250 is cut
    // to the maximum.
    const auto& states = record.saveCustomizations.at("Male").skinModels.at(0);
    ASSERT_EQ(states.size(), 4u);
    EXPECT_EQ(states[0], nullptr);
    EXPECT_EQ(states[1], nullptr) << "outside its enumeration";
    EXPECT_EQ(states[2]->discount, SkinModel::kMaxDiscount);
    EXPECT_EQ(states[3], nullptr) << "not an object";
    // Taken before the load, since afterwards the same positions hold the merged result and there
    // would be nothing to compare with.
    const SkinModelRef templateFirst = male().GetSkinModel(0, 0);
    const SkinModelRef templateSecond = male().GetSkinModel(0, 1);
    player_.LoadCustomizationFromData(record);
    app().Step(2);
    EXPECT_EQ(male().GetSkinModel(0, 0), templateFirst) << "a null state takes the template's";
    EXPECT_EQ(male().GetSkinModel(0, 1), templateSecond);
    EXPECT_EQ(male().GetSkinModel(0, 2), states[2]);
    // The file lists four states for a category of three items, so the fourth has no item to
    // belong to.
    EXPECT_EQ(male().categoryViews[0]->skins.size(), 3u) << "nothing beyond the category";
    // Index 2 came from the file with isLock false, so the third hair is bought. Index 1 fell back
    // to the template, where the second hair is locked.
    EXPECT_TRUE(player_.IsBoughtCustomization("MaleHair3"));
    EXPECT_FALSE(player_.IsBoughtCustomization("MaleHair2"));
}

TEST_F(CustomizationRecordTest, EveryItemHasAPreviewTileAndAnObjectOfSkinnedPartsOnTheBones) {
    const CustomizationItem& top = *ItemOf(male(), "MaleTop2");
    ASSERT_TRUE(top.preview);
    // The tile can also be found by name, built from the "CustomizationPreview/" prefix and the
    // item's id, and both ways must give the same sprite.
    EXPECT_EQ(engine::NamedImages::FindSprite("CustomizationPreview/MaleTop2"), top.preview);
    for (const auto& entry : male().allItems) {
        if (entry->data.id != "MaleTop2") continue;
        const auto parts = entry->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
        ASSERT_EQ(parts.size(), 1u);
        EXPECT_EQ(parts[0]->bones().front()->gameObject().name(), "Spine");
        // Skinning needs one weight entry for each vertex, so the two arrays must have equal
        // length.
        EXPECT_EQ(parts[0]->sharedMesh()->boneWeights().size(), parts[0]->sharedMesh()->vertices().size());
    }
}

TEST_F(CustomizationRecordTest, ATableWithUnknownBonesPrimitivesAndItemsLogsThemAndSkipsThem) {
    const auto table = data_.path() / "looks.json";
    // Of the shirt's three parts, one names an unknown bone and one an unknown primitive, so only
    // the box on the spine can be built. The second item has a price but no id.
    ASSERT_TRUE(
        engine::files::WriteAllText(table, R"({"categories": [{"name": "Tops", "categoryTypeUI": "Tops",
        "items": [{"id": "Shirt", "parts": [{"primitive": "Box", "bone": "Tail"}, {"primitive": "Star", "bone": "Spine"},
                                            {"primitive": "Box", "bone": "Spine"}],
                   "excludeItems": ["Ghost"]}, {"price": 5}]}]})"));
    engine::SceneObject& root = engine::SceneObject::Create("Bare");
    // The only bone below the root, so "Spine" resolves and "Tail" does not. It has to exist
    // before the looks are built.
    engine::SceneObject::Create("Spine", &root.transform());
    CustomizationPlayer& model = root.AddComponent<CustomizationPlayer>();
    content::BuildCustomizationLooks(model, table);
    ASSERT_EQ(model.categoryViews.size(), 1u);
    EXPECT_EQ(model.categoryViews[0]->ItemCount(), 1u) << "the item without an id is skipped";
    EXPECT_EQ(model.categoryViews[0]->skins.size(), 1u);
    EXPECT_EQ(model.allItems.at(0)->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true).size(), 1u);
    for (const char* named : {"Tail", "Star", "Ghost", "without an id"})
        EXPECT_TRUE(log().Contains(named, engine::LogLevel::Error)) << named;
    // The unknown id is dropped from the list and leaves no null entry behind, so the list ends up
    // empty.
    EXPECT_TRUE(ItemOf(model, "Shirt")->excludeItems.empty());

    // The same file is overwritten with a category whose name is a number. A fresh model is used,
    // and the bad type must end in a log entry and not in an exception that reaches the caller.
    ASSERT_TRUE(engine::files::WriteAllText(table, R"({"categories": [{"name": 5}]})"));
    CustomizationPlayer& other = engine::SceneObject::Create("Other").AddComponent<CustomizationPlayer>();
    content::BuildCustomizationLooks(other, table);
    EXPECT_TRUE(log().Contains("is malformed", engine::LogLevel::Error));
}

}  // namespace
}  // namespace player_test
