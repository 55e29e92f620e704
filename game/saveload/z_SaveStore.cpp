/*
 * Routes the reading and writing of saved data through one lazily opened store per app, and runs
 * the save of everything, also at quit. Keyed calls go to that store, while raw bytes and pictures
 * are plain files resolved inside the same data folder. Store failures mostly become
 * z_SaveStoreError, but the text loaders return an empty text instead. Init must come before
 * SaveDataAll, which otherwise does nothing. The prevent flag stops the save on quit, not direct
 * calls.
 */
#include "game/saveload/z_SaveStore.hpp"
#include "game/modules/pelorin/glue/z_BaseGameEventProviderForPelorin.hpp"

#include "engine/core/App.hpp"
#include "engine/render/ImageConversion.hpp"
#include "engine/storage/DeviceFolder.hpp"
#include "engine/storage/SafePath.hpp"
#include "game/modules/NotificationManager.hpp"
#include "game/modules/StatsManager.hpp"
#include "game/pvp/PvPProfileController.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/saveload/z_AutoSaveRegistry.hpp"
#include "game/utils/savable/z_SavableVarManager.hpp"

namespace Torvane {
namespace {

struct SaveStoreState {
    bool preventSave = false;
    bool initialised = false;
    std::optional<engine::SaveStore> store;
};

SaveStoreState& State() {
    return engine::AppStatic<SaveStoreState>::Get();
}

const std::string& DataFolder() {
    return engine::App::Current().application().persistentDataPath;
}

// `error` is taken by reference and read only after the store call has filled it, so callers may
// pass both in one expression whatever the order in which arguments are evaluated.
void ThrowIfFailed(bool succeeded, const std::string& error) {
    if (!succeeded) throw z_SaveStoreError(error);
}

}  // namespace

engine::SaveStore& z_SaveStore::Store() {
    SaveStoreState& state = State();
    // The folder is read once, on first use; a later change of the data path does not move an open
    // store.
    if (!state.store) state.store.emplace(SettingsFor(DataFolder()));
    return *state.store;
}

engine::SaveStoreSettings z_SaveStore::SettingsFor(const std::string& dataFolder) {
    return engine::SaveStoreSettings{.folder = dataFolder,
                                     .key = std::nullopt,
                                     .keyFile = engine::DeviceFolderOf(dataFolder) / "SaveStore.key"};
}

const engine::SaveStoreSettings& z_SaveStore::Settings() {
    return Store().settings();
}

bool z_SaveStore::preventSave() {
    return State().preventSave;
}
void z_SaveStore::SetPreventSave(bool prevent) {
    State().preventSave = prevent;
}
bool z_SaveStore::initialised() {
    return State().initialised;
}

void z_SaveStore::Init() {
    if (State().initialised)
        return engine::LogError("Tried to initialise SaveManager when it was already initialised.");
    State().initialised = true;
}

void z_SaveStore::SaveDataAll() {
    if (!State().initialised) return;
    z_AutoSaveRegistry::TriggerAutoSave();
    if (NotificationManager* notifications = NotificationManager::Instance())
        notifications->CreateNotifications();
    StatsManager::Save();
    if (PvPProfileController* profile = PvPProfileController::Instance()) profile->Save();
    if (z_SavableVarManager* variables = z_SavableVarManager::Instance()) variables->Save();
    // Last, so that listeners hear of the save after the steps above have run.
    if (auto* provider = Pelorin::z_BaseGameEventProviderForPelorin::Instance()) provider->InvokeGameSaved();
}

void z_SaveStore::Save(std::string_view serializedData, std::string_view fileName) {
    std::string error;
    ThrowIfFailed(Store().SaveText(fileName, serializedData, &error), error);
}

// An absolute path is first made relative to the data folder, by its text alone. With the root
// /data, /data/pics/a.png becomes pics/a.png, while /other/a.png becomes ../other/a.png and is
// left to ResolveInside to judge; no result from it throws.
engine::files::Path z_SaveStore::PlainFile(std::string_view fileName) {
    const engine::files::Path root = DataFolder();
    engine::files::Path path(fileName);
    if (path.is_absolute()) path = path.lexically_relative(root);
    std::string error;
    std::optional<engine::files::Path> full =
        engine::files::ResolveInside(root, path.generic_string(), &error);
    ThrowIfFailed(full.has_value(), error);
    return std::move(*full);
}

void z_SaveStore::Save(std::span<const uint8_t> bytes, std::string_view fileName) {
    std::string error;
    ThrowIfFailed(engine::files::WriteAllBytesAtomic(PlainFile(fileName), bytes, &error), error);
}

engine::Task<std::shared_ptr<engine::Texture2D>> z_SaveStore::LoadTexture(std::string filePreviewPath,
                                                                          int32_t width, int32_t height,
                                                                          engine::TextureFormat format,
                                                                          bool mipMapChain) {
    const engine::files::Path file = PlainFile(filePreviewPath);
    // Only absence gives null; from here on a read failure throws, as a decoding failure does.
    if (!engine::files::FileExists(file)) co_return nullptr;
    std::string error;
    const std::optional<std::vector<uint8_t>> bytes = engine::files::ReadAllBytes(file, &error);
    ThrowIfFailed(bytes.has_value(), error);
    auto texture = std::make_shared<engine::Texture2D>(width, height, format, mipMapChain);
    ThrowIfFailed(engine::LoadImage(*texture, *bytes), "The picture '" + file.string() + "' does not decode");
    co_return texture;
}

// No error text is asked for, so a caller cannot tell a failed read from a stored empty text.
engine::Task<std::string> z_SaveStore::Load(std::string key) {
    co_return Store().LoadText(key).value_or(std::string());
}

std::string z_SaveStore::LoadJsonSync(std::string_view key) {
    std::string error;
    std::optional<std::string> text = Store().LoadText(key, &error);
    if (text) return std::move(*text);
    engine::LogError(error);
    return {};
}

bool z_SaveStore::Exists(std::string_view key) {
    std::string error;
    const bool exists = Store().Exists(key, &error);
    // False has two meanings: with an empty error there is no such entry, with a filled one the
    // store could not tell, and that throws.
    ThrowIfFailed(exists || error.empty(), error);
    return exists;
}

void z_SaveStore::DeleteFile(std::string_view key) {
    std::string error;
    ThrowIfFailed(Store().Delete(key, &error), error);
}

void z_SaveStore::Rename(std::string_view source, std::string_view to) {
    std::string error;
    ThrowIfFailed(Store().Rename(source, to, &error), error);
}

engine::files::Path z_SaveStore::FileOf(std::string_view key) {
    std::string error;
    std::optional<engine::files::Path> file = Store().FileOf(key, &error);
    ThrowIfFailed(file.has_value(), error);
    return std::move(*file);
}

// The notification step runs even when saving is prevented, since the flag only ends SaveOnQuit.
void z_SaveStore::OnApplicationQuit() {
    SaveOnQuit();
    if (NotificationManager* notifications = NotificationManager::Instance())
        notifications->CaptainRevivalNotification_OnQuitApp();
}

void z_SaveStore::SaveOnQuit() {
    if (State().preventSave) return;
    // Does nothing before Init, yet the world save below is still attempted.
    SaveDataAll();
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) return;
    // A failed world save is logged instead of thrown, so OnApplicationQuit goes on to its
    // notification step.
    try {
        save->SaveAll(true, false);
    } catch (const std::exception& failure) {
        engine::LogError(std::string("The world could not be saved on quit: ") + failure.what());
    }
}

}  // namespace Torvane
