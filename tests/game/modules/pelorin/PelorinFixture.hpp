#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/online/AccountWindowsContent.hpp"
#include "content/online/CloudWindowsContent.hpp"
#include "content/online/PelorinContent.hpp"
#include "content/ui/windowkit/WindowKitContent.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Screen.hpp"
#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/pelorin/entry/z_EntryService.hpp"
#include "game/modules/pelorin/frame/z_Pelorin.hpp"
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"
#include "game/modules/pelorin/profile/z_ProfileService.hpp"
#include "game/modules/pelorin/upload/z_UploadService.hpp"
#include "game/ui/windowkit/ui_MessageWindow.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/game/modules/pelorin/FakeBackend.hpp"
#include "tests/support/TestApp.hpp"

namespace pelorin_test {

// The backend client as the boot scene makes it, started by the test against a fake backend; the
// sign-in popups are closed as they show, their titles noted.
class PelorinTest : public testing_support::AppTest {
protected:
    PelorinTest() { Prepare(); }

    // The client for `backend` (empty: none), not started.
    Pelorin::z_Pelorin& MakeClient(const std::string& backend) {
        Pelorin::SetBackendUrl(backend);
        Pelorin::z_Pelorin& client =
            engine::SceneObject::Create("Pelorin").AddComponent<Pelorin::z_Pelorin>();
        content::SetUpPelorin(client);
        client.autoInitOnStart = false;
        return client;
    }

    // Runs the task to its end in real time, closing each popup that shows.
    template <class T>
    bool Run(const engine::Task<T>& task) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < giveUp) {
            app().Step();
            if (ui_WindowManager::HasInstance())
                if (engine::Ref<ui_MessageWindow> popup =
                        ui_WindowManager::Instance()->GetLastOpenedWindow<ui_MessageWindow>();
                    popup && !popup->closed()) {
                    popups.push_back(popup->titleText->text());
                    popup->Close();
                }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(task.IsCompleted()) << "did not finish within fifteen seconds";
        return task.IsCompleted();
    }

    // A client for the backend, started.
    Pelorin::z_Pelorin& Started(const std::string& backend) {
        Pelorin::z_Pelorin& client = MakeClient(backend);
        Run(client.Init());
        return client;
    }

    // The app quits (writing the states) and a new one starts on the same data folder.
    void Restart() {
        app_->Quit();
        app_.reset();
        app_ = std::make_unique<engine::App>(testing_support::TestAppOptions(data_.path()));
        app_->log().SetStderr(false);
        app_->log().StartCapture();
        app_->MakeCurrent();
        Prepare();
        popups.clear();
    }

    static Pelorin::z_Pelorin& Client() { return *Pelorin::z_Pelorin::Instance(); }
    static Pelorin::Auth::z_AuthService& Auth() { return *Client().auth; }
    static Pelorin::Auth::z_LoginAccount& Account() { return *Auth().state->currentAccount(); }
    static std::string PlayerFolder() { return z_FileSystemManager::Instance()->playerFolderName; }
    std::filesystem::path GameFolder() const { return data_.path() / "Game"; }

    int Errors() const {
        int count = 0;
        for (const engine::LogEntry& entry : app_->log().captured())
            if (entry.level == engine::LogLevel::Error) ++count;
        return count;
    }
    // Every error line, one a line.
    std::string ErrorText() const {
        std::string text;
        for (const engine::LogEntry& entry : app_->log().captured())
            if (entry.level == engine::LogLevel::Error) text += entry.message + "\n";
        return text;
    }
    int Lines(const std::string& text) const {
        int count = 0;
        for (const engine::LogEntry& entry : app_->log().captured())
            if (entry.message == text) ++count;
        return count;
    }

    // "Cannot sign in" then "Playing offline": the two popups of a failed sign-in.
    static std::vector<std::string> SignInFailedPopups() { return {"Cannot sign in", "Playing offline"}; }

    std::vector<std::string> popups;

private:
    void Prepare() {
        engine::Screen::SetResolution(1280, 720, engine::FullScreenMode::Windowed);
        content::RegisterWindowKit(app());
        content::RegisterAccountWindows(app());
        content::RegisterCloudWindows(app());
    }
};

}  // namespace pelorin_test
