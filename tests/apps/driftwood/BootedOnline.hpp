#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BackendProcess.hpp"
#include "content/Content.hpp"
#include "engine/core/App.hpp"
#include "engine/tasks/Task.hpp"
#include "game/modules/pelorin/auth/z_AuthService.hpp"
#include "game/modules/pelorin/frame/z_Pelorin.hpp"
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"
#include "game/ui/BaseUIManager.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/ui/windowkit/ui_MessageWindow.hpp"
#include "game/ui/windowkit/ui_WindowManager.hpp"
#include "tests/support/TestApp.hpp"

namespace booted_online {

// Booted games against the reference backend run as its own process, each on a data folder.
class BootedOnlineTest : public testing_support::AppTest {
protected:
    using BackendOptions = std::function<std::vector<std::string>(const std::filesystem::path& dataFolder)>;

    // `backendOptions` of the test's data folder go on the backend's command line.
    explicit BootedOnlineTest(const BackendOptions& backendOptions = {})
        : backend_(data_.path() / "backend",
                   backendOptions ? backendOptions(data_.path()) : std::vector<std::string>()) {}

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

    // The newest window of exactly W once it is there and active.
    template <class W>
    engine::Ref<W> WaitForWindow() {
        engine::Ref<W> window;
        EXPECT_TRUE(StepUntil([&] {
            window = ui_WindowManager::Instance()->GetLastOpenedWindow<W>();
            return window && window->gameObject().activeInHierarchy();
        })) << "no "
            << typeid(W).name();
        return window;
    }

    // Closes the message popup with this title once it shows.
    void ClosePopup(const std::string& title) {
        engine::Ref<ui_MessageWindow> popup;
        ASSERT_TRUE(StepUntil([&] {
            popup = ui_WindowManager::Instance()->GetLastOpenedWindow<ui_MessageWindow>();
            return popup && popup->titleText->text() == title;
        })) << "no popup "
            << title;
        popup->Close();
    }

    // Every error logged so far, one a line.
    std::string ErrorLines() const {
        std::string lines;
        for (const engine::LogEntry& entry : app_->log().captured())
            if (entry.level == engine::LogLevel::Error) lines += entry.message + "\n";
        return lines;
    }

    static Pelorin::z_Pelorin& Client() { return *Pelorin::z_Pelorin::Instance(); }
    static Pelorin::Auth::z_LoginAccount& Account() { return *Client().auth->state->currentAccount(); }

    app_test::BackendProcess backend_;
    bool booted_ = false;
};

}  // namespace booted_online
