// The screen's controller: bodies, discounts and tags, the pages' strips and leaving the screen.
#include <gtest/gtest.h>

#include "engine/ui/Toggle.hpp"
#include "game/customization/CustomizationOffer.hpp"
#include "game/customization/screen/BuyPreviewCustomizationWindow.hpp"
#include "game/customization/tabs/CustomizationPageGroup.hpp"
#include "game/customization/tabs/CustomizationPageTabUI.hpp"
#include "game/customization/z_SaveLoadCustomizationManager.hpp"
#include "game/modules/RemoteConfig.hpp"
#include "tests/game/customization/ScreenFixture.hpp"

namespace customization_test {
namespace {

using Torvane::Customization::CustomizationPageTabUI;

// Runs the screen's controller through whole visits: switching bodies, applying discounts, picking
// a page and leaving with or without trials. The fixture makes a male and a female body, and each
// test adds a manager with its pages; where tabs or early state matter, the manager stays inactive
// until they are wired and is then switched on. Results are read from the item states of the
// bodies, the strips on the pages and the save store. Discounts live in static state that outlasts
// a test, so tests that set them clear them again.
class CustomizationManagerTest : public ScreenTest {
protected:
    // Each body gets tops as category 0 and hats as category 1. The prefix keeps ids apart, MTop1
    // against FTop1, except for SharedTop, which both bodies have at index 1; the tests on shared
    // ownership and discounts build on that one id.
    void SetUp() override {
        for (const auto sex : {::SexPlayerType::Male, ::SexPlayerType::Female}) {
            const std::string prefix = sex == ::SexPlayerType::Male ? "M" : "F";
            (sex == ::SexPlayerType::Male ? male_ : female_) = &MakeModel(
                sex, {{CategoryTypeUI::Tops, {{prefix + "Top1"}, {"SharedTop", 50}, {prefix + "Top3", 80}}},
                      {CategoryTypeUI::Hats, {{prefix + "HatNone", 0, true}, {prefix + "Hat1", 30}}}});
        }
    }

    // Init reads the remote variable, so it has to run after the variable is set. An empty text
    // leaves no offers, which is how tests clean up.
    static void Discounts(const std::string& text) {
        RemoteConfig::SetVariables({{CustomizationOffer::kRemoteVariable, text}});
        CustomizationOffer::Init();
    }

    // A tab group over the manager's pages; no tab on.
    static CustomizationPageTabUI& AddTabs(CustomizationManager& manager) {
        auto& group = engine::SceneObject::Create("Tabs").AddComponent<CustomizationPageGroup>();
        CustomizationPageTabUI* sales = nullptr;
        for (const ContainerData& page : manager.categoryContainers) {
            engine::SceneObject& object =
                engine::ui::CreateUiObject("Tab", &engine::ui::RectOf(group.gameObject()));
            auto& toggle = object.AddComponent<engine::ui::Toggle>();
            // Turned off without notifying, so no listener takes the wiring for a user's choice of
            // page.
            toggle.SetIsOnWithoutNotify(false);
            auto& tab = object.AddComponent<CustomizationPageTabUI>();
            tab.toggle = engine::Ref<engine::ui::Toggle>(toggle);
            tab.rectTransform = page.pageContainer;
            tab.tabCustomization = page.page;
            if (page.page == Tab::Sales) sales = &tab;
        }
        // Comes after the loop so that the toggles, containers and page kinds of all tabs are set
        // by the time the group is filled.
        group.Fill();
        manager.pagesGroup = engine::Ref<CustomizationPageGroup>(group);
        manager._salesTab = engine::Ref<CustomizationPageTabUI>(sales);
        return *sales;
    }
};

TEST_F(CustomizationManagerTest, AnItemBoughtAsMaleIsOwnedAsFemaleByIdOnly) {
    male_->OnBuyCustomization("SharedTop");
    // MHat1 and FHat1 sit at the same place in their categories but differ in id. A transfer by
    // position would unlock the female hat and fail the check below.
    male_->OnBuyCustomization("MHat1");
    auto& manager = MakeManager({{Tab::Torso, {CategoryTypeUI::Tops}}});
    manager.SetSexPlayer(::SexPlayerType::Female);
    EXPECT_TRUE(female_->IsBoughtCustomization("SharedTop"));
    EXPECT_FALSE(female_->IsBoughtCustomization("FHat1")) << "an id of one body changes nothing on the other";
    EXPECT_EQ(manager.CurrentCustomizationPlayer(), female_);
    EXPECT_FALSE(male_->gameObject().activeSelf());
    for (const auto& strip : manager.createdCustomizationCategories)
        EXPECT_EQ(strip->View()->Player.get(), female_) << "the pages show the shown body";
}

TEST_F(CustomizationManagerTest, ARemoteDiscountTagsTheItemAndListsItFirstAndOnTheSalesPage) {
    // Two offers name the same item; 20 must win over the later 60, so a repeated id neither
    // overwrites nor adds up.
    Discounts(R"([{"id": "SharedTop", "discount": 20}, {"id": "SharedTop", "discount": 60}])");
    auto& manager = MakeManager({{Tab::Torso, {CategoryTypeUI::Tops}}, {Tab::Sales, {}}}, false);
    CustomizationPageTabUI& sales = AddTabs(manager);
    manager.gameObject().SetActive(true);
    const SkinModel& state = *male_->categoryViews[0]->skins[1];
    EXPECT_EQ(state.discount, 20) << "the first offer counts";
    EXPECT_EQ(state.tag, CreationSkinItemFilter::DiscountItems);
    EXPECT_TRUE(sales.gameObject().activeSelf());
    const std::vector<CategoryUI*> torso = StripsOn(manager, Tab::Torso);
    // The three tops are split between two strips: the discounted one alone in front, the
    // remaining two behind. No item is listed twice on the page.
    ASSERT_EQ(torso.size(), 2u);
    ASSERT_EQ(torso[0]->skinViews.size(), 1u);
    EXPECT_EQ(torso[0]->skinViews[0]->Id(), "SharedTop");
    EXPECT_EQ(torso[1]->skinViews.size(), 2u) << "the others";
    // The sales page was given no category of its own, so its single strip exists only because of
    // the discount.
    EXPECT_EQ(StripsOn(manager, Tab::Sales).size(), 1u);
    Discounts("");
}

TEST_F(CustomizationManagerTest, NoOrBadDiscountTextsGiveNoDiscountsAndHideSales) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // Texts that are empty, not JSON or not a list give no offers at all. In the fourth text the
    // first entry has a number as its id; it must not stop the second from being read, whose 250
    // is cut to 99. A negative discount counts as 0, and the 99 of the case before must not
    // linger.
    for (const Case& c : {Case{"", 0}, Case{R"({"id": 1})", 0}, Case{"not json", 0},
                          Case{R"([{"id": 1, "discount": 5}, {"id": "SharedTop", "discount": 250}])", 99},
                          Case{R"([{"id": "SharedTop", "discount": -4}])", 0}}) {
        Discounts(c.text);
        EXPECT_EQ(CustomizationOffer::GetDiscountItem("SharedTop"), c.expected) << c.text;
    }
    Discounts("");
    auto& manager = MakeManager({{Tab::Torso, {CategoryTypeUI::Tops}}, {Tab::Sales, {}}}, false);
    CustomizationPageTabUI& sales = AddTabs(manager);
    manager.gameObject().SetActive(true);
    EXPECT_FALSE(sales.gameObject().activeSelf());
    EXPECT_TRUE(StripsOn(manager, Tab::Sales).empty());
}

TEST_F(CustomizationManagerTest, TheGeneratedListReadsBackAsTheSameOffers) {
    const std::string text = CustomizationOffer::GenerateJson({{"A", 10}, {"B", 30}});
    // Compared as exact text: entries keep the order given and no spaces are added.
    EXPECT_EQ(text, R"([{"id":"A","discount":10},{"id":"B","discount":30}])");
    Discounts(text);
    EXPECT_EQ(CustomizationOffer::GetDiscountItem("B"), 30);
    Discounts("");
}

TEST_F(CustomizationManagerTest, LeavingWithoutTrialsStoresBothBodiesSavesAndGoesBack) {
    auto& store = engine::SceneObject::Create("Store").AddComponent<z_SaveLoadCustomizationManager>();
    auto& manager = MakeManager({{Tab::Torso, {CategoryTypeUI::Tops}}});
    int back = 0;
    manager.BackAction = [&back] { ++back; };
    male_->playerName = "Ahab";
    manager.Button_Back();
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(manager.gameObject().activeSelf());
    for (const auto sex : {::SexPlayerType::Male, ::SexPlayerType::Female}) {
        const BSIPlayerSexCustomization* saved = store.model().GetDataCurrentSex(sex);
        ASSERT_NE(saved, nullptr);
        // Two lists per body, one for tops and one for hats, though the only page shows tops. What
        // is stored comes from the body's categories and not from the open pages, and the body
        // that was never shown is stored as well.
        EXPECT_EQ(saved->skinModels.size(), 2u) << engine::EnumName(sex);
    }
    EXPECT_EQ(store.model().GetDataCurrentSex(::SexPlayerType::Male)->playerName, "Ahab");
}

TEST_F(CustomizationManagerTest, LeavingWithTrialsOpensTheBuyPreviewInADialogState) {
    auto& manager = MakeManager({{Tab::Torso, {CategoryTypeUI::Tops}}});
    auto& preview = engine::ui::CreateUiObject("Preview").AddComponent<BuyPreviewCustomizationWindow>();
    manager.buyPreviewCustomizationWindow = engine::Ref<BuyPreviewCustomizationWindow>(preview);
    int back = 0;
    manager.BackAction = [&back] { ++back; };
    // Both cells lie in the same strip, so trying on MTop3 ends the trial of SharedTop and just
    // one item is left to buy.
    CellOf(manager, "SharedTop")->Click();
    CellOf(manager, "MTop3")->Click();
    manager.Button_Back();
    EXPECT_EQ(back, 0);
    EXPECT_TRUE(preview.isOpen());
    EXPECT_EQ(preview.ItemsForBuy().size(), 1u) << "one trial per strip";
    // Leaving was held up by the preview. Resetting the trials removes the reason to ask, and the
    // back action that did not run before now runs once.
    preview.Button_ResetAll();
    EXPECT_EQ(back, 1);
    EXPECT_TRUE(male_->GetAllPreviewStateItems().empty());
}

TEST_F(CustomizationManagerTest, ClosingBeforeTheSetUpStoresNothing) {
    auto& store = engine::SceneObject::Create("Store").AddComponent<z_SaveLoadCustomizationManager>();
    auto& manager = MakeManager({{Tab::Torso, {CategoryTypeUI::Tops}}}, false);
    int back = 0;
    manager.BackAction = [&back] { ++back; };
    // The manager was never switched on, so there is no prepared look to store. The back action
    // still runs, so the player is not stuck on the screen, and the male record exists but stays
    // empty.
    manager.OnCloseCustomization();
    EXPECT_EQ(back, 1);
    EXPECT_TRUE(store.model().GetDataCurrentSex(::SexPlayerType::Male)->skinModels.empty());
}

TEST_F(CustomizationManagerTest, WithNoTabOnTheFacePageShowsAndItsItemsAreSeen) {
    // All view times are set to 0 first, so a later value above 0 can only come from the page
    // being opened in this test.
    for (const auto& view : male_->categoryViews)
        for (const auto& state : view->skins) state->viewedTimestamp = 0;
    auto& manager =
        MakeManager({{Tab::Face, {CategoryTypeUI::Hats}}, {Tab::Torso, {CategoryTypeUI::Tops}}}, false);
    AddTabs(manager);
    manager.gameObject().SetActive(true);
    EXPECT_EQ(manager.GetSelectedPage(), Tab::Face);
    // Index 1 of category 1 is the male hat. Only the page that is shown marks its items as seen;
    // the tops on the other page keep their 0.
    EXPECT_GT(male_->categoryViews[1]->skins[1]->viewedTimestamp, 0) << "the face page's hats are seen";
    EXPECT_EQ(male_->categoryViews[0]->skins[1]->viewedTimestamp, 0) << "the torso page is not open";
}

}  // namespace
}  // namespace customization_test
