// Applying, sharing and querying looks on a body model made by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "game/customization/CustomizationPlayer.hpp"
#include "game/customization/HumanCategoryView.hpp"
#include "tests/support/TestApp.hpp"

namespace customization_test {
namespace {

using States = std::vector<std::vector<SkinModelRef>>;

// A model whose category c has counts[c] items "C{c}I{i}", each with an item object; the template
// states are marked by their viewed time (100 * c + i + 1) and locked.
class CustomizationPlayerTest : public testing_support::AppTest {
protected:
    // Builds lists that run in parallel: item i of a category's data belongs to state i of its
    // view, and code that pairs them relies on equal lengths. The item objects go into one flat
    // list across categories, so with counts {2, 2} the first item of category 1 is allItems[2].
    CustomizationPlayer& MakeModel(const std::vector<size_t>& counts, const std::string& name = "Model") {
        engine::SceneObject& root = engine::SceneObject::Create(name);
        CustomizationPlayer& model = root.AddComponent<CustomizationPlayer>();
        for (size_t category = 0; category < counts.size(); ++category) {
            auto data = std::make_shared<CategoryData>();
            auto& view =
                engine::SceneObject::Create("View", &root.transform()).AddComponent<HumanCategoryView>();
            view.Player = model;
            for (size_t index = 0; index < counts[category]; ++index) {
                auto item = std::make_shared<CustomizationItem>();
                item->id = "C" + std::to_string(category) + "I" + std::to_string(index);
                auto state = std::make_shared<SkinModel>();
                // The mark tells where a state came from: item 1 of category 2 gets 202. Marks
                // stay unique up to 100 items per category; a 101st in category 0 would get 101,
                // the mark of the first item of category 1.
                state->viewedTimestamp = static_cast<int64_t>(100 * category + index + 1);
                // All items start locked, so whatever counts as owned in a test was unlocked
                // there.
                state->isLock = true;
                auto& container = engine::SceneObject::Create(item->id, &root.transform())
                                      .AddComponent<CustomizationItemDataContainer>();
                container.data = *item;
                model.allItems.emplace_back(container);
                data->items.push_back(item);
                view.skins.push_back(state);
            }
            view.categoryData = data;
            model.categoryViews.emplace_back(view);
        }
        return model;
    }

    // Makes states as if read from a save, all with one mark. The mark alone does not prove their
    // origin: with 7, item 6 of category 0 has the same value in the template, so the tests
    // compare the pointers of saved states instead.
    static States Saved(const std::vector<size_t>& counts, int64_t mark) {
        States states;
        for (size_t count : counts) {
            auto& category = states.emplace_back();
            for (size_t index = 0; index < count; ++index) {
                category.push_back(std::make_shared<SkinModel>());
                category.back()->viewedTimestamp = mark;
            }
        }
        return states;
    }

    // The renderer becomes a child of the model, which places it among the objects the model's
    // colour changes reach. The order of the materials is kept, so a test can address them by
    // slot.
    static engine::SkinnedMeshRenderer& AddRenderer(
        CustomizationPlayer& model, std::vector<std::shared_ptr<engine::Material>> materials) {
        auto& renderer = engine::SceneObject::Create("Renderer", &model.transform())
                             .AddComponent<engine::SkinnedMeshRenderer>();
        renderer.SetSharedMaterials(std::move(materials));
        return renderer;
    }
};

TEST_F(CustomizationPlayerTest, SavedArraysAreFittedToTheCategoriesAndMissingOnesKeepTheTemplate) {
    CustomizationPlayer& model = MakeModel({12, 10, 2, 2, 2});
    // Each mismatch is covered once: category 0 has 10 saved states for 12 items, category 1 has
    // 12 for 10, category 2 fits but will hold a null, and categories 3 and 4 are absent.
    States saved = Saved({10, 12, 2}, 7);
    saved[2][1] = nullptr;  // a null state read from a file
    model.UpdatePlayerModel_new("Saved", engine::color::red, saved, {});
    ASSERT_EQ(model.categoryViews[0]->skins.size(), 12u);
    // Pointer equality, not equal content: the model takes over the saved object, and the sharing
    // between record and models depends on this.
    EXPECT_EQ(model.GetSkinModel(0, 9), saved[0][9]) << "the saved state object itself";
    // Indices 10 and 11 have no saved state, so the template's remain, with marks 11 and 12.
    EXPECT_EQ(model.GetSkinModel(0, 10)->viewedTimestamp, 11) << "from the template";
    EXPECT_EQ(model.GetSkinModel(0, 11)->viewedTimestamp, 12);
    ASSERT_EQ(model.categoryViews[1]->skins.size(), 10u) << "cut to the category";
    EXPECT_EQ(model.GetSkinModel(1, 9), saved[1][9]);
    EXPECT_EQ(model.GetSkinModel(2, 1)->viewedTimestamp, 202) << "a null state takes the template's";
    EXPECT_EQ(model.GetSkinModel(3, 0)->viewedTimestamp, 301) << "views beyond the list keep theirs";
    EXPECT_EQ(model.GetSkinModel(4, 1)->viewedTimestamp, 402);
    // Five categories end at index 4; asking for one beyond gives null, so callers have to check.
    EXPECT_EQ(model.GetSkinModel(5, 0), nullptr);
    EXPECT_EQ(model.playerName, "Saved");
    EXPECT_EQ(model.version, 0) << "a model without an owner keeps its counter";
}

TEST_F(CustomizationPlayerTest, TheRecordAndEveryModelItWasAppliedToShareTheStates) {
    CustomizationPlayer& screen = MakeModel({3}, "Screen");
    CustomizationPlayer& own = MakeModel({3}, "Own");
    // The record holds the screen model's own state objects, not copies. Being const, it still
    // sees later changes, because only its pointers are fixed and not what they point to.
    const BSIPlayerSexCustomization record = screen.GetSaveData();
    own.UpdatePlayerModel_new("Name", engine::color::white, record.skinModels, {});
    screen.OnBuyCustomization("C0I2");
    EXPECT_TRUE(own.IsBoughtCustomization("C0I2")) << "unlocked on one model, seen on the other";
    EXPECT_FALSE(record.skinModels[0][2]->isLock);
    EXPECT_FALSE(own.IsBoughtCustomization("C0I1"));
}

TEST_F(CustomizationPlayerTest, AnItemOwnedInOneOfTwoCategoriesCountsAsBought) {
    CustomizationPlayer& model = MakeModel({2, 2});
    // Both views now list the ids C0I0 and C0I1 but keep separate states. C0I1 is unlocked in the
    // second view only, so the search must not stop at the locked first match.
    model.categoryViews[1]->categoryData = model.categoryViews[0]->categoryData;  // the same items twice
    model.GetSkinModel(1, 1)->isLock = false;
    EXPECT_TRUE(model.IsBoughtCustomization("C0I1"));
    EXPECT_FALSE(model.IsBoughtCustomization("C0I0"));
    EXPECT_FALSE(model.IsBoughtCustomization("Unknown"));
}

// An item counts as a trial to pay for only when it is both in preview and locked. Of the three
// prepared states the owned preview and the worn item drop out, leaving C0I1.
TEST_F(CustomizationPlayerTest, PreviewItemsListOnlyTheLockedOnesAndResetToNone) {
    CustomizationPlayer& model = MakeModel({3, 2});
    model.GetSkinModel(0, 1)->selectionState = SelectionState::Preview;
    model.GetSkinModel(1, 0)->selectionState = SelectionState::Preview;
    model.GetSkinModel(1, 0)->isLock = false;  // tried on but owned
    model.GetSkinModel(0, 2)->selectionState = SelectionState::Selected;
    const auto items = model.GetAllPreviewStateItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->id, "C0I1");
    model.ResetAllPreviewState();
    EXPECT_EQ(model.GetSkinModel(0, 1)->selectionState, SelectionState::None);
    // The reset touches trials only; a worn item has to keep its selection, or leaving the preview
    // would undress the body.
    EXPECT_EQ(model.GetSkinModel(0, 2)->selectionState, SelectionState::Selected);
    EXPECT_TRUE(model.GetAllPreviewStateItems().empty());
}

TEST_F(CustomizationPlayerTest, TheRedrawShowsTheWornItemsObjectsOnly) {
    CustomizationPlayer& model = MakeModel({3});
    model.GetSkinModel(0, 1)->selectionState = SelectionState::Selected;
    // Changing a selection state does not by itself show or hide anything here; this call carries
    // the states over to the item objects. With a single category, state i belongs to allItems[i].
    model.UpdatePlayerModelView();
    EXPECT_FALSE(model.allItems[0]->gameObject().activeSelf());
    EXPECT_TRUE(model.allItems[1]->gameObject().activeSelf());
    EXPECT_FALSE(model.allItems[2]->gameObject().activeSelf());
    EXPECT_EQ(model.GetSelectedSkinModels().size(), 1u);
}

TEST_F(CustomizationPlayerTest, TwoRenderersOfAChangeableMaterialShareOneInstance) {
    CustomizationPlayer& model = MakeModel({2});
    auto changeable = std::make_shared<engine::Material>("Standard", "Cloth");
    auto other = std::make_shared<engine::Material>("Standard", "Other");
    changeable->SetColor(engine::color::white);
    // Works on a copy of the category data and puts it into the view afterwards, so the original
    // data object stays as it was. The items inside are still shared.
    auto data = std::make_shared<CategoryData>(*model.categoryViews[0]->categoryData);
    data->hasColorChange = true;
    data->materialsColorChanged = {changeable};
    model.categoryViews[0]->categoryData = data;
    // The changeable material sits in slot 1 here and in slot 0 of the second renderer, so it must
    // be found by identity and not by slot.
    engine::SkinnedMeshRenderer& first = AddRenderer(model, {other, changeable});
    engine::SkinnedMeshRenderer& second = AddRenderer(model, {changeable});
    model.categoryViews[0]->SelectColor(engine::color::red);
    ASSERT_NE(first.sharedMaterials()[1], changeable);
    // One instance for both renderers means that one colour change reaches every part made of that
    // cloth.
    EXPECT_EQ(first.sharedMaterials()[1], second.sharedMaterials()[0]);
    EXPECT_EQ(first.sharedMaterials()[0], other) << "other materials stay shared";
    // After the first change no renderer holds the original material any more. The second colour
    // arrives only if the view still knows the instance it put in its place.
    model.categoryViews[0]->SelectColor(engine::color::blue);
    EXPECT_EQ(second.sharedMaterials()[0]->color(), engine::color::blue);
    EXPECT_EQ(changeable->color(), engine::color::white) << "the shared material is untouched";
}

TEST_F(CustomizationPlayerTest, TheSkinColourGoesToThisModelsInstanceOfTheSkinMaterial) {
    CustomizationPlayer& model = MakeModel({1});
    auto skin = std::make_shared<engine::Material>("Standard", "Skin");
    auto unused = std::make_shared<engine::Material>("Standard", "Unused");
    skin->SetColor(engine::color::white);
    engine::SkinnedMeshRenderer& body = AddRenderer(model, {skin});
    auto& view = model.gameObject().AddComponent<HumanCategoryViewSkinColor>();
    view._customizationPlayer = model;
    // Only the first of these is used by a renderer, which gives both outcomes: an instance is
    // made and coloured for the one, while the other is coloured directly.
    view.changeMaterials = {skin, unused};
    model.skinSubCategoryView = view;
    // The empty state list leaves the categories alone, so the skin colour is the part of this
    // call that matters here.
    model.UpdatePlayerModel_new("Name", engine::color::green, {}, {});
    EXPECT_EQ(body.sharedMaterials()[0]->color(), engine::color::green);
    // The shared skin material stays white, so another body using it would not turn green along
    // with this one.
    EXPECT_EQ(skin->color(), engine::color::white);
    EXPECT_EQ(unused->color(), engine::color::green) << "a material no renderer uses is recoloured itself";
    EXPECT_EQ(model.GetSaveData().skinColor, engine::color::green);
}

}  // namespace
}  // namespace customization_test
