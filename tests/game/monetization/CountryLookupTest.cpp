/*
 * Runs the store's country lookup against HTTP servers on loopback and checks the code it ends
 * with, the log line it leaves and the text on the version label. A test sets the backend address
 * first, then fetches the store and steps the app until the store reports that it has started. An
 * answer that passes the country check is kept as it came, while a bad answer, a 404, a silent
 * server, a failed request and an empty address end in "-1". The log tells several of these apart.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"
#include "game/monetization/CountryCode.hpp"
#include "game/ui/layout/BuildVersion.hpp"
#include "tests/game/monetization/AnalyticsTestWorld.hpp"
#include "tests/support/FreePort.hpp"

namespace monetization_test {
namespace {

// A loopback country service answering every lookup with `answer`, or with 404 (no country known)
// when it is empty.
class CountryService {
public:
    explicit CountryService(std::string answer) : answer_(std::move(answer)) {
        // The handler runs on the serving thread. It reads answer_ without a lock because answer_
        // is set before that thread starts and is not written afterwards.
        server_.Get("/getByMyIp", [this](const httplib::Request&, httplib::Response& response) {
            if (answer_.empty())
                response.status = 404;
            else
                response.set_content(answer_, "text/plain");
        });
        // Binding before the thread starts fixes the port, so url() is valid once the constructor
        // returns. The system picks a free port, which keeps parallel runs from colliding.
        port_ = server_.bind_to_any_port("127.0.0.1");
        // The loop below holds the constructor until the server runs. A stop() that came earlier
        // could find nothing to stop, and the join in the destructor might then never return.
        serving_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~CountryService() {
        // stop() makes listen_after_bind return, which ends the thread. The join must follow,
        // since destroying a joinable std::thread terminates the program.
        server_.stop();
        serving_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    std::string answer_;
    httplib::Server server_;
    std::thread serving_;
    int port_ = 0;
};

class CountryLookupTest : public AnalyticsTestWorld {
protected:
    CountryLookupTest() {
        engine::SceneObject& object = engine::ui::CreateUiObject("BuildVersion");
        // The label is wired while its object is inactive, so nothing that runs on activation
        // meets a missing text or version.
        object.SetActive(false);
        label = &object.AddComponent<BuildVersion>();
        label->text = object.AddComponent<engine::ui::Text>();
        label->bundleVersion = "1.0";
        object.SetActive(true);
        app().Step();
    }

    // Runs the store's start until the lookup ends; false when it outlasts `seconds` of real time.
    bool StartAndWait(ZudiDuveziviz& store, double seconds) {
        store.Init().Forget();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!store.started() && std::chrono::steady_clock::now() < giveUp) {
            // The answer comes over a real socket, so each step is followed by a short real sleep
            // instead of spinning through frames.
            app().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return store.started();
    }

    BuildVersion* label = nullptr;
};

TEST_F(CountryLookupTest, TheServicesAnswerBecomesTheCodeAndShowsOnTheVersionLabel) {
    CountryService service("DE");
    Pelorin::SetBackendUrl(service.url());
    ZudiDuveziviz& store = Store();
    EXPECT_EQ(ZudiDuveziviz::playerCountryCode(), "00") << "until the lookup ends";
    EXPECT_FALSE(ZudiDuveziviz::IsPlayerCountryCodeLoaded());

    ASSERT_TRUE(StartAndWait(store, 5.0));
    EXPECT_EQ(ZudiDuveziviz::playerCountryCode(), "DE");
    EXPECT_EQ(label->text->text(), "V1.0\nWDE");
}

TEST_F(CountryLookupTest, AnAnswerThatIsNoCountryCodeBecomesMinusOneWithAWarning) {
    // Markup, one letter, four letters and a digit are refused, while two letters ("DE") and three
    // ("usa") pass, with their case unchanged.
    for (const char* answer : {"<color=red>XX</color>", "D", "DEUT", "D1"}) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(CheckedCountryCode(answer), "-1");
    }
    EXPECT_EQ(CheckedCountryCode("usa"), "usa");

    // Here the request itself succeeds, so "-1" can only come from the check of the answer.
    CountryService service("<b>DE</b>");
    Pelorin::SetBackendUrl(service.url());
    ZudiDuveziviz& store = Store();
    ASSERT_TRUE(StartAndWait(store, 5.0));
    EXPECT_EQ(ZudiDuveziviz::playerCountryCode(), "-1");
    EXPECT_TRUE(log().Contains("not a country code", engine::LogLevel::Warning));
}

TEST_F(CountryLookupTest, AServiceThatKnowsNoCountryGivesMinusOneWithoutAnError) {
    CountryService service("");
    Pelorin::SetBackendUrl(service.url());
    ZudiDuveziviz& store = Store();
    ASSERT_TRUE(StartAndWait(store, 5.0));
    EXPECT_EQ(ZudiDuveziviz::playerCountryCode(), "-1");
    EXPECT_TRUE(log().Contains("Country code: the service knows no country"));
    EXPECT_FALSE(log().Contains("Country code", engine::LogLevel::Error));
}

TEST_F(CountryLookupTest, AServiceThatNeverAnswersGivesMinusOneAfterTheTimeOut) {
    httplib::Server silent;  // bound, so connections wait in its queue, and never served
    Pelorin::SetBackendUrl("http://127.0.0.1:" + std::to_string(silent.bind_to_any_port("127.0.0.1")));
    ZudiDuveziviz& store = Store();
    const auto start = std::chrono::steady_clock::now();
    // The wait is two seconds longer than the store's own limit, so that limit ends the lookup and
    // not the test's deadline.
    ASSERT_TRUE(StartAndWait(store, ZudiDuveziviz::kCountryTimeoutSeconds + 2.0));
    // The lower bound shows that the store really waited; a request that failed at once would also
    // give "-1".
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_EQ(ZudiDuveziviz::playerCountryCode(), "-1");
}

TEST_F(CountryLookupTest, WithoutAServiceTheCodeIsMinusOneAtOnceAndShowsOnTheLabel) {
    // A request that fails is logged as an error, unlike the 404 answer, which is an ordinary
    // reply.
    Pelorin::SetBackendUrl(testing_support::UnusedLoopbackAddress());
    ZudiDuveziviz& store = Store();
    ASSERT_TRUE(StartAndWait(store, ZudiDuveziviz::kCountryTimeoutSeconds + 1.0));
    EXPECT_EQ(ZudiDuveziviz::playerCountryCode(), "-1");
    EXPECT_TRUE(log().Contains("Country code: the lookup failed", engine::LogLevel::Error));
    EXPECT_EQ(label->text->text(), "V1.0\nW-1");
}

TEST_F(CountryLookupTest, WithoutABackendTheCodeIsMinusOneAtOnce) {
    Pelorin::SetBackendUrl("");
    ZudiDuveziviz& store = Store();
    ASSERT_TRUE(StartAndWait(store, 1.0));
    EXPECT_EQ(ZudiDuveziviz::playerCountryCode(), "-1");
    EXPECT_TRUE(log().Contains("Country code: no country service, the code is -1"));
}

}  // namespace
}  // namespace monetization_test
