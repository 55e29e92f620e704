// The strips of skin sets and of the hook's skins, and the stage's switch to the weapon.
#include <gtest/gtest.h>

#include "content/scenes/CustomizationScreen.hpp"
#include "game/core/GameManager.hpp"
#include "game/customization/screen/CategorySkinSetUI.hpp"
#include "game/customization/screen/CategoryWeaponSkinUI.hpp"
#include "game/customization/stage/WeaponChangePreviewModelListener.hpp"
#include "game/customization/stage/WorldModelsTabChangedListener.hpp"
#include "game/customization/tabs/CustomizationPageTabUI.hpp"
#include "game/monetization/BuySkinWindow.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "tests/game/customization/ScreenFixture.hpp"

namespace customization_test {
namespace {

using Torvane::Customization::CustomizationPageTabUI;

// Tests the strips for sets and for the hook's skins on one screen with three pages. SetUp builds
// the body and the set's prices, Screen() starts the manager with its strip templates, and the
// helpers fetch a view or the set strip. Items keep two prices, one alone and one within the set,
// and the tests rely on the two being different.
class SetAndWeaponStripTest : public ScreenTest {
protected:
    void SetUp() override {
        content::RegisterCustomizationScreen(app());
        engine::SceneObject::Create("GameManager").AddComponent<Torvane::GameManager>();
        money_ = &engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
        male_ = &MakeModel(
            ::SexPlayerType::Male,
            {{CategoryTypeUI::Tops, {{"Top1"}, {"Top2", 50}}},
             {CategoryTypeUI::Sets, {{"SetNone", 0, true}, {"Jacket", 40}, {"Pants", 60}, {"Scarf"}}},
             {CategoryTypeUI::WeaponsHook,
              {{"Hook_Default", 0, true}, {"Hook_Spider", 150}, {"Hook_Golden", 60}}}});
        // The view gives its data as a pointer to const. The cast is allowed because MakeModel
        // created the object as non-const, and it lets the set prices be written before any screen
        // reads them.
        const auto sets = std::const_pointer_cast<CategoryData>(View(CategoryTypeUI::Sets).categoryData);
        sets->isSkinSet = true;
        // Index 0 is the "none" entry, so 1 is the Jacket (40 alone, 30 in the set) and 2 the
        // Pants (60 alone, 45 in the set). The Scarf at index 3 is free and owned from the start.
        sets->items[1]->priceInComplect = 30;
        sets->items[2]->priceInComplect = 45;
    }

    // Throws when the type is missing, because a reference can't stand for "not found"; the test
    // then fails with a message instead of a crash.
    HumanCategoryView& View(CategoryTypeUI type) const {
        for (const auto& view : male_->categoryViews)
            if (view->categoryTypeUI == type) return *view;
        throw std::logic_error("no view");
    }
    // The templates are assigned while the screen is still hidden, since the strips are made from
    // them once it starts; the step afterwards lets the new strips start too.
    CustomizationManager& Screen() {
        auto& manager = MakeManager({{Tab::Torso, {CategoryTypeUI::Tops}},
                                     {Tab::Sets, {CategoryTypeUI::Sets}},
                                     {Tab::Weapons, {CategoryTypeUI::WeaponsHook}}},
                                    false);
        manager.categoryTemplate = content::kCustomizationCategoryTemplate;
        manager.skinSetTemplate = content::kSkinSetCategoryTemplate;
        manager.weaponSkinTemplate = content::kWeaponSkinCategoryTemplate;
        manager.gameObject().SetActive(true);
        app().Step();
        return manager;
    }
    // The Jacket stands in for the whole set. The cast fails with a clear message if the set page
    // was given a strip of another kind.
    CategorySkinSetUI& SetStrip(const CustomizationManager& manager) {
        auto* strip = dynamic_cast<CategorySkinSetUI*>(StripOf(manager, "Jacket"));
        if (!strip) throw std::logic_error("no set strip");
        return *strip;
    }

    MoneyManager* money_ = nullptr;
};

// The locked pieces are Jacket and Pants, so the set costs 30 + 45 = 75.
TEST_F(SetAndWeaponStripTest, TheSetCostsTheLockedPiecesSetPricesWithDiscountsAndHidesItsButtonsForOnePiece) {
    CustomizationManager& manager = Screen();
    CategorySkinSetUI& strip = SetStrip(manager);
    EXPECT_EQ(strip.CountLockedItems(), 2);
    EXPECT_EQ(strip.CalculatePriceForSet(), 75);
    ASSERT_TRUE(strip.buyButton);
    EXPECT_TRUE(strip.buyButton->activeSelf());
    EXPECT_EQ(strip.butButtonText->text(), "<sprite=\"Currency\" index=1> 75");
    // Half off the Jacket gives 15, and 15 + 45 = 60.
    View(CategoryTypeUI::Sets).skins[1]->discount = 50;
    EXPECT_EQ(strip.CalculatePriceForSet(), 60);
    // Only the Pants are locked now. They cost their own price of 60 and not the set price of 45;
    // that this equals the discounted sum above is chance, so a change to the numbers should keep
    // the two rules apart.
    CellOf(manager, "Jacket")->SetIsLock(false);
    // The buttons are checked after an explicit refresh, and both the buy and the try-on button
    // are gone when a single piece is left.
    strip.UpdateView();
    EXPECT_EQ(strip.CalculatePriceForSet(), 60) << "one piece left costs its own price";
    EXPECT_FALSE(strip.buyButton->activeSelf());
    EXPECT_FALSE(strip.tryOnSetButton->gameObject().activeSelf());
}

// Paying covers the two locked pieces, but the report names the Scarf as well, though it was owned
// before.
TEST_F(SetAndWeaponStripTest, BuyingTheSetUnlocksAndReportsEveryPieceAlsoOwnedOnes) {
    CustomizationManager& manager = Screen();
    // The strip reaches the window through the manager, so it has to be set before the buy button
    // is pressed. Pressing Yes in that window is what confirms the purchase.
    manager.buySkinSetWindow =
        engine::Ref<BuySkinWindow>(engine::ui::CreateUiObject("BuySet").AddComponent<BuySkinWindow>());
    money_->model().Money = 100;
    // Capture begins just before the purchase, so the log lines from building the screen aren't
    // mixed in.
    log().StartCapture();
    CategorySkinSetUI& strip = SetStrip(manager);
    strip.Button_BuySkinSet();
    manager.buySkinSetWindow->Button_Yes();
    // 100 - 75 = 25: the pieces are charged at set prices, as 40 + 60 would have used up all the
    // money.
    EXPECT_EQ(money_->model().Money, 25);
    for (const auto& [id, reported] :
         {std::pair{"Jacket", "jacket"}, std::pair{"Pants", "pants"}, std::pair{"Scarf", "scarf"}}) {
        EXPECT_FALSE(CellOf(manager, id)->IsLock()) << id;
        // The report writes the ids in lower case, hence the second name of each pair.
        EXPECT_TRUE(log().Contains(std::string("\"Customization\":\"") + reported + "\"")) << id;
    }
    EXPECT_FALSE(strip.buyButton->activeSelf());
}

// Follows one item through its states: a trial from another page is dropped, a set piece is tried
// on, worn by a click and removed by TakeOff. Each step starts from the state the one before left.
TEST_F(SetAndWeaponStripTest, TryingTheSetOnDropsOtherTrialsAndWornPiecesStayUntilTakenOff) {
    CustomizationManager& manager = Screen();
    SkinItemUI& top2 = *CellOf(manager, "Top2");
    // Top2 is locked by its price, so the click gives a trial and doesn't wear it. The assertion
    // is fatal because the drop checked below needs that trial to exist.
    top2.Click();
    ASSERT_EQ(top2.SelectionState(), SelectionState::Preview);
    SetStrip(manager).Button_TryOnSet();
    EXPECT_EQ(top2.SelectionState(), SelectionState::None);
    EXPECT_FALSE(Shown(*male_, "Top2"));
    // The owned Scarf becomes a trial like the locked pieces; owning it makes a difference only at
    // the next click.
    for (const char* id : {"Jacket", "Pants", "Scarf"}) {
        EXPECT_EQ(CellOf(manager, id)->SelectionState(), SelectionState::Preview) << id;
        EXPECT_TRUE(Shown(*male_, id)) << id;
    }

    SkinItemUI& scarf = *CellOf(manager, "Scarf");
    scarf.Click();
    ASSERT_EQ(scarf.SelectionState(), SelectionState::Selected) << "an owned trial clicked is worn";
    EXPECT_EQ(CellOf(manager, "Jacket")->SelectionState(), SelectionState::Preview) << "the others stay";
    // The second click must not work as a toggle; taking a worn piece off needs the separate call
    // below.
    scarf.Click();
    EXPECT_EQ(scarf.SelectionState(), SelectionState::Selected) << "a click on a worn piece does nothing";
    scarf.TakeOff();
    EXPECT_EQ(scarf.SelectionState(), SelectionState::None);
    EXPECT_FALSE(Shown(*male_, "Scarf"));
}

// Listens to the strip's announcements with a recording function and with a real preview listener
// on the stage, so both the event and its effect on the models are checked.
TEST_F(SetAndWeaponStripTest, EveryHookSkinTrialOrChoiceIsAnnouncedAndTheSpiderNeverShows) {
    engine::SceneObject& stage = engine::SceneObject::Create("Weapon");
    auto& preview = stage.AddComponent<WeaponChangePreviewModelListener>();
    engine::SceneObject& plain = engine::SceneObject::Create("Plain", &stage.transform());
    engine::SceneObject& golden = engine::SceneObject::Create("Golden", &stage.transform());
    golden.SetActive(false);
    // The plain hook is what shows for any skin without an entry of its own; the golden skin has
    // one, tied to it by the item id.
    preview.hookCustomization.defaultHandObj = {engine::Ref<engine::SceneObject>(plain)};
    Torvane::CustomizationActivatorData skin;
    skin.customizationItem.id = "Hook_Golden";
    skin.handsObj = {engine::Ref<engine::SceneObject>(golden)};
    preview.hookCustomization.handsCustomizations.push_back(skin);
    std::vector<std::string> announced;
    // Subscribed before the screen is made, because the first announcement comes while the strip
    // starts and would otherwise be missed.
    CategoryWeaponSkinUI::WeaponSelected().Subscribe(
        [&](CategoryTypeUI, const CustomizationItem& item) { announced.push_back(item.id); });

    CustomizationManager& manager = Screen();
    EXPECT_EQ(announced, std::vector<std::string>{"Hook_Default"}) << "the worn skin as the strip starts";
    auto* strip = dynamic_cast<CategoryWeaponSkinUI*>(StripOf(manager, "Hook_Golden"));
    ASSERT_NE(strip, nullptr);
    // The Spider has a cell, since CellOf finds it, but that cell is switched off. The "none"
    // entry Hook_Default stays visible, so the player can go back to no skin.
    EXPECT_FALSE(CellOf(manager, "Hook_Spider")->gameObject().activeSelf());
    EXPECT_TRUE(CellOf(manager, "Hook_Default")->gameObject().activeSelf()) << "no skin can be chosen";

    SkinItemUI& goldenCell = *CellOf(manager, "Hook_Golden");
    strip->SetState(goldenCell, SelectionState::Preview);
    EXPECT_TRUE(golden.activeSelf());
    EXPECT_FALSE(plain.activeSelf());
    // Selecting the same skin twice is deliberate: the repeat is announced again, while the change
    // to None adds nothing. Preview and the two selections give the three "Hook_Golden" entries,
    // and the default hook's selection the last one.
    strip->SetState(goldenCell, SelectionState::Selected);
    strip->SetState(goldenCell, SelectionState::Selected);
    strip->SetState(goldenCell, SelectionState::None);
    strip->SetState(*CellOf(manager, "Hook_Default"), SelectionState::Selected);
    EXPECT_EQ(announced, (std::vector<std::string>{"Hook_Default", "Hook_Golden", "Hook_Golden",
                                                   "Hook_Golden", "Hook_Default"}));
    EXPECT_TRUE(plain.activeSelf()) << "a skin without models brings the plain hook back";
    EXPECT_FALSE(golden.activeSelf());
}

// The page event is raised directly, without tabs or a screen, so the listener is tested alone. No
// step lies between the raise and the checks: the switch has to happen during the raise itself.
TEST_F(SetAndWeaponStripTest, TheWeaponsPageShowsTheWeaponInPlaceOfTheBodies) {
    engine::SceneObject& bodies = engine::SceneObject::Create("Bodies");
    engine::SceneObject& weapon = engine::SceneObject::Create("Weapon");
    // Starts hidden, so that its appearance on the Weapons page is a real change. The Sets page
    // then stands for a page that shows the bodies.
    weapon.SetActive(false);
    auto& stage = engine::SceneObject::Create("Stage").AddComponent<WorldModelsTabChangedListener>();
    stage.humanContainer = engine::Ref<engine::SceneObject>(bodies);
    stage.weaponContainer = engine::Ref<engine::SceneObject>(weapon);
    CustomizationPageTabUI::TabCustomizationChanged().Raise(Tab::Weapons);
    EXPECT_FALSE(bodies.activeSelf());
    EXPECT_TRUE(weapon.activeSelf());
    CustomizationPageTabUI::TabCustomizationChanged().Raise(Tab::Sets);
    EXPECT_TRUE(bodies.activeSelf());
    EXPECT_FALSE(weapon.activeSelf());
}

}  // namespace
}  // namespace customization_test
