/*
 * Plays two devices of one player in turn against a backend process and checks that the second
 * ends up with the first one's synced files. Device A uploads its folder and hands out a recovery
 * code; device B boots with an account of its own, then signs in to A's account with that code.
 * The switch loads the boot scene again, and B's folder is compared with the copy of A's files
 * kept in memory. One client runs at a time, so whatever is needed from A is read before B boots.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "BootedOnline.hpp"
#include "content/Content.hpp"
#include "engine/core/App.hpp"
#include "engine/tasks/Task.hpp"
#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/pelorin/frame/z_Pelorin.hpp"
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"
#include "game/modules/pelorin/storage/z_StorageService.hpp"
#include "game/modules/pelorin/windows/ui_CloudSyncStatusWindow.hpp"
#include "game/modules/pelorin/windows/ui_CloudSyncUploadWindow.hpp"
#include "game/modules/pelorin/windows/ui_LoginWithRecoveryCodeWindow.hpp"
#include "game/modules/pelorin/windows/ui_SelectLoginAccountWindow.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using Pelorin::Auth::ui_LoginWithRecoveryCodeWindow;
using Pelorin::Auth::ui_SelectLoginAccountWindow;
using Pelorin::Storage::ui_CloudSyncDownloadWindow;
using Pelorin::Storage::ui_CloudSyncUploadWindow;

// Two devices of one player against the reference backend.
class BootedCloudSyncTest : public booted_online::BootedOnlineTest {
protected:
    // Reads through the client on each call, so it gives the storage of the device booted last.
    static Pelorin::Storage::z_StorageService& Storage() { return *Client().storage; }

    // Every file of the player's synced folder with its bytes.
    static std::map<std::string, std::string> SyncedFiles(const std::filesystem::path& folder) {
        // The keys are paths relative to the synced folder with forward slashes, so the maps of
        // two devices can be equal although their folders differ.
        std::map<std::string, std::string> files;
        const std::filesystem::path synced =
            folder / "Game" / z_FileSystemManager::Instance()->playerFolderName / "Synced";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(synced)) {
            if (!entry.is_regular_file()) continue;
            // The bytes come through the running game's storage, which is given the relative path
            // only, so the folder passed in must be that of the device now booted.
            const auto bytes = Storage().fileSystem->ReadBytesSync(
                std::filesystem::relative(entry.path(), synced).generic_string());
            // A file that can't be read still gets its key, with an empty string, so it counts in
            // the comparison.
            files[std::filesystem::relative(entry.path(), synced).generic_string()] =
                bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
        }
        return files;
    }

    // A root apart from device A's, so the first device's files can reach this one only through
    // the backend.
    testing_support::TempFolder deviceB_;
};

TEST_F(BootedCloudSyncTest, ASecondDeviceSignedInByRecoveryCodeBootsWithTheFirstOnesSyncedFolder) {
    ASSERT_FALSE(backend_.url().empty()) << backend_.Output();
    const std::filesystem::path deviceA = data_.path() / "A";

    Boot(deviceA);
    Boot(deviceA);  // the first run's files are written when it quits
    ASSERT_TRUE(Client().isOnline.Value());
    // With no delay the click's request is not held back before it starts.
    Storage().delayBeforeStartRequestSync = 0;
    ui_CloudSyncUploadWindow* window = ui_WindowManager::Instance()->CreateWindow<ui_CloudSyncUploadWindow>();
    ASSERT_NE(window, nullptr);
    window->gameObject().SetActive(true);
    app().Step();
    ASSERT_TRUE(window->uploadButton->interactable());
    window->uploadButton->onClick().Raise();
    ASSERT_TRUE(StepUntil([] { return !Storage().isSyncRequested(); }));
    // Version 1 shows that the upload was taken; the end of the request alone would not tell
    // success from failure.
    ASSERT_EQ(Storage().state->data->versionIndex, 1) << Storage().statusText();
    const std::map<std::string, std::string> filesOfA = SyncedFiles(deviceA);
    ASSERT_FALSE(filesOfA.empty());
    // The code and the player id are taken now, since after the next boot the client speaks for
    // device B.
    const std::string code = Await(Client().auth->api->ResetRecoveryCode());
    const std::string playerOfA = Client().auth->state->currentAccount()->playerId;

    Boot(deviceB_.path());
    ASSERT_NE(Client().auth->state->currentAccount()->playerId, playerOfA) << "a device account of its own";
    // The player adds the first device's account by its code in the account selection.
    Client().auth->StartChangeAccountFlow().Forget();
    const engine::Ref<ui_SelectLoginAccountWindow> selection = WaitForWindow<ui_SelectLoginAccountWindow>();
    ASSERT_TRUE(selection);
    selection->addNewAccountBtn->onClick().Raise();
    const engine::Ref<ui_LoginWithRecoveryCodeWindow> login = WaitForWindow<ui_LoginWithRecoveryCodeWindow>();
    ASSERT_TRUE(login);
    login->recoveryCodeInputField->SetText(code);
    login->loginBtn->onClick().Raise();
    // This reference turns empty once the old interface is destroyed. Without it the wait below
    // could end at once on the main menu that was open before the switch.
    const engine::Ref<BaseUIManager> interfaceBefore(BaseUIManager::Instance());
    ClosePopup("Account changed");

    bool downloadWindowShown = false;
    ASSERT_TRUE(StepUntil([&] {
        // The download window may be gone again before the main menu opens, so each step looks for
        // it and the flag stays set once it was seen.
        downloadWindowShown =
            downloadWindowShown ||
            (ui_WindowManager::HasInstance() &&
             ui_WindowManager::Instance()->GetLastOpenedWindow<ui_CloudSyncDownloadWindow>());
        return !interfaceBefore && Client().isInitialized && BaseUIManager::Instance() &&
               IsOpen(BaseUIManager::Instance()->MainMenuWindow);
    })) << "the boot scene loads again for the first device's account";
    EXPECT_EQ(Client().auth->state->currentAccount()->playerId, playerOfA);
    EXPECT_TRUE(downloadWindowShown);
    // Still version 1: device B took over the stored folder and did not upload a newer one.
    EXPECT_EQ(Storage().state->data->versionIndex, 1);
    EXPECT_EQ(SyncedFiles(deviceB_.path()), filesOfA) << "booted with the first device's files";
    EXPECT_TRUE(backend_.Stop());
}

}  // namespace
