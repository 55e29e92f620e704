/*
 * Boots the game against a backend running as a separate process and checks both ends of the
 * traffic: the log the game writes and the files the backend stores, all under one data directory.
 * The fixture hands the game the backend's URL before the boot scene loads. Waits that depend on
 * the backend step frames in real time, since the other process needs wall-clock time to answer.
 * One test follows a new-game event from the log to the backend, the other a bug report from the
 * menu window to its uploaded parts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BackendProcess.hpp"
#include "engine/storage/DeviceIdentifier.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"
#include "game/monetization/SendBugReportWindow.hpp"
#include "game/monetization/ZudiDuveziviz.hpp"
#include "game/ui/layout/BuildVersion.hpp"
#include "tests/apps/driftwood/BootedGameTest.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Returns an empty string when the file cannot be opened, so Lines gives an empty list for a
// missing file.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The booted game against the reference backend, run as its own process answering "DE" for the
// country lookup.
class BootedAnalyticsTest : public booted_test::BootedGameTest {
protected:
    // The backend's folder lies inside data_, which belongs to the base class and so exists before
    // backend_ is built and outlives it.
    BootedAnalyticsTest() : backend_(data_.path() / "backend", {"--country", "DE"}) {}

    void SetUp() override {
        // This SetUp replaces the base one without calling it, because the URL and device id must
        // be in place before the scene loads. An empty URL ends it with the backend's output as
        // the message.
        ASSERT_FALSE(backend_.url().empty()) << backend_.Output();
        Pelorin::SetBackendUrl(backend_.url());
        app().application().deviceUniqueIdentifier =
            engine::LoadOrCreateDeviceIdentifier(data_.path().string());
        // Signing in at the backend takes real time.
        content::RegisterAll(app());
        app().scenes().LoadScene(content::kBootScene);
        ASSERT_TRUE(StepInRealTimeUntil([] {
            return BaseUIManager::Instance() && IsOpen(Ui().MainMenuWindow);
        })) << "the main menu did not open";
    }

    // Steps frames in real time until `reached` holds or thirty seconds pass.
    bool StepInRealTimeUntil(const std::function<bool()>& reached) {
        // The steady clock keeps the deadline right even if the system time is changed during the
        // run.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!reached() && std::chrono::steady_clock::now() < giveUp) {
            app().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition met by the very last frame still counts.
        return reached();
    }

    std::vector<json> Lines(const fs::path& file) const {
        std::vector<json> lines;
        std::istringstream text(ReadText(file));
        for (std::string line; std::getline(text, line);) lines.push_back(json::parse(line));
        return lines;
    }
    fs::path Received(const std::string& relative) const { return data_.path() / "backend" / relative; }

    app_test::BackendProcess backend_;
};

TEST_F(BootedAnalyticsTest, ANewSurvivalGameIsRecordedInTheFileAndPostedAtQuitAndTheCountryShows) {
    // "00" is the code held until the lookup is answered, so the wait ends when it changes.
    ASSERT_TRUE(StepInRealTimeUntil([] { return ZudiDuveziviz::playerCountryCode() != "00"; }));
    EXPECT_EQ(ZudiDuveziviz::playerCountryCode(), "DE");
    ASSERT_TRUE(BuildVersion::HasInstance());
    EXPECT_TRUE(BuildVersion::Instance()->text->text().ends_with("DE"))
        << BuildVersion::Instance()->text->text();

    PlayNewGame();
    bool recorded = false;
    for (const json& line : Lines(data_.path() / "Logs" / "analytics.jsonl"))
        recorded = recorded || line.value("event", "") == "StartNewGame";
    EXPECT_TRUE(recorded) << ReadText(data_.path() / "Logs" / "analytics.jsonl");

    app().Quit();
    bool posted = false;
    // The backend nests the game's record under its own "event" key, so the name sits one level
    // deeper than in the local log.
    for (const json& line : Lines(Received("analytics/events.jsonl")))
        posted = posted || line["event"].value("event", "") == "StartNewGame";
    EXPECT_TRUE(posted) << backend_.Output();
    EXPECT_GE(backend_.Requests("POST /analytics/events"), 1);
}

TEST_F(BootedAnalyticsTest, TheBugWindowUploadsTheFactsTheSavesAndTheDescriptionWithTheDeviceId) {
    // A game is played first so that there is a save for the report to carry.
    PlayNewGame();
    Torvane::GameManager& game = *Torvane::GameManager::Instance();
    game.PauseGame();
    app().Step();
    game.DropToMainMenu();
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().MainMenuWindow); }));

    Ui().MainMenuWindow->Button_SendBugReport();
    ASSERT_TRUE(StepUntil([] { return IsOpen(Ui().SendBugReportWindow); }));
    SendBugReportWindow& window = *Ui().SendBugReportWindow;
    const std::string& id = app().application().deviceUniqueIdentifier;
    // The label needs to contain only the last four characters of the id; an id shorter than that
    // would make substr throw.
    EXPECT_NE(window.labelDeviceId->text().find(id.substr(id.size() - 4)), std::string::npos);
    EXPECT_FALSE(window.sendButton->interactable());
    window.inputText->SetText("   ");
    EXPECT_FALSE(window.sendButton->interactable()) << "blanks are no description";
    // The blanks at both ends are deliberate: the uploaded description is expected to be "raft
    // sank", without them.
    window.inputText->SetText("  raft sank ");
    ASSERT_TRUE(window.sendButton->interactable());
    window.sendButton->onClick().Raise();
    EXPECT_FALSE(IsOpen(Ui().SendBugReportWindow));
    EXPECT_TRUE(IsOpen(Ui().MainMenuWindow));

    // The window has already closed by now, so the upload is awaited by watching the backend's
    // request count.
    ASSERT_TRUE(StepInRealTimeUntil([this] { return backend_.Requests("POST /report/files") > 0; }))
        << backend_.Output();
    ASSERT_TRUE(fs::exists(Received("reports")));
    // The order of a directory iterator is unspecified, which does not matter here because this
    // test sends a single report into its own data folder.
    const fs::path upload = fs::directory_iterator(Received("reports"))->path();
    const json manifest = json::parse(ReadText(upload / "manifest.json"));
    EXPECT_EQ(manifest["deviceId"], id);
    std::set<std::string> names;
    std::string description;
    // A part's name and the file it is stored in are separate manifest entries, so the description
    // is read through "file".
    for (const json& part : manifest["parts"]) {
        names.insert(part["name"].get<std::string>());
        if (part["name"] == "Description.txt")
            description = ReadText(upload / part["file"].get<std::string>());
    }
    for (const char* name : {"DeviceInfo.txt", "AppInfo.txt", "Description.txt", "|0|SaveData.json"})
        EXPECT_TRUE(names.contains(name)) << name << " in " << manifest.dump();
    EXPECT_EQ(description, "raft sank");
}

}  // namespace
