/*
 * Checks the shared list of active pickables and the numbers given to its entries. Make puts a
 * pickable with one cell of planks into the scene, UpdateIds numbers the list, and Names turns
 * list order and numbers into one string to compare. Activating or deactivating an object changes
 * the list, so ids are valid only until the next change and renumbering.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/SlotModel.hpp"
#include "tests/support/TestApp.hpp"

namespace items_test {
namespace {

using Torvane::ItemType;
using Torvane::UI::Slots::SlotModel;

class PlainPickable final : public BasePickable {};

class PickableCacheTest : public testing_support::AppTest {
protected:
    // Init creates the single cell before it is written. The cells sit on the same object as the
    // pickable that points to them.
    BasePickable& Make(const std::string& name, int32_t planks) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        auto& cells = object.AddComponent<SlotModel>();
        cells.Init(1);
        cells.SetSlotModelAt(0, static_cast<int32_t>(ItemType::Planks), 0, 20, planks, "");
        auto& pickable = object.AddComponent<PlainPickable>();
        pickable.slotModel = &cells;
        return pickable;
    }
    // Gives for example "A=0 C=1 ", in list order and with a space after each entry, which the
    // expected strings must repeat.
    static std::string Names() {
        std::string names;
        for (const BasePickable* pickable : BasePickable::Cache())
            names += pickable->gameObject().name() + "=" + std::to_string(pickable->internalId) + " ";
        return names;
    }
};

TEST_F(PickableCacheTest, TheCacheHoldsTheActivePickablesInActivationOrderAndNumbersThem) {
    BasePickable::UpdateIds();
    EXPECT_EQ(Names(), "") << "numbering nothing does nothing";
    BasePickable& a = Make("A", 1);
    BasePickable& b = Make("B", 2);
    Make("C", 3);
    // Without B the list is A, C, so C gets number 1. Once B is active again it joins at the end
    // and gets 2, while C keeps 1.
    b.gameObject().SetActive(false);
    BasePickable::UpdateIds();
    EXPECT_EQ(Names(), "A=0 C=1 ");
    b.gameObject().SetActive(true);
    BasePickable::UpdateIds();
    EXPECT_EQ(Names(), "A=0 C=1 B=2 ") << "a pickable that becomes active again goes last";
    EXPECT_EQ(BasePickable::AllInternalIds(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(BasePickable::FindByInternalId(2), &b);
    EXPECT_EQ(BasePickable::FindByViewId(-1), &a) << "without a view the view id is -1";
}

TEST_F(PickableCacheTest, TheQuantitySumIsRememberedWhenNumbered) {
    BasePickable& a = Make("A", 5);
    // Numbering also stores the sum of the quantities, 5 here. Later changes leave that stored sum
    // alone, so lowering the cell to 3 is seen as a difference.
    a.SetInternalId(4);
    EXPECT_EQ(a.savedSlotModelItemsCount, 5);
    EXPECT_FALSE(a.SavedSlotModelQuantityChanged());
    a.slotModel->quantity[0] = 3;
    EXPECT_TRUE(a.SavedSlotModelQuantityChanged());
}

}  // namespace
}  // namespace items_test
