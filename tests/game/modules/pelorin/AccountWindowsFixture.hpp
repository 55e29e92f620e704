#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "game/modules/pelorin/windows/PelorinAccess.hpp"
#include "tests/game/modules/pelorin/FakeBackend.hpp"
#include "tests/game/modules/pelorin/PelorinFixture.hpp"

namespace pelorin_test {

// A client signed in to the fake backend, its account windows registered as the boot scene does.
class AccountWindowsTest : public PelorinTest {
protected:
    AccountWindowsTest() { Started(backend.url()); }

    // A window made from its template and shown, one frame on.
    template <class W>
    W& Open() {
        W* window = Pelorin::ShowNewWindow<W>();
        EXPECT_NE(window, nullptr);
        app().Step();
        return *window;
    }

    // Steps frames in real time until `reached` holds or ten seconds pass.
    bool Until(const std::function<bool()>& reached) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!reached() && std::chrono::steady_clock::now() < giveUp) {
            app().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return reached();
    }

    static ui_WindowManager& Manager() { return *ui_WindowManager::Instance(); }

    FakeBackend backend;
};

}  // namespace pelorin_test
