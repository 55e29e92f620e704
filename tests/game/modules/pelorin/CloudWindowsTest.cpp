/*
 * Checks the two cloud sync windows against a storage backend: the upload window that the player
 * works by its button, and the download window that appears by itself during the client's start.
 * Syncs run over many frames, so the tests step the app until the storage service reports a state,
 * then step once more so that the window can take it over. The version index tells whether a sync
 * really changed anything.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Object.hpp"
#include "engine/tasks/Task.hpp"
#include "game/modules/pelorin/windows/ui_CloudSyncStatusWindow.hpp"
#include "game/modules/pelorin/windows/ui_CloudSyncUploadWindow.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "tests/game/modules/pelorin/StorageFixture.hpp"

namespace pelorin_test {
namespace {

using Pelorin::Storage::ui_CloudSyncDownloadWindow;
using Pelorin::Storage::ui_CloudSyncUploadWindow;

class CloudWindowsTest : public StorageTest {
protected:
    // Steps frames until `done` holds or five seconds pass.
    template <class F>
    bool StepUntil(F done) {
        // The limit is in real time and not in frames because the requests are answered by a
        // server that does not wait for the app's frames.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            app().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The condition is asked once more after the loop, so it must bear being called again
        // after it has held.
        return done();
    }
    static engine::Ref<ui_CloudSyncUploadWindow> OpenUploadWindow() {
        ui_CloudSyncUploadWindow* window =
            ui_WindowManager::Instance()->CreateWindow<ui_CloudSyncUploadWindow>();
        if (!window) return {};
        window->gameObject().SetActive(true);
        return engine::Ref<ui_CloudSyncUploadWindow>(*window);
    }
};

TEST_F(CloudWindowsTest, TheUploadButtonIsOffDuringASyncOnAfterAFailureAndNotThrottled) {
    // With no delay, a click leads to a sync without a waiting time that the test would have to
    // step through.
    Storage().delayBeforeStartRequestSync = 0;
    const engine::Ref<ui_CloudSyncUploadWindow> window = OpenUploadWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->uploadButton && window->statusText);
    app().Step();
    EXPECT_TRUE(window->uploadButton->interactable());

    Write("a.txt", "a");
    window->uploadButton->onClick().Raise();
    // First the sync has to be seen running; otherwise the check that the button is off could look
    // at a sync that has not begun.
    EXPECT_TRUE(StepUntil([&] { return Storage().isSyncing(); }));
    app().Step();
    EXPECT_FALSE(window->uploadButton->interactable()) << "off during the sync";
    EXPECT_TRUE(StepUntil([&] { return !Storage().isSyncRequested(); }));
    app().Step();
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(window->statusText->text(), "Synced successfully\nVersion: 1");
    EXPECT_TRUE(window->uploadButton->interactable());

    // Within the throttle after a sync with changes, and failing on the server.
    Write("a.txt", "b");
    backend_.failUploads = true;
    window->uploadButton->onClick().Raise();
    // Read right after the click with no frame between, so the request is taken at once although a
    // sync with changes has just ended.
    EXPECT_TRUE(Storage().isSyncRequested()) << "the button is not throttled";
    EXPECT_TRUE(StepUntil([&] { return !Storage().isSyncRequested(); }));
    backend_.failUploads = false;
    app().Step();
    EXPECT_EQ(window->statusText->text(), "Error! Sync failed.");
    EXPECT_TRUE(window->uploadButton->interactable()) << "on again after a failed sync";
    // The failed upload leaves the index at 1, so the change to "b" has not become a version.
    EXPECT_EQ(Index(), 1);
}

TEST_F(CloudWindowsTest, TheStartUpDownloadShowsItsWindowUntilItEnds) {
    Storage();
    Publish("settings.json", "from the cloud");
    Restart();
    Pelorin::z_Pelorin& client = MakeClient(backend_.url());
    engine::Task<> start = client.Init();
    bool shown = false;
    StepUntil([&] {
        // The window exists only while the download runs, so each poll looks for it and `shown`
        // keeps a single sighting. A check after the loop alone would find it gone.
        shown = shown || ui_WindowManager::Instance()->GetLastOpenedWindow<ui_CloudSyncDownloadWindow>();
        return start.IsCompleted();
    });
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_TRUE(shown);
    EXPECT_FALSE(ui_WindowManager::Instance()->GetLastOpenedWindow<ui_CloudSyncDownloadWindow>())
        << "destroyed after the download";
    EXPECT_EQ(Read("settings.json"), "from the cloud");
    EXPECT_EQ(Index(), 1);
}

}  // namespace
}  // namespace pelorin_test
