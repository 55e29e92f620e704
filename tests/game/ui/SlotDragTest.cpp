/*
 * Checks how item stacks move between slot views, first through direct calls on the views and then
 * through pointer events fed to a drag handler. A test builds views that each own a one-cell
 * model, acts on them, and compares the item, quantity and condition left in the cells. The drag
 * tests reuse the same builders and add a UI manager that holds the drag icon. The tests that drop
 * items into the world create an EntitiesManager first and then read back the dropped records.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/building/EntitiesManager.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/slots/IconDragger.hpp"
#include "game/utils/events/z_GameEventManager.hpp"
#include "tests/game/ui/SlotTestWorld.hpp"
#include "tests/support/DroppedItems.hpp"

namespace ui_test {
namespace {

using Torvane::ItemType;
using Torvane::UI::IconDragger;
using Torvane::UI::Slots::BaseSlotUI;
using enum Torvane::ItemType;

// The defaults describe an empty cell, so {} serves both as "put nothing in" and as "expect
// nothing left", and {Planks, 15} means condition 0.
struct Stack {
    ItemType item = None;
    int32_t quantity = 0;
    int32_t cond = 0;
};

class SlotDragTest : public SlotTestWorld {
protected:
    BaseSlotUI& View(const char* name, Stack stack, const char* tag = "Slot") {
        BaseSlotUI& view = MakeView(name, tag);
        // An empty stack is not written at all; the cell stays as Init left it. Otherwise the
        // limit comes from the database, so the item must have been defined there.
        if (stack.item != None)
            Put(*view.slotModel, stack.item, stack.quantity, database->GetMaxStack(stack.item), stack.cond);
        return view;
    }
    static void Expect(const BaseSlotUI& view, Stack stack) {
        // Compares the model's cell, not what the view draws. For an empty stack the quantity and
        // condition must be back at 0 too, not just the item. The checks are non-fatal, so one
        // failure still reports the other fields.
        const auto cell = Cell(*view.slotModel);
        EXPECT_EQ(cell.propID, static_cast<int32_t>(stack.item)) << view.gameObject().name();
        EXPECT_EQ(cell.quantity, stack.quantity) << view.gameObject().name();
        EXPECT_EQ(cell.propCond, stack.cond) << view.gameObject().name();
    }
};

TEST_F(SlotDragTest, DroppingOneCellOnAnotherMergesExchangesConditionsOrSwaps) {
    struct Case {
        const char* name;
        Stack source, target, sourceAfter, targetAfter;
    };
    // Planks stack to 20: 15 onto 10 makes 25, so 20 stay in the target and 5 return to the
    // source. Two axes cannot merge because their limit is 1, so their conditions change places,
    // 30 for 90. Different items swap whole, condition included.
    const Case cases[] = {
        {"overflowing merge", {Planks, 15}, {Planks, 10}, {Planks, 5}, {Planks, 20}},
        {"whole merge", {Planks, 5}, {Planks, 10}, {}, {Planks, 15}},
        {"tools of one kind", {Axe, 1, 30}, {Axe, 1, 90}, {Axe, 1, 90}, {Axe, 1, 30}},
        {"onto an empty cell", {Rope, 7}, {}, {}, {Rope, 7}},
        {"different items", {Rope, 7}, {Axe, 1, 50}, {Axe, 1, 50}, {Rope, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseSlotUI& source = View("Source", c.source);
        BaseSlotUI& target = View("Target", c.target);
        source.SwapSlot(target);
        Expect(source, c.sourceAfter);
        Expect(target, c.targetAfter);
        // The stack limit has to travel with the item. After the last case the target, which held
        // an axe limited to 1, must carry the rope's limit of 20.
        if (c.targetAfter.item != None) {
            EXPECT_EQ(Cell(*target.slotModel).maxStack, database->GetMaxStack(c.targetAfter.item));
        }
    }
}

TEST_F(SlotDragTest, PlacingIntoAListTopsUpFirstThenFillsEmptyCells) {
    BaseSlotUI& source = View("Source", {Planks, 12});
    BaseSlotUI& partial = View("Partial", {Planks, 15});
    BaseSlotUI& empty = View("Empty", {});
    // The result is the quantity that found no place. Of 12 planks, 5 bring the partial stack from
    // 15 to 20 and the other 7 go to the empty cell, so 0 remain.
    EXPECT_EQ(source.TryPlaceInto(std::vector<BaseSlotUI*>{&partial, &empty}), 0);
    Expect(partial, {Planks, 20});
    Expect(empty, {Planks, 7});
    EXPECT_TRUE(source.IsEmpty());
    EXPECT_EQ(Cell(*empty.slotModel).maxStack, 20);

    BaseSlotUI& hook = View("Hook", {Hook, 1, 80});
    BaseSlotUI& full = View("Full", {Planks, 20});
    // Both targets hold 20 planks by now, so the hook fits nowhere: the call returns its whole
    // quantity of 1 and leaves the source untouched.
    EXPECT_EQ(hook.TryPlaceInto(std::vector<BaseSlotUI*>{&full, &partial}), 1);
    Expect(hook, {Hook, 1, 80});

    BaseSlotUI& axe = View("Axe", {Axe, 1, 40});
    BaseSlotUI& free = View("Free", {});
    // A target holding another item is passed over, and the free cell takes the axe together with
    // its condition and its limit of 1.
    EXPECT_EQ(axe.TryPlaceInto(std::vector<BaseSlotUI*>{&full, &free}), 0);
    Expect(free, {Axe, 1, 40});
    EXPECT_EQ(Cell(*free.slotModel).maxStack, 1);
}

TEST_F(SlotDragTest, TheViewDrawsCountsAndConditionBands) {
    auto& object = MakeView("Drawn");
    auto image = [](const char* name) {
        return engine::Ref<engine::ui::Image>(
            engine::ui::CreateUiObject(name).AddComponent<engine::ui::Image>());
    };
    object.health = image("Health");
    object.iconItem = image("Icon");
    object.counterText =
        engine::Ref<engine::ui::Text>(engine::ui::CreateUiObject("Count").AddComponent<engine::ui::Text>());
    struct Case {
        Stack stack;
        bool barShown;
        float fill;
        bool countShown;
    };
    // The bar shows steps, not the exact condition: 66 still draws 0.66, while 67 already draws a
    // full bar. The flashlight has a condition of 90 yet shows no bar, so a condition alone is not
    // enough. A single axe shows no count, five planks do.
    const Case cases[] = {
        {{Axe, 1, 66}, true, 0.66f, false},  {{Axe, 1, 67}, true, 1.0f, false},
        {{Axe, 1, 33}, true, 0.33f, false},  {{Flashlight, 1, 90}, false, 0.0f, false},
        {{Planks, 5, 0}, false, 0.0f, true}, {{}, false, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.stack.item) + " " + std::to_string(c.stack.cond));
        // The model is shared by all the cases, and the last one puts nothing in, so without this
        // reset it would still show the planks of the case before.
        object.slotModel->ResetSlotAt(0);
        if (c.stack.item != None) Put(*object.slotModel, c.stack.item, c.stack.quantity, 20, c.stack.cond);
        object.UpdateView();
        EXPECT_EQ(object.health->enabled(), c.barShown);
        if (c.barShown) {
            EXPECT_FLOAT_EQ(object.health->fillAmount(), c.fill);
        }
        EXPECT_EQ(object.counterText->enabled(), c.countShown);
        EXPECT_EQ(object.iconItem->enabled(), c.stack.item != None);
        // The literal works because the one case that shows a count holds 5 items. A hidden
        // counter must have its text cleared as well.
        EXPECT_EQ(object.counterText->text(), c.countShown ? "5" : "");
    }
}

TEST_F(SlotDragTest, DroppingIntoTheWorldAndDeletingEmptyTheCell) {
    engine::SceneObject::Create("Entities").AddComponent<Torvane::EntitiesManager>();
    int destroyed = 0;
    z_GameEventManager::Instance()->Subscribe(z_GameEventId::DestroyInventoryItem, save,
                                              [&](z_GameEventId) { ++destroyed; });
    BaseSlotUI& dropped = View("Dropped", {Planks, 9});
    dropped.DropItem();
    EXPECT_TRUE(dropped.IsEmpty());
    const auto drops = testing_support::DroppedItems();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].record.propID, static_cast<int32_t>(Planks));
    EXPECT_EQ(drops[0].record.quantity, 9);

    BaseSlotUI& deleted = View("Deleted", {Rope, 3});
    deleted.DeleteItem();
    EXPECT_TRUE(deleted.IsEmpty());
    EXPECT_EQ(destroyed, 1);
    // Repeating both calls on cells that are now empty must neither raise the event again nor
    // create a second drop.
    deleted.DeleteItem();
    dropped.DropItem();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(testing_support::DroppedItems().size(), 1u);
}

// Drags driven through the dragger's handlers, the pointer over the objects given.
class DragTest : public SlotDragTest {
protected:
    DragTest() {
        auto& icon = engine::ui::CreateUiObject("DragIcon").AddComponent<engine::ui::Image>();
        ui.iconDragger = engine::Ref<engine::ui::Image>(icon);
        // The icon starts hidden, so finding it active during a drag proves that the drag itself
        // showed it. The members below are initialised before this body runs, which is why ui can
        // be used here.
        icon.gameObject().SetActive(false);
    }
    IconDragger& Dragger(BaseSlotUI& view) { return view.gameObject().AddComponent<IconDragger>(); }
    // Press and start over the view, move over each object in turn (null: off the interface), release.
    void Drag(IconDragger& dragger, std::vector<engine::SceneObject*> path) {
        engine::ui::PointerEventData data;
        data.pointerCurrentRaycast.gameObject = engine::Ref<engine::SceneObject>(dragger.gameObject());
        dragger.OnPointerDown(data);
        dragger.OnBeginDrag(data);
        // Sampled between the start and the end of the drag, because a finished drag hides the
        // icon again.
        iconShownWhileDragging = icon().activeSelf();
        for (engine::SceneObject* over : path) {
            data.pointerCurrentRaycast.gameObject =
                over ? engine::Ref<engine::SceneObject>(*over) : engine::Ref<engine::SceneObject>();
            dragger.OnDrag(data);
        }
        dragger.OnEndDrag(data);
    }
    engine::SceneObject& icon() { return ui.iconDragger->gameObject(); }

    BaseUIManager& ui = engine::SceneObject::Create("UI").AddComponent<BaseUIManager>();
    bool iconShownWhileDragging = false;
};

TEST_F(DragTest, ADragMovesOntoTheLastTaggedTarget) {
    BaseSlotUI& source = View("Source", {Planks, 15});
    BaseSlotUI& target = View("Target", {Planks, 10});
    engine::SceneObject& untagged = engine::ui::CreateUiObject("Frame");
    // The pointer leaves the interface before the release, yet the planks still land on the target
    // it crossed earlier: 15 onto 10 gives 20 there and 5 back.
    Drag(Dragger(source), {&target.gameObject(), nullptr});
    EXPECT_TRUE(iconShownWhileDragging);
    EXPECT_FALSE(icon().activeSelf());
    Expect(source, {Planks, 5});
    Expect(target, {Planks, 20});

    // An untagged object under the pointer does clear the remembered target, unlike empty space,
    // so this release moves nothing.
    Drag(Dragger(target), {&source.gameObject(), &untagged});
    Expect(source, {Planks, 5});
    Expect(target, {Planks, 20});
}

TEST_F(DragTest, EmptyOrLockedViewsNeverStartADrag) {
    BaseSlotUI& empty = View("Empty", {});
    BaseSlotUI& locked = View("Locked", {Planks, 4});
    locked.lockedDrag = true;
    BaseSlotUI& target = View("Target", {Rope, 2});
    // Had either drag started, the target would have changed: an empty source would have received
    // the rope, and the locked one would have exchanged its planks for it.
    for (BaseSlotUI* view : {&empty, &locked}) {
        SCOPED_TRACE(view->gameObject().name());
        Drag(Dragger(*view), {&target.gameObject()});
        EXPECT_FALSE(iconShownWhileDragging);
        Expect(target, {Rope, 2});
    }
    Expect(locked, {Planks, 4});

    // The lock works in the other direction too: a view with lockedDrag set does not accept a
    // stack dragged onto it.
    BaseSlotUI& source = View("Source", {Scrap, 3});
    Drag(Dragger(source), {&locked.gameObject()});
    Expect(source, {Scrap, 3});
    Expect(locked, {Planks, 4});
}

TEST_F(DragTest, TheDropZoneDropsIntoTheWorld) {
    engine::SceneObject::Create("Entities").AddComponent<Torvane::EntitiesManager>();
    engine::SceneObject& zone = engine::ui::CreateUiObject("DropZone");
    // The tag alone makes the object a drop zone; it has no slot view or model. The whole stack of
    // 6 becomes one dropped record.
    zone.SetTag(Torvane::UI::Slots::kItemDropZoneTag);
    BaseSlotUI& source = View("Source", {Rope, 6});
    Drag(Dragger(source), {&zone});
    EXPECT_TRUE(source.IsEmpty());
    const auto drops = testing_support::DroppedItems();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].record.quantity, 6);
}

}  // namespace
}  // namespace ui_test
