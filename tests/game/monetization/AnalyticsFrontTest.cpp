/*
 * Checks how the analytics front passes reports on to its transports, using two that only record.
 * The fixture leaves their object inactive, so a test can report before Initialize activates it
 * and again afterwards. What each transport recorded, together with the captured log, shows where
 * a report went.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "engine/serial/Json.hpp"
#include "game/monetization/z_Analytics.hpp"
#include "tests/support/TestApp.hpp"

namespace monetization_test {
namespace {

using engine::Json;

// Keeps what reaches it.
class RecordingTransport : public z_BaseAnalyticsTransport {
public:
    struct Call {
        std::string eventName;
        Json parameters;
    };
    std::vector<Call> events;
    std::vector<std::string> ads;

    void Initialize() override { SetInitialized(true); }
    void ReportAd(z_AdAction action, const z_AdPlacement& placement, std::string_view providerName) override {
        ads.push_back(std::string(providerName) + "/" + placement.name + "/" + engine::EnumName(action));
    }
    void ReportCustomEvent(const std::string& eventName, const std::string& parameterName,
                           const std::string& parameterValue) override {
        // The prefix marks this overload, so a test can tell from the event name which of the two
        // forms was called.
        events.push_back({"three-part " + eventName, Json{{parameterName, parameterValue}}});
    }
    void ReportCustomEvent(const std::string& eventName, const Json& parameters) override {
        events.push_back({eventName, parameters});
    }
};

class AnalyticsFrontTest : public testing_support::AppTest {
protected:
    AnalyticsFrontTest() {
        engine::SceneObject& object = engine::SceneObject::Create("Analytics");
        // Stays inactive at the end of the constructor; each test chooses when to call Initialize.
        object.SetActive(false);
        first = &object.AddComponent<RecordingTransport>();
        second = &object.AddComponent<RecordingTransport>();
        front = &object.AddComponent<z_Analytics>();
        front->transports = {engine::Ref<z_BaseAnalyticsTransport>(*first),
                             engine::Ref<z_BaseAnalyticsTransport>(*second)};
    }

    // The front wakes and initialises as its object starts.
    void Initialize() { front->gameObject().SetActive(true); }

    RecordingTransport* first = nullptr;
    RecordingTransport* second = nullptr;
    z_Analytics* front = nullptr;
    const z_AdPlacement placement{"shop_pearls"};
};

TEST_F(AnalyticsFrontTest, BeforeInitializeAReportOnlyLogsAndAfterItReachesTheTransportsUnlogged) {
    front->ReportEvent("StartNewGame", Json{{"Creative mode", ""}});
    EXPECT_TRUE(first->events.empty());
    // The logged form puts the event name before the braces and each parameter on its own line.
    EXPECT_TRUE(log().Contains("ReportEvent: StartNewGame {\n\"Creative mode\": ,\n}"));

    Initialize();
    // The report made before initialisation has already logged this text, so without clearing the
    // last check would find the old line.
    log().ClearCapture();
    front->ReportEvent("StartNewGame", Json{{"Creative mode", ""}});
    ASSERT_EQ(first->events.size(), 1u);
    ASSERT_EQ(second->events.size(), 1u);
    EXPECT_EQ(first->events[0].eventName, "StartNewGame");
    EXPECT_FALSE(log().Contains("ReportEvent"));
}

TEST_F(AnalyticsFrontTest, EachTransportGetsOnlyTheKindsItsSwitchesAllow) {
    Initialize();
    // The switches are crossed, the first transport without ads and the second without custom
    // events, so one report of each kind tests both directions.
    first->sendAdEvents = false;
    second->sendCustomEvents = false;
    front->ReportEvent("Unlocked", "CreativeMode", "12");
    front->ReportAd("Provider", z_AdAction::Showed, &placement);

    EXPECT_EQ(first->events.size(), 1u);
    EXPECT_TRUE(first->ads.empty());
    EXPECT_TRUE(second->events.empty());
    ASSERT_EQ(second->ads.size(), 1u);
    EXPECT_EQ(second->ads[0], "Provider/shop_pearls/Showed");
}

TEST_F(AnalyticsFrontTest, TheShortFormsBuildTheirMapsAfreshAndGoThroughTheMapForm) {
    Initialize();
    // With four arguments the second becomes an outer key: {"Receipt": {"Hammer": "5"}}. With
    // three the map is flat: {"CreativeMode": "12"}.
    front->ReportEvent("Unlocked", "Receipt", "Hammer", "5");
    front->ReportEvent("Unlocked", "CreativeMode", "12");

    ASSERT_EQ(first->events.size(), 2u);
    EXPECT_EQ(first->events[0].eventName, "Unlocked") << "never the three-part form";
    EXPECT_EQ(first->events[0].parameters, (Json{{"Receipt", {{"Hammer", "5"}}}}));
    // A map kept between the calls would still hold "Receipt" here, and the exact comparison would
    // fail.
    EXPECT_EQ(first->events[1].parameters, (Json{{"CreativeMode", "12"}})) << "nothing of the first report";
}

TEST_F(AnalyticsFrontTest, AnAdWithoutPlacementIsAnErrorAndInterfaceEventsGoNowhere) {
    Initialize();
    // The null pointer is caught in the front: it logs an error and no transport is called.
    front->ReportAd("Provider", z_AdAction::Showed, nullptr);
    EXPECT_TRUE(log().Contains("ReportAd: placement is null", engine::LogLevel::Error));
    // Both are static calls without a front, and neither leaves a trace in the transport's two
    // lists.
    z_Analytics::ReportUIEvent("ShopWindow", UiAction::Open);
    z_Analytics::ReportUIEvent("Popup", "Yes", UiAction::Click);
    EXPECT_TRUE(first->ads.empty());
    EXPECT_TRUE(first->events.empty());
}

}  // namespace
}  // namespace monetization_test
