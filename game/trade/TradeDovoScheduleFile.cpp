/*
 * Saves and restores the trader's moored raft for TradeDovoSchedule. Save copies the raft and its
 * trader into a record through Capture and writes it to the current slot's file, or deletes the
 * file when the raft is not moored. Load reads the file asynchronously, checks the record as a
 * whole and only then hands it to Restore, so a bad file leaves the raft as it was. Both begin
 * with KeepsTheFile and share the path from GetSavePath.
 */
#include <exception>
#include <optional>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Enum.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/serial/Record.hpp"
#include "engine/storage/DamagedFiles.hpp"
#include "engine/storage/DeviceFolder.hpp"
#include "game/core/GameManager.hpp"
#include "game/network/LobbyController.hpp"
#include "game/player/Player.hpp"
#include "game/saveload/SavableHelper.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/z_SaveStore.hpp"
#include "game/trade/DummyTrade.hpp"
#include "game/trade/TradeDovoSchedule.hpp"
#include "game/trade/TradeShipDovo.hpp"
#include "game/trade/TradeShipDovoSaveDate.hpp"
#include "game/trade/TraderOnDovo.hpp"

using Torvane::z_SaveStore;
using Torvane::AI::Transport::TradeShipDovoSaveDate;

namespace {

// The file belongs to the room's master (or the offline game), and to the raft scene.
bool KeepsTheFile() {
    if (LobbyController::InRoom() && !LobbyController::IsMasterClient()) return false;
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    // A missing game manager counts as the raft scene.
    return !game || !game->IsIsland;
}

// The rotation is stored as Euler angles, which Restore turns back into a quaternion. Without a
// trader the record keeps its defaults for the trader's part.
TradeShipDovoSaveDate Capture(const TradeShipDovo& raft) {
    TradeShipDovoSaveDate record;
    record.position = Vector3Record::From(raft.transform().position());
    record.rotation = Vector3Record::From(engine::EulerAngles(raft.transform().rotation()));
    record.state = raft.currentState;
    record.dayOfGameSpawned = raft.dayOfGameSpawned;
    const TraderOnDovo* trader = raft.TraderOnDovo.get();
    if (!trader) return record;
    record.canBuyFlayer = trader->canBuyFlayer;
    record.welcomeDialogSpoken = trader->welcomeDialogSpoken;
    record.currentMentionData = trader->currentMention;
    record.nextMentionData = trader->nextMention;
    record.tradeItemModels = trader->GetTradeItems();
    record.canBuyCustomization = trader->canBuyCustomization;
    if (trader->DummyTrade)
        if (const CustomizationItemDataContainer* item = trader->DummyTrade->GetCurrentTradeItem())
            record.customizationItemId = item->data.id;
    return record;
}

// Puts the raft straight into the recorded pose and state, without any sailing. The trader's part
// is applied last and skipped when the raft has no trader.
void Restore(TradeShipDovo& raft, const TradeShipDovoSaveDate& record) {
    raft.SetActive(true);
    const engine::Quaternion rotation = engine::Euler(record.rotation.ToVector());
    const engine::Vector3 position = record.position.ToVector();
    // Has to come before the two target setters: it replaces the whole path, and they write into
    // that path.
    raft.LoadPathInfo(record.pathInfo ? std::optional(record.pathInfo->ToPath()) : std::nullopt);
    // A moored raft takes its path's target rotation every frame, so the target must match the
    // recorded rotation or the raft would turn away after loading.
    raft.SetTargetRotation(rotation);
    raft.SetTargetPosition(position);
    raft.transform().SetPositionAndRotation(position, rotation);
    // For a moored raft this also makes the colliders solid and opens the boarding trigger, which
    // setting the field alone would not do.
    raft.ChangeState(record.state);
    raft.dayOfGameSpawned = record.dayOfGameSpawned;
    TraderOnDovo* trader = raft.TraderOnDovo.get();
    if (!trader) return;
    trader->canBuyFlayer = record.canBuyFlayer;
    trader->welcomeDialogSpoken = record.welcomeDialogSpoken;
    trader->SetCurrentMentionItems(record.currentMentionData);
    trader->SetNextMentionItems(record.nextMentionData);
    trader->LoadItems(record.tradeItemModels);
    if (trader->DummyTrade) {
        const Player* player = Player::Instance();
        trader->DummyTrade->LoadCustomizationItem(record.canBuyCustomization,
                                                  record.customizationItemId.value_or(std::string()),
                                                  player && player->SexPlayerType == SexPlayerType::Male);
    }
}

// Copies the unreadable file into the device folder, where no later save can overwrite it.
void KeepDamagedFile(const std::string& path, int32_t slot) {
    const std::string& data = engine::App::Current().application().persistentDataPath;
    std::string error;
    // A refusal and an exception both fall through to the log line below; only a kept copy returns
    // early.
    try {
        if (engine::files::KeepDamagedCopy(z_SaveStore::FileOf(path), engine::DeviceFolderOf(data),
                                           "Slot" + std::to_string(slot) + "-TradeDovo", &error))
            return;
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    engine::LogError("TradeDovoSchedule: the damaged file '" + path + "' could not be kept aside: " + error);
}

}  // namespace

// Slot 2 gives "Saves/2/TradeDovo.json" before the encryption tag is added. Save and Load must
// build the path here alike, or one would not find the other's file.
std::string TradeDovoSchedule::GetSavePath(int32_t slot) {
    std::string path = "Saves/" + std::to_string(slot) + "/TradeDovo.json";
    Scripts::Utils::Sugar::SavableHelper::AddEncryptTagIfSupported(path, true);
    return path;
}

// The slot argument is not used: Save takes the current slot itself. Outside the main menu state
// nothing is written.
void TradeDovoSchedule::GameStartedLoaded(int32_t) {
    const Torvane::GameManager* game = Torvane::GameManager::Instance();
    if (game && game->gameState() == Torvane::GameState::MainMenu) Save();
}

void TradeDovoSchedule::Save() {
    if (!KeepsTheFile() || !tradeShipDovo) return;
    const std::string path = GetSavePath(SaveLoadManager::CurrentSaveSlot());
    try {
        // Only a moored raft is worth a file. The old file is deleted in any other state, or the
        // next Load would bring back a raft that has already left.
        if (tradeShipDovo->currentState != TradeShipDovoState::StopOnDovo) {
            if (z_SaveStore::Exists(path)) z_SaveStore::DeleteFile(path);
            return;
        }
        z_SaveStore::Save(engine::SerializeRecord(Capture(*tradeShipDovo),
                                                  z_SaveStore::IgnoreSelfLoopJsonSerializerSettings()),
                          path);
    } catch (const std::exception& failure) {
        engine::LogError("TradeDovoSchedule: the file '" + path + "' could not be saved: " + failure.what());
    }
}

engine::Task<> TradeDovoSchedule::Load() {
    if (!KeepsTheFile() || !tradeShipDovo) co_return;
    // Slot and path are fixed before the wait, so a damaged file is reported and copied under the
    // slot it was read from even if the current slot changes meanwhile.
    const int32_t slot = SaveLoadManager::CurrentSaveSlot();
    const std::string path = GetSavePath(slot);
    if (!z_SaveStore::Exists(path)) co_return;
    // The schedule may be destroyed while the file is being read. This reference is tested after
    // the wait, before any member is touched.
    const engine::Ref<TradeDovoSchedule> self(*this);
    const std::string text = co_await z_SaveStore::Load(path);
    // An empty text ends the load quietly and is not treated as damage.
    if (!self || text.empty()) co_return;
    TradeShipDovoSaveDate record;
    std::string error;
    const bool read = engine::DeserializeRecord(text, record, &error);
    // A number outside the enum can still be read into the field, so the state is checked by
    // itself; ChangeState would otherwise store it as it is.
    if (read && error.empty() && !engine::IsDefined(record.state))
        error = "the state " + std::to_string(static_cast<int32_t>(record.state)) + " is no raft state";
    if (!read || !error.empty()) {
        engine::LogError("TradeDovoSchedule: the file '" + path +
                         "' cannot be read and is left out: " + error);
        KeepDamagedFile(path, slot);
        co_return;
    }
    // Tested again because the raft may have gone during the wait.
    if (tradeShipDovo) Restore(*tradeShipDovo, record);
}
