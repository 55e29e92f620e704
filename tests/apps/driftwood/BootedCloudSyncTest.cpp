#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "BackendProcess.hpp"
#include "content/Content.hpp"
#include "engine/core/App.hpp"
#include "engine/tasks/Task.hpp"
#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/pelorin/frame/z_Pelorin.hpp"
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"
#include "game/modules/pelorin/storage/z_StorageService.hpp"
#include "game/modules/pelorin/windows/ui_CloudSyncStatusWindow.hpp"
#include "game/modules/pelorin/windows/ui_CloudSyncUploadWindow.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TestApp.hpp"

namespace {

using Pelorin::Storage::ui_CloudSyncDownloadWindow;
using Pelorin::Storage::ui_CloudSyncUploadWindow;

// Booted games against the reference backend run as its own process, each on a data folder.
class BootedCloudSyncTest : public testing_support::AppTest {
protected:
    BootedCloudSyncTest() : backend_(data_.path() / "backend") {}

    // A game booted on `folder` to its main menu; `watch` runs each frame of the boot.
    // The game before quits, writing its files.
    void Boot(const std::filesystem::path& folder, const std::function<void()>& watch = {}) {
        if (booted_) app_->Quit();
        booted_ = true;
        app_.reset();
        app_ = std::make_unique<engine::App>(testing_support::TestAppOptions(folder));
        app_->log().SetStderr(false);
        app_->log().StartCapture();
        app_->MakeCurrent();
        Pelorin::SetBackendUrl(backend_.url());
        content::RegisterAll(app());
        app().scenes().LoadScene(content::kBootScene);
        ASSERT_TRUE(StepUntil([&] {
            if (watch) watch();
            return BaseUIManager::Instance() && IsOpen(BaseUIManager::Instance()->MainMenuWindow);
        })) << "the main menu did not open";
    }

    // Steps frames in real time until `reached` holds or thirty seconds pass.
    bool StepUntil(const std::function<bool()>& reached) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!reached() && std::chrono::steady_clock::now() < giveUp) {
            app().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return reached();
    }

    template <class T>
    T Await(const engine::Task<T>& task) {
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    static Pelorin::z_Pelorin& Client() { return *Pelorin::z_Pelorin::Instance(); }
    static Pelorin::Storage::z_StorageService& Storage() { return *Client().storage; }

    // Every file of the player's synced folder with its bytes.
    static std::map<std::string, std::string> SyncedFiles(const std::filesystem::path& folder) {
        std::map<std::string, std::string> files;
        const std::filesystem::path synced =
            folder / "Game" / z_FileSystemManager::Instance()->playerFolderName / "Synced";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(synced)) {
            if (!entry.is_regular_file()) continue;
            const auto bytes = Storage().fileSystem->ReadBytesSync(
                std::filesystem::relative(entry.path(), synced).generic_string());
            files[std::filesystem::relative(entry.path(), synced).generic_string()] =
                bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
        }
        return files;
    }

    app_test::BackendProcess backend_;
    testing_support::TempFolder deviceB_;
    bool booted_ = false;
};

TEST_F(BootedCloudSyncTest, ASecondDeviceSignedInByRecoveryCodeBootsWithTheFirstOnesSyncedFolder) {
    ASSERT_FALSE(backend_.url().empty()) << backend_.Output();
    const std::filesystem::path deviceA = data_.path() / "A";

    Boot(deviceA);
    Boot(deviceA);  // the first run's files are written when it quits
    ASSERT_TRUE(Client().isOnline.Value());
    Storage().delayBeforeStartRequestSync = 0;
    ui_CloudSyncUploadWindow* window = ui_WindowManager::Instance()->CreateWindow<ui_CloudSyncUploadWindow>();
    ASSERT_NE(window, nullptr);
    window->gameObject().SetActive(true);
    app().Step();
    ASSERT_TRUE(window->uploadButton->interactable());
    window->uploadButton->onClick().Raise();
    ASSERT_TRUE(StepUntil([] { return !Storage().isSyncRequested(); }));
    ASSERT_EQ(Storage().state->data->versionIndex, 1) << Storage().statusText();
    const std::map<std::string, std::string> filesOfA = SyncedFiles(deviceA);
    ASSERT_FALSE(filesOfA.empty());
    const std::string code = Await(Client().auth->api->ResetRecoveryCode());
    const std::string playerOfA = Client().auth->state->currentAccount()->playerId;

    Boot(deviceB_.path());
    ASSERT_NE(Client().auth->state->currentAccount()->playerId, playerOfA) << "a device account of its own";
    Client().auth->state->SetCurrentAccount(Await(Client().auth->LoginWithRecoveryCode(code)));

    bool downloadWindowShown = false;
    Boot(deviceB_.path(), [&] {
        downloadWindowShown =
            downloadWindowShown ||
            (ui_WindowManager::HasInstance() &&
             ui_WindowManager::Instance()->GetLastOpenedWindow<ui_CloudSyncDownloadWindow>());
    });
    EXPECT_EQ(Client().auth->state->currentAccount()->playerId, playerOfA);
    EXPECT_TRUE(downloadWindowShown);
    EXPECT_EQ(Storage().state->data->versionIndex, 1);
    EXPECT_EQ(SyncedFiles(deviceB_.path()), filesOfA) << "booted with the first device's files";
    EXPECT_TRUE(backend_.Stop());
}

}  // namespace
