/*
 * Runs pickups across a room of three peers, a master (0) and two guests (1 and 2), and compares
 * what each of them ends up with. A guest takes items at once and sends a claim; the master
 * replays it on its own copy of that guest, and the guest gives back what the master could not
 * place. On runs code as one peer, code outside it acts as the master, and StepAll or StepUntil
 * lets messages travel. Checks made before a step thus see the local guess, and checks after it
 * the agreed result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/items/PickableTemplates.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/items/BasePickable.hpp"
#include "game/items/PvPItemPickable.hpp"
#include "game/items/SlotModel.hpp"
#include "game/items/WaterFloating.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/stats/CharacterStats.hpp"
#include "tests/game/items/PickupRoom.hpp"

namespace items_test {
namespace {

using Torvane::ItemType;
using Torvane::UI::Slots::SlotModel;
using Torvane::UI::Slots::SlotModel_t;

constexpr const char* kCrate = "TestClaimedCrate";
constexpr const char* kArenaWeapon = "TestArenaWeapon";

// A networked pickable whose take is claimed from the master.
class ClaimedCrate final : public BasePickable {
public:
    void OnPickUp(Player&) override { PickupSlotModel(true, true); }
};

// The crate starts without cells on each peer; its contents are set on the master and sent
// afterwards.
void BuildCrate(engine::SceneObject& root) {
    root.AddComponent<engine::NetworkView>();
    auto& cells = root.AddComponent<SlotModel>();
    cells.Init(0);
    root.AddComponent<ClaimedCrate>().slotModel = &cells;
}

void BuildArenaWeapon(engine::SceneObject& root) {
    root.AddComponent<engine::NetworkView>();
    auto& cells = root.AddComponent<SlotModel>();
    cells.Init(0);
    root.AddComponent<PvPItemPickable>().slotModel = &cells;
}

// An undamaged stack with a limit of 20 and empty data.
SlotModel_t Cell(ItemType type, int32_t quantity) {
    return SlotModel_t{static_cast<int32_t>(type), 0, 20, quantity, std::string()};
}

class PickupProtocolTest : public PickupRoom {
protected:
    void SetUp() override {
        OpenRoom(2);
        for (size_t i = 0; i < PeerCount(); ++i)
            On(i, [&] {
                // A networked Instantiate refers to its template by name and each peer builds its
                // own copy, so both templates must be registered on all three.
                Peer(i).templates().Register(kCrate, BuildCrate);
                Peer(i).templates().Register(kArenaWeapon, BuildArenaWeapon);
            });
    }

    // The master makes a crate over the network holding these cells; every peer has it then.
    int32_t MakeCrate(const std::vector<SlotModel_t>& cells) {
        engine::SceneObject* object =
            engine::RoomService::Get().Instantiate(kCrate, {}, engine::kIdentityRotation);
        auto* crate = object->GetComponent<BasePickable>();
        // This fills the master's copy only. The guests get the contents from UpdateSlotModel
        // below, which has to wait until they have a crate with this view id to receive them.
        crate->slotModel->Init(cells);
        const int32_t id = crate->ViewID();
        EXPECT_TRUE(StepUntil([&] {
            return On(1, [&] { return BasePickable::FindByViewId(id) != nullptr; }) &&
                   On(2, [&] { return BasePickable::FindByViewId(id) != nullptr; });
        }));
        crate->UpdateSlotModel();
        StepAll(3);
        EXPECT_EQ(ContentsOn(1, id), ContentsOn(0, id));
        return id;
    }
    // A peer's copy of the crate as "Planks x4 ..."; "gone" when it has none.
    std::string ContentsOn(size_t peer, int32_t viewId) {
        return On(peer, [&] {
            BasePickable* crate = BasePickable::FindByViewId(viewId);
            if (!crate) return std::string("gone");
            std::string text;
            // Empty cells are left out, so a crate that exists but holds nothing gives "", which
            // differs from "gone".
            for (const SlotModel_t& cell : crate->slotModel->GetSlotModels())
                if (cell.quantity > 0)
                    text += engine::EnumName(cell.itemType()) + " x" + std::to_string(cell.quantity) + " ";
            return text;
        });
    }
    // The peer must still have the crate, since the lookup result is used unchecked.
    void TakeOn(size_t peer, int32_t viewId) {
        On(peer, [&] { BasePickable::FindByViewId(viewId)->OnPickUp(PlayerOf(peer)); });
    }
    // The master's copy of a guest's player object.
    Player& MastersCopyOf(size_t guest) {
        // The actor number is the same for the whole room, so it is read on the guest and then
        // used on the master to find the copy there.
        const int32_t actor = On(guest, [] { return engine::RoomService::Get().localPlayer().actorNumber; });
        Player* copy = TorvanePlayerManager::GetPlayerByActorNumber(actor);
        EXPECT_NE(copy, nullptr);
        EXPECT_NE(copy, &PlayerOf(0));
        // The expectations above don't stop the test, so the master's own player stands in to give
        // a valid reference after a failed lookup.
        return copy ? *copy : PlayerOf(0);
    }
    int32_t GuestCount(size_t guest, ItemType type) {
        return On(guest, [&] { return CountOf(PlayerOf(guest), type); });
    }
};

struct ClaimCase {
    std::string name;
    int32_t roomOnMaster;  // planks that still fit in the master's copy of the guest; -1: all
    bool crateLostOnMaster;
    int32_t guestKeeps;
    std::string crateAfter;  // on the master and the guest alike
};

class SingleClaimTest : public PickupProtocolTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(SingleClaimTest, TheGuestKeepsWhatTheMasterPlacedInItsCopy) {
    const ClaimCase& c = GetParam();
    const int32_t crate = MakeCrate({Cell(ItemType::Planks, 10)});
    // Filling only the master's copy makes it disagree with the guest's real inventory, which
    // still has room for all 10 planks. That gap is what forces a correction.
    if (c.roomOnMaster >= 0) FillCells(MastersCopyOf(1), c.roomOnMaster);
    // Destroys the crate on the master alone; the guest still sees its copy and can take from it.
    if (c.crateLostOnMaster) engine::DestroyImmediate(BasePickable::FindByViewId(crate)->gameObject());

    TakeOn(1, crate);
    // No step has run yet, so this is the guest's own result before the master has answered.
    EXPECT_EQ(GuestCount(1, ItemType::Planks), 10) << "the guest takes at once";
    StepAll(10);

    // In the PartFits row the master places 4 of the 10 planks and leaves 6 in the crate, so the
    // guest has to return 6 and keeps 4.
    EXPECT_EQ(GuestCount(1, ItemType::Planks), c.guestKeeps);
    EXPECT_EQ(ContentsOn(0, crate), c.crateAfter);
    // When the master lost the crate by a local destroy, the guests' copies are not part of what
    // this test settles.
    if (!c.crateLostOnMaster) {
        EXPECT_EQ(ContentsOn(1, crate), c.crateAfter);
        EXPECT_EQ(ContentsOn(2, crate), c.crateAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(Claims, SingleClaimTest,
                         testing::Values(ClaimCase{"EverythingFits", -1, false, 10, "gone"},
                                         ClaimCase{"PartFits", 4, false, 4, "Planks x6 "},
                                         ClaimCase{"TheCopyIsFull", 0, false, 0, "Planks x10 "},
                                         ClaimCase{"TheMasterNoLongerHasIt", -1, true, 0, "gone"}),
                         [](const testing::TestParamInfo<ClaimCase>& info) { return info.param.name; });

TEST_F(PickupProtocolTest, TheSecondOfTwoGuestsGetsBackItsExcessByItemId) {
    const int32_t crate = MakeCrate({Cell(ItemType::Planks, 10), Cell(ItemType::Rope, 3)});
    // Both guests take 10 planks and 3 rope locally before any message moves. The master places 6
    // planks for guest 1 and stops there, leaving 4 planks and 3 rope. Guest 2's claim then finds
    // just those, so it keeps 4 planks and 3 rope and returns 6 planks.
    FillCells(MastersCopyOf(1), 6);
    TakeOn(1, crate);
    TakeOn(2, crate);
    StepAll(10);

    EXPECT_EQ(GuestCount(1, ItemType::Planks), 6);
    EXPECT_EQ(GuestCount(1, ItemType::Rope), 0) << "the replay stops at the planks that did not fit";
    EXPECT_EQ(GuestCount(2, ItemType::Planks), 4);
    EXPECT_EQ(GuestCount(2, ItemType::Rope), 3);
    for (size_t peer = 0; peer < PeerCount(); ++peer) EXPECT_EQ(ContentsOn(peer, crate), "gone") << peer;
}

TEST_F(PickupProtocolTest, OneSeedRollsTheSameBarrelOnEveryPeerAtOneLevel) {
    // The roll depends on the player level as well as the seed, so each peer gives its own player
    // the same level before the barrel is made.
    for (size_t peer = 0; peer < PeerCount(); ++peer)
        On(peer, [&] { PlayerOf(peer).Stats->SetPlayerLevel(12, false); });
    engine::SceneObject* barrel = engine::RoomService::Get().Instantiate(
        content::DebrisTemplateName(WaterPickableType::Barrel), {}, engine::kIdentityRotation);
    const int32_t id = barrel->GetComponent<BasePickable>()->ViewID();
    ASSERT_TRUE(StepUntil([&] {
        return On(1, [&] { return BasePickable::FindByViewId(id) != nullptr; }) &&
               On(2, [&] { return BasePickable::FindByViewId(id) != nullptr; });
    }));
    // The test sends no contents here, so equal strings mean that the peers rolled alike. The
    // check against "" keeps three empty barrels from passing.
    const std::string onMaster = ContentsOn(0, id);
    EXPECT_NE(onMaster, "");
    EXPECT_EQ(ContentsOn(1, id), onMaster);
    EXPECT_EQ(ContentsOn(2, id), onMaster);
}

TEST_F(PickupProtocolTest, APullIsAcceptedOnlyForTheSendersOwnPlayerObject) {
    engine::SceneObject* barrel = engine::RoomService::Get().Instantiate(
        content::DebrisTemplateName(WaterPickableType::Barrel), {}, engine::kIdentityRotation);
    const int32_t id = barrel->GetComponent<BasePickable>()->ViewID();
    ASSERT_TRUE(StepUntil([&] { return On(1, [&] { return BasePickable::FindByViewId(id) != nullptr; }); }));
    const int32_t mastersView = TorvanePlayerManager::GetNetViewID(PlayerOf(0));
    // The refused case runs first, while the barrel is still unpulled. In the other order the
    // accepted pull would already have set the state, and the refusal could not be told from it.
    for (const bool own : {false, true}) {
        On(1, [&] {
            auto* floating = BasePickable::FindByViewId(id)->GetComponent<WaterFloating>();
            // Guest 1 sends both calls; what differs is whose player object it names, the master's
            // or its own.
            const int32_t viewId = own ? TorvanePlayerManager::GetNetViewID(PlayerOf(1)) : mastersView;
            floating->GetComponent<engine::NetworkView>()->RPC("RPC_SetPullingState",
                                                               engine::RpcTarget::Others, true, viewId);
        });
        StepAll(5);
        const WaterFloating& onMaster = *barrel->GetComponent<WaterFloating>();
        EXPECT_EQ(onMaster.forcePulling, own);
        EXPECT_EQ(static_cast<bool>(onMaster.instigator), own);
    }
    EXPECT_TRUE(log().Contains("RPC_SetPullingState for a player object", engine::LogLevel::Warning));
}

TEST_F(PickupProtocolTest, APartialTakeOfAnArenaWeaponRemovesItForEveryone) {
    engine::SceneObject* object =
        engine::RoomService::Get().Instantiate(kArenaWeapon, {}, engine::kIdentityRotation);
    auto* weapon = object->GetComponent<PvPItemPickable>();
    // The arena weapon holds one bow, and its pickup hands out arrows along with it.
    weapon->Init(SlotModel_t{static_cast<int32_t>(ItemType::Bow), 100, 1, 1, std::string()});
    const int32_t id = weapon->ViewID();
    ASSERT_TRUE(StepUntil([&] { return On(1, [&] { return BasePickable::FindByViewId(id) != nullptr; }); }));
    On(1, [&] {
        // All cells are filled first, then cell 0 is overwritten with 15 arrows of at most 20.
        // That leaves room for exactly 5 arrows and none for the bow.
        FillCells(PlayerOf(1), 0);
        PlayerOf(1).Inventory->AllInventoryCells()[0]->SetSlotModelAt(
            0, static_cast<int32_t>(ItemType::BowArrow_Level1), 0, 20, 15, "");
        BasePickable::FindByViewId(id)->OnPickUp(PlayerOf(1));
    });
    StepAll(10);
    EXPECT_EQ(GuestCount(1, ItemType::BowArrow_Level1), 20) << "five arrows fit, the bow does not";
    EXPECT_EQ(GuestCount(1, ItemType::Bow), 0);
    // Although the bow was not taken, the pickable disappears for all peers; unlike the crate, it
    // keeps no remainder.
    for (size_t peer = 0; peer < PeerCount(); ++peer) EXPECT_EQ(ContentsOn(peer, id), "gone") << peer;
}

TEST_F(PickupProtocolTest, IslandPickablesWithoutAViewAreClaimedAndSpreadByInternalId) {
    // These objects have no network view, so peers can only agree on them by number. Both peers
    // create Rock and then Shell, which makes Shell number 1 on each; another order on one side
    // would pair different objects.
    for (size_t peer = 0; peer < 2; ++peer)
        On(peer, [&] {
            for (const char* name : {"Rock", "Shell"}) {
                engine::SceneObject& object = engine::SceneObject::Create(name);
                auto& cells = object.AddComponent<SlotModel>();
                cells.Init({Cell(ItemType::Planks, 10)});
                object.AddComponent<ClaimedCrate>().slotModel = &cells;
            }
            BasePickable::UpdateIds();
        });
    const auto contentsOf = [&](size_t peer) {
        return On(peer, [&] {
            BasePickable* shell = BasePickable::FindByInternalId(1);
            if (!shell) return std::string("gone");
            // Reads the quantity directly, so an emptied shell that still exists shows "0" and not
            // "gone".
            return std::to_string(shell->slotModel->quantity[0]);
        });
    };
    // The master has room for 4 of the 10 planks, so 6 remain in the shell.
    FillCells(PlayerOf(0), 4);
    BasePickable::FindByInternalId(1)->OnPickUp(PlayerOf(0));
    StepAll(5);
    EXPECT_EQ(contentsOf(0), "6");
    EXPECT_EQ(contentsOf(1), "6") << "the master's take reaches the guest by internal id";

    // The guest takes the remaining 6. The master then removes its shell, while the guest's copy
    // stays with a quantity of 0.
    On(1, [&] { BasePickable::FindByInternalId(1)->OnPickUp(PlayerOf(1)); });
    StepAll(10);
    EXPECT_EQ(GuestCount(1, ItemType::Planks), 6);
    EXPECT_EQ(contentsOf(0), "gone");
    EXPECT_EQ(contentsOf(1), "0") << "the emptied contents still arrive";
}

// One claim sent by hand, described by who sends it, whose player object carries it and whether
// its arrays match in length.
struct ForgedCase {
    std::string name;
    size_t sender;
    std::string method;
    bool onOwnChannel;  // sent on the sender's own channel, else on the other guest's
    bool even;
    std::string warning;  // logged on the master
};

class ForgedClaimTest : public PickupProtocolTest, public testing::WithParamInterface<ForgedCase> {};

TEST_P(ForgedClaimTest, IsDroppedAndTheCrateStaysWhole) {
    const ForgedCase& c = GetParam();
    const int32_t crate = MakeCrate({Cell(ItemType::Planks, 10)});
    // The guests are peers 1 and 2, so 3 minus one of them gives the other.
    const size_t channelOf = c.onOwnChannel ? c.sender : 3 - c.sender;
    const int32_t channelActor =
        On(channelOf, [] { return engine::RoomService::Get().localPlayer().actorNumber; });
    On(c.sender, [&] {
        Player* channel = TorvanePlayerManager::GetPlayerByActorNumber(channelActor);
        // A failed assertion leaves only this lambda, not the test body, so the checks after it
        // still run.
        ASSERT_NE(channel, nullptr);
        // The claim names one item. Two conditions for it make the arrays uneven, one keeps them
        // matched.
        const engine::Bytes conditions = c.even ? engine::Bytes{0} : engine::Bytes{0, 0};
        channel->GetComponent<engine::NetworkView>()->RPC(
            c.method, engine::RpcTarget::MasterClient, crate,
            std::vector<int16_t>{static_cast<int16_t>(ItemType::Planks)}, conditions, engine::Bytes{10},
            std::vector<std::string>{""});
    });
    StepAll(10);
    EXPECT_EQ(ContentsOn(0, crate), "Planks x10 ");
    // An empty warning in the row means that no log line is checked, just that the crate still
    // holds its 10 planks.
    if (!c.warning.empty()) {
        EXPECT_TRUE(log().Contains(c.warning, engine::LogLevel::Warning)) << c.warning;
    }
}

// Each row breaks one rule. The first uses the sender's own player object with uneven arrays; the
// second has matching arrays, but guest 2 sends them through the player object of guest 1.
INSTANTIATE_TEST_SUITE_P(Forged, ForgedClaimTest,
                         testing::Values(ForgedCase{"UnevenArrays", 1, "RPC_NetBasePickablePickupOnMaster",
                                                    true, false, "arrays differ in length"},
                                         ForgedCase{"OnAnotherPlayersChannel", 2,
                                                    "RPC_NetBasePickablePickupOnMaster", false, true, ""}),
                         [](const testing::TestParamInfo<ForgedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace items_test
