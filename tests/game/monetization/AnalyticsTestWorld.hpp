/*
 * Lets tests follow an analytics event to the file that the service writes. The constructor
 * chooses the player's folder and starts the service; a test then creates the store, the front or
 * both, steps frames and reads the events back from disk.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/serial/Json.hpp"
#include "engine/services/analytics/AnalyticsService.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/monetization/z_Analytics.hpp"
#include "game/monetization/z_ServiceAnalyticsTransport.hpp"
#include "game/utils/files/z_FileSystemManager.hpp"
#include "tests/support/TestApp.hpp"

namespace monetization_test {

// The analytics service writing to the test's data folder, the front with its service transport
// and the analytics store of one player; events are read back from the service's file.
class AnalyticsTestWorld : public testing_support::AppTest {
protected:
    static constexpr const char* kPlayer = "player_test";

    AnalyticsTestWorld() {
        z_FileSystemManager::Instance()->SetPlayerFolder(kPlayer);
        engine::services::AnalyticsService::Get().Start({"test", data_.path(), {}});
    }

    // The store, its record read from `record` when given.
    ZudiDuveziviz& Store(const std::string& record = {}) {
        // The file is written before the component is added, so that the store finds it when it
        // loads. Without a record no file is made.
        if (!record.empty()) {
            std::filesystem::create_directories(SyncedFolder());
            std::ofstream(SyncedFolder() / "ZudiDuveziviz.json") << record;
        }
        return engine::SceneObject::Create("Analytics").AddComponent<ZudiDuveziviz>();
    }
    z_Analytics& Front() {
        engine::SceneObject& object = engine::SceneObject::Create("AnalyticsFront");
        // Held inactive until its transport is in the list, because the front initialises when its
        // object becomes active.
        object.SetActive(false);
        z_Analytics& front = object.AddComponent<z_Analytics>();
        front.transports.emplace_back(object.AddComponent<z_ServiceAnalyticsTransport>());
        object.SetActive(true);
        return front;
    }
    std::filesystem::path SyncedFolder() const { return data_.path() / "Game" / kPlayer / "Synced"; }

    // Reads the whole file anew on each call, one JSON value to a line. A file that does not exist
    // yet gives an empty list.
    std::vector<engine::Json> Events() const {
        std::vector<engine::Json> events;
        std::ifstream file(data_.path() / "Logs" / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) events.push_back(engine::Json::parse(line));
        return events;
    }
    // Gives a default Json when nothing has been written, so callers need no check for an empty
    // list.
    engine::Json LastEvent() const {
        const std::vector<engine::Json> events = Events();
        return events.empty() ? engine::Json() : events.back();
    }

    // The condition is tested before each frame, so none is stepped if it already holds. It is
    // tested once more at the end, so reaching it in the last frame still counts.
    bool StepUntil(const std::function<bool()>& reached, int frames = 600) {
        for (int i = 0; i < frames && !reached(); ++i) app().Step();
        return reached();
    }
};

}  // namespace monetization_test
