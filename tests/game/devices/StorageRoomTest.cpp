/*
 * Tests storage pieces shared by two or three peers: who may hold one, how its contents and name
 * travel, and how both survive a save. A storage is held through ActiveUser on the chest and
 * OpenedChest on the player, and much of what follows checks that these agree on each peer. Three
 * fixtures build on one another: a chest on both peers, then helpers for saving and reloading the
 * host's world, then an open window with money. Every peer has its own singletons, so app() of the
 * right peer must be called before Instance() or a created object is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/InventoryLayout.hpp"
#include "content/ui/CodeKeypadContent.hpp"
#include "content/ui/EnvironmentTextsContent.hpp"
#include "content/ui/WindowLayout.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/serial/Record.hpp"
#include "engine/text/Localization.hpp"
#include "engine/text/TextFormat.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/GameManager.hpp"
#include "game/devices/doors/LockBaseBuilding.hpp"
#include "game/devices/storage/Chest.hpp"
#include "game/devices/storage/ChestInteractionObject.hpp"
#include "game/items/BaseItem.hpp"
#include "game/items/DatabaseItem.hpp"
#include "game/monetization/MoneyManager.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/ChestNameRPCs.hpp"
#include "game/network/TorvanePlayerManager.hpp"
#include "game/player/Interactions.hpp"
#include "game/saveload/WorldCreatorHelper.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/hud/EnvironmentTextController.hpp"
#include "game/ui/inventory/ChestInventoryGamepadSupport.hpp"
#include "game/ui/inventory/ChestInventoryWindow.hpp"
#include "game/ui/windows/UnlockCodeChestWindow.hpp"
#include "tests/game/devices/DevicesRoom.hpp"
#include "tests/game/devices/StorageTextEntry.hpp"

namespace devices_test {
namespace {

using Torvane::GameState;
using Torvane::Building::LockBaseBuilding;
using Torvane::UI::Slots::BaseSlotUI;

// The chest stands here on both peers, and the lock of the code test is built on the same spot.
const engine::Vector3 kChestPlace{0.0f, 0.0f, 2.0f};

// A plain chest built on both peers with the same id, and the peers' chest windows.
class StorageRoomTest : public DevicesRoomTest {
protected:
    void SetUp() override {
        DevicesRoomTest::SetUp();
        if (HasFatalFailure()) return;
        hostChest_ = &ChestOn(*host_);
        guestChest_ = &ChestOn(*guest_);
        // Messages name a storage by its id, so the two chests work as one only if their ids are
        // equal.
        ASSERT_EQ(hostChest_->Id(), guestChest_->Id());
    }

    static Chest& ChestOn(Peer& peer) {
        BasePoolingBuilding& piece = peer.Built(BuildItemId::Chest, kChestPlace);
        Chest* chest = piece.GetComponentInChildren<Chest>(true);
        EXPECT_NE(chest, nullptr);
        return *chest;
    }
    // The chest and its use object are separate components of one piece, so the way leads up to
    // the piece and down again.
    static ChestInteractionObject& UseOf(Chest& chest) {
        BasePoolingBuilding* piece = chest.GetComponentInParent<BasePoolingBuilding>(true);
        return *piece->GetComponentInChildren<ChestInteractionObject>(true);
    }
    // Makes a new canvas on the peer that was selected last, so callers must select the peer
    // first.
    static engine::ui::RectTransform& Canvas() {
        return engine::ui::RectOf(engine::ui::CreateUiObject("Canvas"));
    }
    // The peer's interface gets the chest window of the game's layout.
    static ChestInventoryWindow& ChestWindowOn(Peer& peer) {
        peer.app();
        auto& window = content::AddWindowObject<ChestInventoryWindow>(Canvas(), "ChestInventoryWindow");
        content::AddChestInventoryLayout(window);
        // The interface manager is where the game looks for the window, so a window that is not
        // entered there would never open.
        BaseUIManager::Instance()->ChestInventoryWindow = window;
        return window;
    }
    // Works as ChestWindowOn does, for the keypad: select the peer, lay the window out, then enter
    // it in that peer's interface manager.
    static UnlockCodeChestWindow& KeypadOn(Peer& peer) {
        peer.app();
        auto& keypad = content::AddWindowObject<UnlockCodeChestWindow>(Canvas(), "UnlockCodeChestWindow");
        content::AddCodeKeypadLayout(keypad);
        BaseUIManager::Instance()->UnlockCodeChestWindow = keypad;
        return keypad;
    }
    static GameState StateOn(Peer& peer) {
        peer.app();
        return Torvane::GameManager::Instance()->gameState();
    }
    // View ids settle which of two peers keeps a storage, so tests compare them instead of
    // assuming an order.
    static int32_t ViewIdOf(Peer& peer) {
        peer.app();
        return TorvanePlayerManager::GetNetViewID(peer.player());
    }
    // Does only the local press. The other peers learn of it while the apps step, so callers step
    // before looking at them.
    void OpenOn(Peer& peer, Chest& chest) {
        peer.app();
        UseOf(chest).Interact(peer.player(), true);
    }

    // Plain pointers to chests that the pieces own. They do not outlive SaveAndReload, which
    // rebuilds the host's pieces, so a test that reloads must fetch the chest again with
    // HostStorage.
    Chest* hostChest_ = nullptr;
    Chest* guestChest_ = nullptr;
};

TEST_F(StorageRoomTest, OfTwoPeersOpeningInOneFrameTheSmallerViewIdKeepsTheStorage) {
    ChestInventoryWindow& hostWindow = ChestWindowOn(*host_);
    ChestInventoryWindow& guestWindow = ChestWindowOn(*guest_);
    // Both open before any frame is stepped, so neither can know of the other and both believe
    // they hold the storage.
    OpenOn(*host_, *hostChest_);
    OpenOn(*guest_, *guestChest_);
    // Enough frames for the two claims to cross and for the loser to give way.
    StepBoth(12);

    // The rule is that the smaller view id wins. It is worked out here and the roles are assigned
    // from it, so the checks below hold whichever peer has the smaller one.
    const bool hostWins = ViewIdOf(*host_) < ViewIdOf(*guest_);
    Peer& winner = hostWins ? *host_ : *guest_;
    Peer& loser = hostWins ? *guest_ : *host_;
    Chest& winnerChest = hostWins ? *hostChest_ : *guestChest_;
    Chest& loserChest = hostWins ? *guestChest_ : *hostChest_;
    EXPECT_TRUE((hostWins ? hostWindow : guestWindow).IsOpenWindow());
    EXPECT_FALSE((hostWins ? guestWindow : hostWindow).IsOpenWindow());
    loser.app();
    EXPECT_EQ(loser.player().Interactions->OpenedChest.get(), nullptr);
    // A peer refers to another's player through its own copy, so the holder on the loser's side is
    // the loser's copy of the winner.
    EXPECT_EQ(loserChest.ActiveUser.get(), &loser.CopyOf(winner.player()));
    winner.app();
    EXPECT_EQ(winner.player().Interactions->OpenedChest.get(), &winnerChest);
    EXPECT_EQ(winnerChest.ActiveUser.get(), &winner.player())
        << "the loser's window closed without sending the contents, which would release it";
}

TEST_F(StorageRoomTest, AimingAtAStorageShowsItsNameOnlyOnTheAimingPlayersHudAsPlainText) {
    // Both peers get the texts, so that a label missing on the guest is a real result and not just
    // a HUD without one.
    for (Peer* peer : {host_.get(), guest_.get()}) {
        peer->app();
        content::AddEnvironmentTexts(engine::SceneObject::Create("Hud"));
    }
    host_->app();
    // The name contains markup, which must appear letter for letter in the label.
    hostChest_->SetNewName("<b>Box</b>");
    // False is aiming, true is a press.
    UseOf(*hostChest_).Interact(host_->player(), false);
    const ChestNameUIText& hostLabel = *EnvironmentTextController::Instance()->ChestNameUiText;
    EXPECT_EQ(hostLabel.timerText->text(), "<b>Box</b>");
    EXPECT_FALSE(hostLabel.timerText->supportRichText()) << "a name from a peer is no markup";
    StepBoth(1);
    host_->app();
    EXPECT_TRUE(hostLabel.timerText->gameObject().activeSelf());
    EXPECT_EQ(hostChest_->ActiveUser.get(), nullptr) << "aiming alone does not take the storage";

    guest_->app();
    // Replays on the guest a press made by the host's player, as a message from the host would.
    UseOf(*guestChest_).Interact(guest_->CopyOf(host_->player()), true);
    StepBoth(1);
    guest_->app();
    EXPECT_FALSE(EnvironmentTextController::Instance()->ChestNameUiText->timerText->gameObject().activeSelf())
        << "a replayed use shows nothing on another peer";
}

TEST_F(StorageRoomTest, ACellEmptiedDuringUseArrivesEmptyWithTheDatabasesStackForNothing) {
    guest_->app();
    // Both chests start with the same filled cell: five planks of condition 7 with data attached.
    // Every value the message has to clear therefore differs from its empty state.
    guestChest_->slots[0]->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Planks), 7, 20, 5, "{\"a\":1}");
    host_->app();
    hostChest_->slots[0]->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Planks), 7, 20, 5, "{\"a\":1}");
    OpenOn(*guest_, *guestChest_);
    StepBoth(2);
    guest_->app();
    guestChest_->slots[0]->ResetSlotAt(0);
    // Closing sends the contents and gives the storage up, so the emptied cell reaches the host
    // only now.
    guest_->player().Interactions->OnCloseChest();
    host_->app();
    ASSERT_TRUE(StepUntil([&] {
        host_->app();
        return hostChest_->slots[0]->IsEmpty();
    }));
    host_->app();
    const Chest::Cell cell = hostChest_->slots[0]->GetSlotModelAt(0).value();
    EXPECT_EQ(cell.propID, 0);
    EXPECT_EQ(cell.propCond, 0);
    EXPECT_EQ(cell.quantity, 0);
    // The fallback "?" tells missing data from empty data: the cell must have a text, and it must
    // be empty.
    EXPECT_EQ(cell.data.value_or("?"), "");
    // An empty cell takes the stack size the database gives for item 0, so the 20 of the planks
    // must not remain.
    EXPECT_EQ(cell.maxStack, Torvane::Database::DatabaseItem::Instance()->GetMaxStack(0));
    // The same closing must have freed the storage on the host too.
    EXPECT_FALSE(hostChest_->ActiveUser);
}

TEST_F(StorageRoomTest, AHolderWhoLeftTheRoomNoLongerHoldsTheStorage) {
    AddSecondGuest();
    ASSERT_FALSE(HasFatalFailure());
    Player& leaver = host_->CopyOf(secondGuest_->player());
    host_->app();
    // The holder is written directly, as if the second guest had opened the storage before
    // leaving.
    hostChest_->ActiveUser = leaver;
    // Destroying the peer is what makes it leave the room. The host's copy of its player goes with
    // it, so `leaver` is not used after this.
    secondGuest_.reset();
    ASSERT_TRUE(StepUntil([&] {
        host_->app();
        return !hostChest_->ActiveUser;
    }));
    // A storage still marked as held would refuse this press, so opening it proves that the mark
    // is really gone.
    OpenOn(*host_, *hostChest_);
    StepBoth(2);
    host_->app();
    EXPECT_EQ(host_->player().Interactions->OpenedChest.get(), hostChest_);
    EXPECT_EQ(hostChest_->ActiveUser.get(), &host_->player());
}

TEST_F(StorageRoomTest, AnOpeningMessageNamingAnotherPlayerIsDropped) {
    AddSecondGuest();
    ASSERT_FALSE(HasFatalFailure());
    // The guest is the rightful holder before the false message arrives.
    OpenOn(*guest_, *guestChest_);
    StepBoth(3);
    guest_->app();
    const int32_t useId = UseOf(*guestChest_).id;
    // The claim has to name a smaller view id than the holder's. Otherwise it would lose by the
    // ordinary rule and the sender check would not be tested.
    ASSERT_LT(ViewIdOf(*host_), ViewIdOf(*guest_));
    // The second guest claims that the host, whose view id is smaller, opened the storage.
    const int32_t hostView = ViewIdOf(*host_);
    secondGuest_->app();
    // The message comes from the second guest but carries the host's view id, and that mismatch is
    // the reason to drop it.
    secondGuest_->player().AdditionalRPCs->UpdateInteractionObject(useId, {hostView});
    StepBoth(10);
    guest_->app();
    EXPECT_EQ(guest_->player().Interactions->OpenedChest.get(), guestChest_);
    EXPECT_EQ(guestChest_->ActiveUser.get(), &guest_->player());
    EXPECT_TRUE(guest_->log().Contains("names another player than its sender"));
}

TEST_F(StorageRoomTest, UnevenContentsAreRefusedButStillReleaseTheStorage) {
    guest_->app();
    // Marks the storage as used by the host on the guest's side, so its release can be seen there.
    guestChest_->ActiveUser = guest_->CopyOf(host_->player());
    host_->app();
    // Sent by hand, because the arrays must not match: the first has two entries and the others
    // have one.
    host_->player().AdditionalRPCs->GetComponent<engine::NetworkView>()->RPC(
        "RPC_UpdateChest", engine::RpcTarget::Others, hostChest_->Id(), engine::Bytes{1, 2},
        std::vector<int16_t>{static_cast<int16_t>(ItemType::Rope)}, engine::Bytes{0}, engine::Bytes{3},
        std::vector<std::string>{""});
    // The bad contents must not keep the storage taken, or nobody on this peer could open it
    // again.
    ASSERT_TRUE(StepUntil([&] {
        guest_->app();
        return !guestChest_->ActiveUser;
    }));
    guest_->app();
    // Nothing of the message may be applied, not even the one entry that is complete in all
    // arrays.
    EXPECT_TRUE(guestChest_->slots[1]->IsEmpty());
}

TEST_F(StorageRoomTest, AStoragesNameReachesThePeersDecodedAndSaved) {
    struct Case {
        std::string sent;
        std::string shown;
    };
    // The second name holds a byte that is not valid UTF-8. It must arrive as the replacement
    // character, with the text around it unchanged.
    for (const Case& c : {Case{"Tools", "Tools"}, Case{"Bad \xff end", "Bad \xef\xbf\xbd end"}}) {
        host_->app();
        hostChest_->SetNewName(c.sent);
        host_->player().GetComponent<ChestNameRPCs>()->UpdateChestName(*hostChest_);
        EXPECT_TRUE(StepUntil([&] {
            guest_->app();
            return guestChest_->humanName == c.shown;
        })) << c.sent;
        guest_->app();
        // The name has to be in the guest's save model as well as on the live chest.
        ASSERT_NE(guestChest_->GetChestSaveModel(), nullptr);
        EXPECT_EQ(guestChest_->GetChestSaveModel()->humanName.value_or(""), c.shown);
    }
}

// The host's world: its storage pieces, locks and counter.
class StorageHostTest : public StorageRoomTest {
protected:
    // The host's world written and read back, its pieces torn down and rebuilt from it.
    void SaveAndReload() {
        SaveLoadManager& saves = host_->saves();
        // The text must be taken before the pieces are torn down, because removing pieces may
        // change the records.
        const std::string text = engine::SerializeRecord(saves.SavingData);
        saves.DespawnAllBuildings();
        SavingData loaded;
        ASSERT_TRUE(engine::DeserializeRecord(text, loaded));
        saves.SavingData = std::move(loaded);
        // Builds new objects from the records, so pointers to the host's earlier pieces are stale
        // from here on; look them up again by id.
        WorldCreatorHelper(saves.SavingData, false).Build();
    }
    // Finds a storage by its piece's id, which a reload keeps. Null means that no piece has that
    // id.
    Chest* HostStorage(int32_t id) {
        host_->app();
        BasePoolingBuilding* piece = BasePoolingBuilding::GetById(id);
        return piece ? piece->GetComponentInChildren<Chest>(true) : nullptr;
    }
    void Press(UnlockCodeChestWindow& keypad, const std::string& digits) {
        host_->app();
        // Button n stands for digit n, so '5' minus '0' presses buttons[5]. A character that is no
        // digit would be out of range, and at() throws for it.
        for (char digit : digits) keypad.buttons.at(static_cast<size_t>(digit - '0'))->onClick().Raise();
    }
};

TEST_F(StorageHostTest, EveryStorageKindIsNamedFromTheWorldsCounter) {
    // All kinds draw on one counter. The order here does not matter, since the loop picks with the
    // remainder by five: number 2 is a nightstand, 5 a big chest and 7 a nightstand again.
    const std::vector<BuildItemId> kinds = {BuildItemId::BigChest, BuildItemId::Commode,
                                            BuildItemId::Nightstand, BuildItemId::Refrigerator,
                                            BuildItemId::Chest};
    Chest* last = nullptr;
    // Starts at 2 because the chest built in SetUp has already taken number 1.
    for (int32_t built = 2; built <= 10; ++built) {
        const BuildItemId kind = kinds[static_cast<size_t>(built) % kinds.size()];
        BasePoolingBuilding& piece =
            host_->Built(kind, engine::Vector3{2.0f * static_cast<float>(built), 0.0f, 4.0f});
        last = piece.GetComponentInChildren<Chest>(true);
        ASSERT_NE(last, nullptr) << engine::EnumName(kind);
        const std::string expected = engine::FormatText(
            engine::Localization::Current().GetText("DefaultChestName"), std::to_string(built));
        EXPECT_EQ(last->humanName, expected) << engine::EnumName(kind);
        ASSERT_NE(last->GetChestSaveModel(), nullptr) << engine::EnumName(kind);
        EXPECT_EQ(last->GetChestSaveModel()->humanName.value_or(""), expected);
    }
    // One for the chest of SetUp and nine from the loop, which makes ten.
    EXPECT_EQ(host_->saves().SavingData.chestLastId, 10);
}

TEST_F(StorageHostTest, AStorageRebuiltFromItsRecordHasItsCellsAndNameBack) {
    host_->app();
    // Kept because hostChest_ is no longer valid after the reload; the id is the way back to the
    // chest.
    const int32_t id = hostChest_->Id();
    hostChest_->slots[4]->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Rope), 3, 20, 6, "x");
    hostChest_->SetNewName("Ropes");
    // Writes the cells and the name into the save model. The cell was set directly on the chest,
    // so the change is not left to be saved by some later use.
    hostChest_->SaveData();
    SaveAndReload();
    Chest* loaded = HostStorage(id);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->humanName, "Ropes");
    EXPECT_EQ(loaded->slots[4]->GetItemType(), ItemType::Rope);
    EXPECT_EQ(loaded->slots[4]->GetCount(), 6);
    EXPECT_EQ(loaded->slots[4]->GetSlotModelAt(0)->data.value_or(""), "x");
    // A cell that was never filled must come back empty, so contents have not moved between cells.
    EXPECT_TRUE(loaded->slots[0]->IsEmpty());
}

TEST_F(StorageHostTest, AChestWithALockedLockOpensOnlyWithItsCodeAndStaysLocked) {
    UnlockCodeChestWindow& keypad = KeypadOn(*host_);
    ChestInventoryWindow& window = ChestWindowOn(*host_);
    BasePoolingBuilding* chestPiece = hostChest_->GetComponentInParent<BasePoolingBuilding>(true);
    auto& lock = static_cast<LockBaseBuilding&>(host_->Built(BuildItemId::Lock, kChestPlace));
    // The record's pid ties the lock to this chest. Standing on the same spot is not relied on
    // here.
    host_->saves().SavingData.locks.back().pid = chestPiece->id;
    lock.SetCode("2580");
    lock.SetLocked(true);

    OpenOn(*host_, *hostChest_);
    StepBoth(3);
    // The keypad must come up in place of the contents, since all later steps press its buttons.
    ASSERT_TRUE(keypad.IsOpenWindow());
    EXPECT_EQ(StateOn(*host_), GameState::ChestCode);
    Press(keypad, "1234");
    // The code is not judged at the last digit alone, so time is given before the result is read.
    StepSeconds(1.5f);
    EXPECT_FALSE(window.IsOpenWindow()) << "a wrong code opens nothing";
    host_->app();
    // Giving up has to undo the whole opening: the game state, the chest's holder and the player's
    // opened chest. If one were left, the second attempt below would start from a half-open
    // storage.
    keypad.CloseWindow();
    StepBoth(2);
    EXPECT_EQ(StateOn(*host_), GameState::InGame);
    host_->app();
    EXPECT_FALSE(hostChest_->ActiveUser) << "closing the keypad releases the storage";
    EXPECT_EQ(host_->player().Interactions->OpenedChest.get(), nullptr);

    // The same chest and lock again, now with the right code, after a failed try.
    OpenOn(*host_, *hostChest_);
    StepBoth(3);
    Press(keypad, "2580");
    StepSeconds(1.5f);
    EXPECT_TRUE(window.IsOpenWindow());
    EXPECT_EQ(StateOn(*host_), GameState::ChestInventory);
    host_->app();
    EXPECT_EQ(host_->player().Interactions->OpenedChest.get(), hostChest_);
    EXPECT_TRUE(lock.IsLocked()) << "opening by the code leaves the lock locked";
    EXPECT_EQ(lock.GetCode(), "2580");
    ASSERT_TRUE(lock._red);
    EXPECT_TRUE(lock._red->activeSelf());
}

// The contents message carries quantities as single bytes and item types as 16-bit signed numbers.
// A stack of 300 would arrive as 44, since 300 less 256 is 44, and a type from 32768 on would not
// fit. The cell counts per kind are pinned too, because both peers must agree on them.
TEST_F(StorageHostTest, StorageCellsAndItemsFitTheContentsMessagesWidths) {
    struct Case {
        BuildItemId kind;
        size_t cells;
    };
    float x = 0.0f;
    for (const Case& c :
         {Case{BuildItemId::Chest, 12}, Case{BuildItemId::BigChest, 20}, Case{BuildItemId::Commode, 25},
          Case{BuildItemId::Nightstand, 15}, Case{BuildItemId::Refrigerator, 20}}) {
        // Each piece gets its own place, two metres from the last.
        x += 2.0f;
        Chest* storage =
            host_->Built(c.kind, engine::Vector3{x, 0.0f, 8.0f}).GetComponentInChildren<Chest>(true);
        ASSERT_NE(storage, nullptr) << engine::EnumName(c.kind);
        EXPECT_EQ(storage->slots.size(), c.cells) << engine::EnumName(c.kind);
    }
    host_->app();
    for (const auto& item : Torvane::Database::DatabaseItem::Instance()->items) {
        EXPECT_LE(item->maxStack, 255) << engine::EnumName(item->itemType);
        EXPECT_LT(static_cast<int32_t>(item->itemType), 32768) << engine::EnumName(item->itemType);
    }
}

// The host's chest window over its chest.
class ChestWindowTest : public StorageHostTest {
protected:
    void SetUp() override {
        StorageHostTest::SetUp();
        if (HasFatalFailure()) return;
        window_ = &ChestWindowOn(*host_);
        // Created after ChestWindowOn, which has selected the host, so the money belongs to the
        // host.
        money_ = &engine::SceneObject::Create("Money").AddComponent<MoneyManager>();
    }
    void Open() {
        OpenOn(*host_, *hostChest_);
        StepBoth(2);
        // A failure here ends only Open(), not the test that called it.
        ASSERT_TRUE(window_->IsOpenWindow());
    }
    void Close() {
        host_->app();
        // Uses the window's own button, so closing also does what a player's closing does, such as
        // giving the storage up.
        window_->Button_Close();
        StepBoth(2);
    }
    MoneyManager& Money() {
        host_->app();
        return *money_;
    }

    ChestInventoryWindow* window_ = nullptr;
    MoneyManager* money_ = nullptr;
};

TEST_F(ChestWindowTest, CurrencyCellsArePaidOnOpeningAndNotAgainAfterASaveAndAReload) {
    host_->app();
    const int32_t id = hostChest_->Id();
    hostChest_->slots[2]->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Pearl), 0, 255, 5, "");
    hostChest_->slots[5]->SetSlotModelAt(0, static_cast<int32_t>(ItemType::ShellPearl), 0, 255, 3, "");
    hostChest_->SaveData();
    // The first reload makes the cells come from the record, so the payment is shown to work on a
    // loaded chest.
    SaveAndReload();
    hostChest_ = HostStorage(id);
    ASSERT_NE(hostChest_, nullptr);
    host_->app();
    // Balances are read before opening, as opening alone pays the cells out: 5 pearls and 3
    // shells.
    const int32_t pearls = Money().GetMoneyPearl();
    const int32_t shells = Money().GetMoneyShell();

    Open();
    host_->app();
    EXPECT_EQ(Money().GetMoneyPearl(), pearls + 5);
    EXPECT_EQ(Money().GetMoneyShell(), shells + 3);
    EXPECT_TRUE(hostChest_->slots[2]->IsEmpty());
    EXPECT_TRUE(hostChest_->slots[5]->IsEmpty());
    Close();

    // There is no SaveData call before this second reload. Opening and closing must have saved the
    // emptied cells themselves, or the old record would pay the same pearls twice.
    SaveAndReload();
    hostChest_ = HostStorage(id);
    ASSERT_NE(hostChest_, nullptr);
    Open();
    host_->app();
    EXPECT_EQ(Money().GetMoneyPearl(), pearls + 5) << "the reloaded chest holds no pearls any more";
    EXPECT_EQ(Money().GetMoneyShell(), shells + 3);
}

TEST_F(ChestWindowTest, AChestStackThatDoesNotFitLeavesItsRestInTheChest) {
    host_->app();
    hostChest_->slots[0]->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Planks), 0, 20, 10, "");
    Open();
    host_->app();
    ASSERT_FALSE(window_->inventorySlots.empty());
    // Fills every view with whole stacks of rope, so the one cell changed below is the only place
    // where planks can go.
    for (auto* slot : window_->inventorySlots)
        slot->slotModel->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Rope), 0, 20, 20, "");
    window_->inventorySlots[1]->slotModel->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Planks), 0, 20,
                                                          15, "");
    // Ten planks meet a cell with 15 of 20. Five fit and fill it to 20, and the other five stay in
    // the chest.
    window_->DoubleClick_ChestSlot(*window_->chestSlots[0]);
    EXPECT_EQ(window_->inventorySlots[1]->slotModel->GetCount(), 20);
    EXPECT_EQ(hostChest_->slots[0]->GetCount(), 5);
    ASSERT_NE(hostChest_->GetChestSaveModel(), nullptr);
    EXPECT_EQ((*hostChest_->GetChestSaveModel()->quants)[0], 5) << "the move is saved at once";
}

TEST_F(ChestWindowTest, RenamingToTheSameTextStillSendsTheName) {
    guest_->app();
    // Gives the guest a different name, so the arrival of the unchanged one can be seen.
    guestChest_->SetNewName("stale");
    Open();
    host_->app();
    const std::string name = hostChest_->humanName;
    // Confirms the very text the chest already has. Skipping it as no change would leave the guest
    // with its stale name.
    window_->RenameChest_Ok(name);
    EXPECT_EQ(window_->chestNameText->text(), name);
    EXPECT_EQ(StateOn(*host_), GameState::ChestInventory);
    EXPECT_TRUE(StepUntil([&] {
        guest_->app();
        return guestChest_->humanName == name;
    }));
}

TEST_F(ChestWindowTest, TheRenameEntryOpensOnTheNameAndItsOutcomesReachTheChest) {
    TextInputWindow& entry = TextEntryOn(*host_);
    Open();
    host_->app();
    // The name from before any renaming, which both outcomes below are compared with.
    const std::string name = hostChest_->humanName;
    window_->Button_RenameChestName();
    EXPECT_EQ(StateOn(*host_), GameState::RenameChest);
    ASSERT_TRUE(entry.IsOpenWindow());
    EXPECT_EQ(entry.newChestNameInput->text(), name);
    EXPECT_EQ(entry.newChestNameInput->characterLimit(), ChestInventoryWindow::kNameLimit);
    EXPECT_EQ(entry.titleText->text(), engine::Localization::Current().GetText("ChestRenameWindow/Title"));

    host_->app();
    // Typed but then refused with No, so the text must reach neither the chest nor the state it
    // goes back to.
    entry.SetText("Not kept");
    entry.Button_No();
    EXPECT_EQ(StateOn(*host_), GameState::ChestInventory);
    EXPECT_EQ(hostChest_->humanName, name) << "cancelling keeps the old name";

    guest_->app();
    // Again a wrong name on the guest, so that the confirmed but unchanged text leaves a visible
    // trace there.
    guestChest_->SetNewName("stale");
    host_->app();
    window_->Button_RenameChestName();
    // Nothing was typed this time, so Yes confirms the name the entry opened with.
    entry.Button_Yes();
    EXPECT_EQ(StateOn(*host_), GameState::ChestInventory);
    EXPECT_TRUE(StepUntil([&] {
        guest_->app();
        return guestChest_->humanName == name;
    })) << "the same text confirmed is still sent";
}

TEST_F(ChestWindowTest, AGamepadPickThenPlaceExchangesAcrossTheSidesAndSavesTheChest) {
    host_->app();
    hostChest_->slots[0]->SetSlotModelAt(0, static_cast<int32_t>(ItemType::Planks), 0, 20, 7, "");
    Open();
    host_->app();
    auto* gamepad = window_->GetComponent<ChestInventoryGamepadSupport>();
    ASSERT_NE(gamepad, nullptr) << "the layout carries the chest's gamepad support";
    // The target below is the view at index 2, so at least three are needed.
    ASSERT_GE(window_->inventorySlots.size(), 3u);
    BaseSlotUI& chestView = *window_->chestSlots[0];
    BaseSlotUI& inventoryView = *window_->inventorySlots[2];

    // Nothing lies in the chest's second cell, so there is nothing to pick up.
    gamepad->TryMoveItem(window_->chestSlots[1]);
    EXPECT_FALSE(gamepad->_lastSelectedSlot) << "an empty view is not picked";
    // The first call picks the view up and the second, on the same view, puts it back. The seven
    // planks must not have moved.
    gamepad->TryMoveItem(&chestView);
    gamepad->TryMoveItem(&chestView);
    EXPECT_FALSE(gamepad->_lastSelectedSlot) << "the picked view again only cancels";
    EXPECT_FALSE(chestView.Dragged());
    EXPECT_EQ(hostChest_->slots[0]->GetCount(), 7);

    // Picked again after the cancel, which shows that the cancel left nothing behind that blocks a
    // new pick.
    gamepad->TryMoveItem(&chestView);
    EXPECT_TRUE(chestView.Dragged());
    // The second view is on the inventory side and empty, so the exchange moves all seven planks
    // over and leaves the chest's cell empty.
    gamepad->TryMoveItem(&inventoryView);
    EXPECT_FALSE(chestView.Dragged());
    EXPECT_TRUE(hostChest_->slots[0]->IsEmpty());
    EXPECT_EQ(inventoryView.slotModel->GetCount(), 7);
    ASSERT_NE(hostChest_->GetChestSaveModel(), nullptr);
    EXPECT_EQ((*hostChest_->GetChestSaveModel()->quants)[0], 0) << "the exchange is saved at once";
}

}  // namespace
}  // namespace devices_test
