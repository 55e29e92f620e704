/*
 * Checks how a use point gets its id, when it may be used, and how uses and state messages travel
 * between players. A use point is addressed by an id together with a child index, so the id tests
 * cover each source of that pair and what happens to it when an object is disabled or its piece
 * changes. The room tests then send messages from one side and look at what a recording use point
 * received on the other. Those messages need frames to arrive, so each check follows stepped time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/net/NetworkView.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/items/PlayerInventory.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/player/ActiveItem.hpp"
#include "tests/game/devices/DevicesRoom.hpp"
#include "tests/support/PieceServices.hpp"
#include "tests/support/TestApp.hpp"

namespace devices_test {
namespace {

// A use object that records what reached it.
class CountingUse final : public InteractionObject {
public:
    int forcedUses = 0;
    std::vector<engine::ObjectArray> states;
    // Only forced uses are counted, as a replayed use arrives with forceAction set; an ordinary
    // use leaves no trace.
    void Interact(Player&, bool forceAction) override { forcedUses += forceAction ? 1 : 0; }
    void RPC_Interact(const engine::ObjectArray& data) override { states.push_back(data); }
};

// A null parent leaves the use point at the top of the scene, belonging to no piece and no view.
CountingUse& UseUnder(engine::Transform* parent, const std::string& name = "Use") {
    return engine::SceneObject::Create(name, parent).AddComponent<CountingUse>();
}

// The members are public because the case functions below reach them through a reference to this
// base class, which protected access would not allow even from a derived test.
class InteractionObjectIdTest : public testing_support::AppTest {
public:
    InteractionObjectIdTest() : entities_(testing_support::MakePieceServices(app())) {}
    // Makes a piece from a template and gives it the id a test wants, so expected ids can be
    // written as plain numbers.
    BasePoolingBuilding& Piece(int32_t id) {
        auto& piece = *entities_.CreateTemplateObject(BuildItemId::Floor).GetComponent<BasePoolingBuilding>();
        piece.id = id;
        return piece;
    }
    Torvane::EntitiesManager& entities_;
};

TEST_F(InteractionObjectIdTest, TheIdComesFromAFixedNumberThePieceTheViewOrTheSceneNumbering) {
    struct Case {
        std::string name;
        std::function<InteractionObject&(InteractionObjectIdTest&)> make;
        int32_t id;
        int32_t childIndex;
    };
    const std::vector<Case> cases = {
        {"inside a piece",
         [](InteractionObjectIdTest& t) -> InteractionObject& { return UseUnder(&t.Piece(12).transform()); },
         12, 0},
        {"under a view only",
         [](InteractionObjectIdTest&) -> InteractionObject& {
             engine::SceneObject& holder = engine::SceneObject::Create("Holder");
             holder.AddComponent<engine::NetworkView>().SetViewId(5);
             return UseUnder(&holder.transform());
         },
         static_cast<int32_t>(0x80000005u), -1},
        {"fixed by its owner",
         [](InteractionObjectIdTest& t) -> InteractionObject& {
             InteractionObject& use = UseUnder(&t.Piece(3).transform());
             // The parent piece has id 3, so reading back this number shows that a fixed id wins
             // over the piece's.
             use.internalId = -2147483647;
             use.isStaticId = true;
             return use;
         },
         -2147483647, -1},  // a fixed id is not the piece's: it is no child of the piece
        {"in no piece and under no view",
         [](InteractionObjectIdTest&) -> InteractionObject& { return UseUnder(nullptr); }, -1, -1},
    };
    for (const Case& c : cases) {
        InteractionObject& use = c.make(*this);
        EXPECT_EQ(static_cast<int32_t>(use.id), c.id) << c.name;
        EXPECT_EQ(use.ChildIndex(), c.childIndex) << c.name;
    }
}

TEST_F(InteractionObjectIdTest, TwoUsePointsOfAPieceShareItsIdAndATakenPieceIdFollowsReuse) {
    BasePoolingBuilding& piece = Piece(40);
    CountingUse& first = UseUnder(&piece.transform(), "A");
    CountingUse& second = UseUnder(&piece.transform(), "B");
    EXPECT_EQ(static_cast<int32_t>(first.id), 40);
    EXPECT_EQ(static_cast<int32_t>(second.id), 40);
    // The id alone cannot tell A from B; the child index does, and Find needs both.
    EXPECT_EQ(first.ChildIndex(), 0);
    EXPECT_EQ(second.ChildIndex(), 1);
    EXPECT_EQ(InteractionObject::Find(40, 1), &second);

    second.internalId = 900;
    second.isStaticId = true;
    EXPECT_EQ(static_cast<int32_t>(second.id), 900) << "a fixed id holds while enabled";
    // Disabling removes the object from the lookup and enabling it again drops the fixed id, so an
    // owner that wants to keep one has to set it anew.
    second.SetEnabled(false);
    EXPECT_EQ(InteractionObject::Find(900, 1), nullptr) << "a disabled object leaves the cache";
    second.SetEnabled(true);
    piece.id = 41;
    EXPECT_EQ(static_cast<int32_t>(second.id), 41) << "re-enabling forgets the fixed id";
    // In the table above a fixed id came with child index -1, but there it was set before the
    // index was first asked for. Here the index was already 1 and survives.
    EXPECT_EQ(second.ChildIndex(), 1) << "the child index is kept";
}

TEST_F(InteractionObjectIdTest, SceneNumberingSkipsViewsAndDoesNotDependOnCreationOrder) {
    engine::SceneObject& viewHolder = engine::SceneObject::Create("Viewed");
    viewHolder.AddComponent<engine::NetworkView>().SetViewId(9);
    CountingUse& viewed = UseUnder(&viewHolder.transform());
    // Zeta is created before Alpha yet gets the higher number, so peers that create their objects
    // in a different order still agree. The viewed object takes no number and leaves no gap.
    CountingUse& late = UseUnder(nullptr, "Zeta");
    CountingUse& early = UseUnder(nullptr, "Alpha");
    InteractionObject::UpdateIds();
    EXPECT_EQ(static_cast<int32_t>(early.id), 0);
    EXPECT_EQ(static_cast<int32_t>(late.id), 1);
    EXPECT_EQ(static_cast<int32_t>(viewed.id), static_cast<int32_t>(0x80000009u))
        << "the view's id, not a number";
}

TEST_F(InteractionObjectIdTest, TheDistanceBoundIsInclusiveAndAnAxeInHandRefusesEveryUse) {
    // A player assembled by hand with only the parts CanInteract needs: an inventory whose active
    // slot points at a one-cell hand.
    engine::SceneObject& object = engine::SceneObject::Create("Player");
    PlayerInventory& inventory = object.AddComponent<PlayerInventory>();
    Player& player = object.AddComponent<Player>();
    player.Inventory = inventory;
    auto& hand = engine::SceneObject::Create("Hand").AddComponent<Torvane::UI::Slots::SlotModel>();
    hand.Init(1);
    inventory.activeSlot = engine::SceneObject::Create("Active").AddComponent<ActiveItem>();
    inventory.activeSlot->slotModel = hand;
    CountingUse& use = UseUnder(nullptr);
    struct Case {
        ItemType held;
        float distance;
        bool usable;
    };
    // Exactly 3.0 is still in reach and 3.01 is not. The axe is refused even at 0.5, while the
    // hammer at the same distance is allowed, so it is not tools in general that block a use.
    for (const Case& c : {Case{ItemType::None, 3.0f, true}, Case{ItemType::None, 3.01f, false},
                          Case{ItemType::Axe, 0.5f, false}, Case{ItemType::Hammer, 0.5f, true}}) {
        hand.SetSlotModelAt(0, static_cast<int32_t>(c.held), 100, 1, c.held == ItemType::None ? 0 : 1, "");
        EXPECT_EQ(use.CanInteract(c.distance, player), c.usable)
            << static_cast<int>(c.held) << " at " << c.distance;
    }
}

TEST_F(InteractionObjectIdTest, AKindWithoutStateToPushSaysSo) {
    // CountingUse does not override this method, so the call lands in the base class, whose
    // warning carries the object's name.
    UseUnder(nullptr, "Plain").UpdateRemoteInteractionObject();
    EXPECT_TRUE(log().Contains("Warning.Plain not implemented method UpdateRemoteInteractionObject",
                               engine::LogLevel::Warning));
}

TEST(CompressToByteFlagsTest, TheFirstFlagIsTheLowestBit) {
    // Flags 0, 2 and 3 are set, giving 1 + 4 + 8 = 13. Read as binary, the arguments appear from
    // right to left, and the eighth flag alone gives 128.
    EXPECT_EQ(AdditionalRPCs::CompressToByteFlags(true, false, true, true), 0b1101);
    EXPECT_EQ(AdditionalRPCs::CompressToByteFlags(false, false, false, false, false, false, false, true),
              0x80);
    EXPECT_TRUE(AdditionalRPCs::FlagAt(0b0100, 2));
    EXPECT_FALSE(AdditionalRPCs::FlagAt(0b0100, 1));
}

using UsePointsInRoomTest = DevicesRoomTest;

TEST_F(UsePointsInRoomTest, AReplayReachesOnlyItsOwnUsePointAndLeavesTheSentCellInTheCopysHand) {
    CountingUse* guestUses[2] = {};
    guest_->app();
    BasePoolingBuilding& guestPiece = guest_->Built(BuildItemId::Floor, engine::Vector3{0.0f});
    guestUses[0] = &UseUnder(&guestPiece.transform(), "A");
    guestUses[1] = &UseUnder(&guestPiece.transform(), "B");
    const int32_t pieceId = guestPiece.id;
    host_->app();
    auto* view = host_->player().GetComponent<engine::NetworkView>();
    // Sent by hand with piece id, child index 1 and the held cell, so use point B must react and A
    // must not.
    view->RPC("RPC_InteractWithObject", engine::RpcTarget::Others, pieceId, 1,
              static_cast<int32_t>(ItemType::Cup), 80, 1, 1, std::string());
    // No piece on the guest has this id. The message carries a full cup where the first had an
    // empty one, so the copy's hand shows which of the two was written last.
    view->RPC("RPC_InteractWithObject", engine::RpcTarget::Others, pieceId + 100, 0,
              static_cast<int32_t>(ItemType::CupFull), 70, 1, 1, std::string());
    ASSERT_TRUE(StepUntil([&] { return guestUses[1]->forcedUses == 1; }));
    // A few more frames let the second message arrive and would also bring out a repeated use.
    StepBoth(3);
    EXPECT_EQ(guestUses[0]->forcedUses, 0);
    EXPECT_EQ(guestUses[1]->forcedUses, 1);
    Player& copy = guest_->CopyOf(host_->player());
    EXPECT_EQ(copy.Inventory->activeSlot->slotModel->GetItemType(), ItemType::CupFull)
        << "a replay of a missing object still writes the cell";
}

TEST_F(UsePointsInRoomTest, AStateMessageIsTakenOnlyFromTheOwnerOfTheChannel) {
    guest_->app();
    CountingUse& target = UseUnder(nullptr, "Target");
    target.internalId = 77;
    target.isStaticId = true;
    host_->app();
    CountingUse& hostTarget = UseUnder(nullptr, "Target");
    // Both sides hold a target with the same fixed id, so each message has somewhere to land and
    // only the sender decides whether it is taken.
    hostTarget.internalId = 77;
    hostTarget.isStaticId = true;

    host_->app();
    host_->player().AdditionalRPCs->UpdateInteractionObject(77, engine::ObjectArray{int32_t{5}});
    ASSERT_TRUE(StepUntil([&] { return target.states.size() == 1; }));
    // The value is sent as an int32_t and has to be read as the same type; the null check comes
    // before the pointer is used.
    const int32_t* value = target.states.front().front().As<int32_t>();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, 5);

    // The guest speaks on its copy of the host's channel: not the channel's owner.
    Player& hostCopy = guest_->CopyOf(host_->player());
    guest_->app();
    hostCopy.GetComponent<engine::NetworkView>()->RPC("RPC_UpdateInteractionObject",
                                                      engine::RpcTarget::Others, int32_t{77},
                                                      engine::ObjectArray{int32_t{6}});
    // A message that must not arrive cannot be waited for, so the test gives it 20 frames before
    // it looks.
    StepBoth(20);
    EXPECT_TRUE(hostTarget.states.empty());
}

}  // namespace
}  // namespace devices_test
