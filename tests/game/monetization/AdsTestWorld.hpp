/*
 * Sets up a scene for ad tests in which analytics only records and the ad manager waits to be
 * started. A test adds its providers, calls Start, makes requests and steps frames. It then
 * compares the collected answers and the reports it takes.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/monetization/z_Analytics.hpp"
#include "tests/support/TestAds.hpp"
#include "tests/support/TestApp.hpp"

namespace monetization_test {

// Keeps each ad report as "provider/placement/action".
class AdReports : public z_BaseAnalyticsTransport {
public:
    std::vector<std::string> ads;

    void Initialize() override { SetInitialized(true); }
    void ReportAd(z_AdAction action, const z_AdPlacement& placement, std::string_view providerName) override {
        ads.push_back(std::string(providerName) + "/" + placement.name + "/" + engine::EnumName(action));
    }
    void ReportCustomEvent(const std::string&, const std::string&, const std::string&) override {}
    void ReportCustomEvent(const std::string&, const engine::Json&) override {}
};

// The analytics front over a recording transport and an ad manager whose providers each test adds
// as children before starting it.
class AdsTestWorld : public testing_support::AppTest {
protected:
    AdsTestWorld() {
        engine::SceneObject& analytics = engine::SceneObject::Create("Analytics");
        // Inactive while it is built, so that the front wakes with its transport already in the
        // list.
        analytics.SetActive(false);
        reports = &analytics.AddComponent<AdReports>();
        analytics.AddComponent<z_Analytics>().transports = {engine::Ref<z_BaseAnalyticsTransport>(*reports)};
        analytics.SetActive(true);
        manager.saveGameBeforeShowAds = false;
    }

    // The object is parented before the component is added, so a provider is under the manager
    // from its first moment.
    template <class Provider = testing_support::ScriptedAdProvider>
    Provider& AddProvider(const std::string& name) {
        engine::SceneObject& child = engine::SceneObject::Create(name);
        child.transform().SetParent(&manager.transform());
        return child.AddComponent<Provider>();
    }
    void Start() { manager.Init().Forget(); }

    // The answer of one request, once it has come; empty while it has not.
    struct Answer {
        // One entry for each call of the callback, so an answer given twice shows as two entries.
        std::vector<bool> calls;
    };
    // The callback keeps a reference to `answer`, which must outlive the request.
    void Request(const z_AdPlacementRef& placement, Answer& answer) {
        manager.TryShow(placement, [&answer](bool rewarded) { answer.calls.push_back(rewarded); });
    }
    void StepSeconds(float seconds) {
        // The small tolerance keeps rounding in the summed frame times from costing an extra
        // frame.
        const float end = app().time().time() + seconds;
        while (app().time().time() < end - 1e-4f) app().Step();
    }
    // Empties the list as it returns it, so each call gives only the reports since the last one.
    std::vector<std::string> TakeReports() { return std::exchange(reports->ads, {}); }

    AdReports* reports = nullptr;
    z_AdManager& manager = engine::SceneObject::Create("AdManager").AddComponent<z_AdManager>();
};

}  // namespace monetization_test
