/*
 * Follows user reports from captured log lines to the files that reach a service. An HTTP server
 * on the loopback address takes the uploads on its own thread, while the reporter's routine moves
 * on as the test steps the app. The tests therefore step in a loop until an answer, a log line or
 * a change in the form appears, with a deadline against hanging. An upload joins the reports
 * passed in with device, app and log reports, which can be switched off on the reporter.
 */
#include <gtest/gtest.h>

#include <httplib.h>
#include <stdexcept>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/serial/Json.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "game/monetization/UserReporterExample.hpp"
#include "game/monetization/reports/z_BufferWithLimit.hpp"
#include "game/monetization/reports/z_DataReport.hpp"
#include "game/monetization/reports/z_FileReport.hpp"
#include "game/monetization/reports/z_InfoReports.hpp"
#include "game/monetization/z_UserReporter.hpp"
#include "tests/support/FreePort.hpp"
#include "tests/support/TestApp.hpp"

namespace monetization_test {
namespace {

using engine::Json;

// fileNames and contents run in parallel: the same index in both belongs to one uploaded part.
struct ReceivedUpload {
    std::vector<std::string> fileNames;
    std::vector<std::string> contents;
    std::string deviceId;
};

// A loopback report service that keeps the uploads of "POST /report/files".
class ReportService {
public:
    // The port is bound before the thread starts, so url() is right once the object exists. The
    // loop at the end waits until the server runs, so a test cannot send too early.
    ReportService() {
        server_.Post("/report/files", [this](const httplib::Request& request, httplib::Response& response) {
            ReceivedUpload upload{{}, {}, request.get_header_value("deviceId")};
            // This is a multimap, and parts under the same key keep the order in which they came.
            // The tests compare file names in that order.
            for (const auto& [name, part] : request.files) {
                if (name != "file") continue;
                upload.fileNames.push_back(part.filename);
                upload.contents.push_back(part.content);
            }
            // The handler runs on a server thread while the test may be reading uploads(), so both
            // take the lock.
            const std::lock_guard lock(mutex_);
            uploads_.push_back(std::move(upload));
            response.status = 200;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        serving_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~ReportService() {
        // Makes listen_after_bind return; without it join() would wait for ever.
        server_.stop();
        serving_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    // Returns a copy, so the caller can go on reading it after the lock is released.
    std::vector<ReceivedUpload> uploads() {
        const std::lock_guard lock(mutex_);
        return uploads_;
    }

private:
    httplib::Server server_;
    std::thread serving_;
    std::mutex mutex_;
    std::vector<ReceivedUpload> uploads_;
    int port_ = 0;
};

class UserReporterTest : public testing_support::AppTest {
protected:
    // The object is switched off while the component is added, so that logLimit is already 3 when
    // the reporter becomes active.
    UserReporterTest() {
        engine::SceneObject& object = engine::SceneObject::Create("UserReporter");
        object.SetActive(false);
        reporter = &object.AddComponent<z_UserReporter>();
        reporter->logLimit = 3;
        object.SetActive(true);
        app().application().deviceUniqueIdentifier = "0123456789abcdef0123456789abef12";
    }

    // Runs an upload to the end; nothing when the callback was not called in time.
    std::optional<bool> Upload(ReportList reports) {
        std::optional<bool> answer;
        reporter->StartRoutine(
            reporter->Send(std::move(reports), "en", [&answer](bool sent) { answer = sent; }));
        // Five seconds more than the connect timeout, so a connection that fails slowly can still
        // answer false.
        const auto giveUp = std::chrono::steady_clock::now() +
                            std::chrono::duration<double>(z_UserReporter::kConnectTimeoutSeconds + 5.0);
        while (!answer && std::chrono::steady_clock::now() < giveUp) {
            app().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return answer;
    }
    std::filesystem::path Saves() const { return data_.path() / "Saves"; }
    void WriteSave(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((Saves() / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the text is in the file on
        // return.
        std::ofstream(Saves() / relative) << text;
    }

    z_UserReporter* reporter = nullptr;
};

TEST(BufferWithLimitTest, AFullRingKeepsTheNewestOldestFirstAndClearsToEmpty) {
    z_BufferWithLimit<int> buffer(3);
    for (int i = 1; i <= 2; ++i) buffer.Add(i);
    EXPECT_EQ(buffer.ToArray(), (std::vector<int>{1, 2}));
    // With room for three, 4 pushes out 1 and 5 pushes out 2.
    for (int i = 3; i <= 5; ++i) buffer.Add(i);
    EXPECT_EQ(buffer.Count(), 3);
    EXPECT_TRUE(buffer.isFull);
    EXPECT_EQ(buffer.ToArray(), (std::vector<int>{3, 4, 5}));
    buffer.Clear();
    EXPECT_EQ(buffer.Count(), 0);
    // A limit of 0 is raised to 1, so there is room for an entry.
    EXPECT_EQ(z_BufferWithLimit<int>(0).limit, 1);
}

TEST_F(UserReporterTest, TheCaptureKeepsTheLastErrorsOldestFirstAndGoesWithOneUploadOnly) {
    engine::LogWarning("a warning");
    engine::LogInfo("an information");
    for (int i = 1; i <= 5; ++i) engine::LogError("error " + std::to_string(i));
    ASSERT_TRUE(reporter->logReport);
    EXPECT_EQ(reporter->logReport->Count(), 3);
    EXPECT_EQ(reporter->logReport->GetFileName(), "Log.txt");

    ReportService service;
    reporter->apiBaseUrl = service.url();
    // The first upload takes the captured lines with it. No error is logged before the second,
    // which therefore has no log report.
    ASSERT_EQ(Upload({}), true);
    ASSERT_EQ(Upload({}), true);
    const std::vector<ReceivedUpload> uploads = service.uploads();
    ASSERT_EQ(uploads.size(), 2u);
    EXPECT_EQ(uploads[0].fileNames, (std::vector<std::string>{"DeviceInfo.txt", "AppInfo.txt", "Log.txt"}));
    // Index 2 is Log.txt, as in the name list above. Of errors 1 to 5 the last three are left, so
    // item 0 is error 3.
    const Json logs = Json::parse(uploads[0].contents[2]);
    ASSERT_EQ(logs["items"].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(logs["items"][i]["condition"], "error " + std::to_string(i + 3));
        EXPECT_EQ(logs["items"][i]["type"], "Error");
    }
    EXPECT_EQ(uploads[1].fileNames, (std::vector<std::string>{"DeviceInfo.txt", "AppInfo.txt"}))
        << "no log report until a new line is logged";
    EXPECT_EQ(uploads[0].deviceId, "0123456789abcdef0123456789abef12");
    EXPECT_EQ(Json::parse(uploads[0].contents[0])["graphicsDeviceName"], "Null Device");
    EXPECT_EQ(Json::parse(uploads[0].contents[1])["appLanguageCode"], "en");
}

TEST_F(UserReporterTest, TheDeveloperLinesAreCapturedAsTheirKindsAndTheCallThrows) {
    EXPECT_THROW(reporter->AddRandomLog(), std::logic_error);
    EXPECT_TRUE(log().Contains("asdasdasd", engine::LogLevel::Info));
    EXPECT_TRUE(log().Contains("warn - asdasdasd", engine::LogLevel::Warning));
    ASSERT_TRUE(reporter->logReport);
    EXPECT_EQ(reporter->logReport->Count(), 2) << "the error and the exception, not the warning";
}

TEST_F(UserReporterTest, SaveFilesAreNamedByTheirPathBelowTheFolder) {
    // Folder 1 is written before folder 0, yet the reports come back with 0 first. The file
    // statistics does not match *.json and is passed over.
    WriteSave("1/Players/player0.json", "{}");
    WriteSave("0/SaveData.json", "{}");
    WriteSave("statistics", "s");
    const std::vector<std::shared_ptr<z_FileReport>> reports =
        z_FileReport::FolderToReports(Saves().string(), "*.json");
    std::vector<std::string> names;
    for (const auto& report : reports) names.push_back(report->GetFileName());
    // The name is the path below the given folder with | for each separator, so files of the same
    // name in different folders stay apart.
    EXPECT_EQ(names, (std::vector<std::string>{"|0|SaveData.json", "|1|Players|player0.json"}));
    // An empty name falls back to the file's own name.
    EXPECT_EQ(z_FileReport((Saves() / "statistics").string(), "").GetFileName(), "statistics");
    EXPECT_EQ(z_FileReport((Saves() / "statistics").string(), "statistics").GetFileName(), "statistics");
}

TEST_F(UserReporterTest, AnUnreadableFileIsLeftOutWithAnErrorAndTheRestIsSent) {
    ReportService service;
    reporter->apiBaseUrl = service.url();
    reporter->sendDeviceInfo = false;
    reporter->sendAppInfo = false;
    reporter->sendLogs = false;
    // gone.json was not written. Its failure costs only its own part: the upload still goes out
    // and answers true.
    ASSERT_EQ(Upload({std::make_shared<z_FileReport>((Saves() / "gone.json").string(), "gone.json"),
                      std::make_shared<z_DataReport>("raft sank", "Description.txt")}),
              true);
    const std::vector<ReceivedUpload> uploads = service.uploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].fileNames, (std::vector<std::string>{"Description.txt"}));
    EXPECT_EQ(uploads[0].contents[0], "raft sank");
    EXPECT_TRUE(log().Contains("gone.json cannot be read", engine::LogLevel::Error));
}

TEST_F(UserReporterTest, WithoutAServiceTheCallbackIsToldFalse) {
    EXPECT_EQ(Upload({}), false) << "no address";
    EXPECT_TRUE(log().Contains("Report: no report service, nothing is sent"));
    // Unlike the first case there is an address, but the connection fails. The callback is called
    // either way, so a caller can wait for it.
    reporter->apiBaseUrl = testing_support::UnusedLoopbackAddress();
    EXPECT_EQ(Upload({}), false) << "nothing listens";
}

TEST_F(UserReporterTest, TheDemoUploadSendsAJpegOfTheScreen) {
    ReportService service;
    reporter->apiBaseUrl = service.url();
    // Log reports stay on, but no error has been logged, so the screenshot is the only part.
    reporter->sendDeviceInfo = false;
    reporter->sendAppInfo = false;
    reporter->SendDemo();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The test gets nothing from SendDemo to wait on, so the logged result line is the signal.
    while (!log().Contains("Result is ") && std::chrono::steady_clock::now() < giveUp) {
        app().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(log().Contains("Result is True"));
    const std::vector<ReceivedUpload> uploads = service.uploads();
    ASSERT_EQ(uploads.size(), 1u);
    ASSERT_EQ(uploads[0].fileNames.size(), 1u);
    EXPECT_TRUE(uploads[0].fileNames[0].starts_with("screenshot_"));
    EXPECT_TRUE(uploads[0].fileNames[0].ends_with(".jpg"));
    const std::string& jpeg = uploads[0].contents[0];
    ASSERT_GT(jpeg.size(), 2u);
    // char may be signed, and 0xFF would then compare as -1; the cast prevents that.
    EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF) << "a JPEG starts with its marker";
    EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);
}

TEST_F(UserReporterTest, TheSampleFormSendsItsTextAndClearsItOnlyWhenTheServiceTookIt) {
    engine::SceneObject& form = engine::SceneObject::Create("Form");
    UserReporterExample& example = form.AddComponent<UserReporterExample>();
    example.sendButton = form.AddComponent<engine::ui::Button>();
    example.text = engine::SceneObject::Create("Field").AddComponent<engine::ui::InputField>();
    example.text->SetText("hello");
    reporter->sendDeviceInfo = false;
    reporter->sendAppInfo = false;

    // No service address is set yet, so this send fails. The button stays locked until the answer
    // is there.
    example.Button_Send();
    EXPECT_FALSE(example.sendButton->interactable()) << "while it is sent";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!example.sendButton->interactable() && std::chrono::steady_clock::now() < until) app().Step();
    EXPECT_TRUE(example.sendButton->interactable());
    EXPECT_EQ(example.text->text(), "hello") << "no service, the text stays";

    ReportService service;
    reporter->apiBaseUrl = service.url();
    example.Button_Send();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The text is emptied only after success, so an empty field also means that the upload has
    // arrived and can be read below.
    while (!example.text->text().empty() && std::chrono::steady_clock::now() < giveUp) {
        app().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(example.text->text(), "");
    ASSERT_EQ(service.uploads().size(), 1u);
    EXPECT_EQ(service.uploads()[0].fileNames, (std::vector<std::string>{"message.txt"}));
    EXPECT_EQ(service.uploads()[0].contents[0], "hello");
}

}  // namespace
}  // namespace monetization_test
