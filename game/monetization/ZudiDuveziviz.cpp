/*
 * Turns gameplay, shop, travel and PvP moments into small JSON trees and passes them to one
 * sending helper, which logs each event before reporting it. The reporters are static, and apart
 * from the first survival game they read nothing from the store. The saved model supplies the
 * first-survival flag, the pearl total and the first-run date. Start-up waits for a country lookup
 * and then sets started_, which gates the writes to the flag and the total. The country code lives
 * in app-wide state, so it can be read without a store instance.
 */
#include "game/monetization/ZudiDuveziviz.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/http/HttpClient.hpp"
#include "engine/serial/Json.hpp"
#include "engine/services/analytics/AnalyticsService.hpp"
#include "engine/services/analytics/UserProfile.hpp"
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"
#include "game/monetization/CountryCode.hpp"
#include "game/ui/layout/BuildVersion.hpp"
#include "game/utils/legacy/MyUtils.hpp"

namespace {

using engine::Json;

// The two strings part ways without a backend: code becomes kNoCountryCode while shown stays
// empty. "00" marks a lookup that has not ended, and IsPlayerCountryCodeLoaded() tests for exactly
// that text.
struct CountryCodeOfApp {
    std::string code = "00";
    std::string shown;  // what the version label shows: the looked-up code, nothing without a lookup
};

constexpr float kTutorialIntervalSeconds = 15.0f;
constexpr float kMaxReportedSeconds = 1.0e6f;  // a longer saved timer is reported as this

// Pads with zeros up to digits but never cuts: Padded(7, 3) gives "007" and Padded(12345, 4) gives
// "12345". The buffer has ample room for an int32_t at the widths 3 and 4 used here.
std::string Padded(int32_t number, int digits) {
    char text[24];
    std::snprintf(text, sizeof text, "%0*d", digits, static_cast<int>(number));
    return text;
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Straight to the analytics service, with an information line; its failures are logged, never
// passed on.
void Send(const std::string& eventName, const Json& parameters) {
    // Written before the report, so an event whose report throws still appears in the log.
    engine::LogInfo("Analytics event \"" + eventName + "\" " + parameters.dump());
    try {
        engine::services::AnalyticsService::Get().ReportEvent(eventName, parameters);
    } catch (const std::exception& failure) {
        engine::LogException(failure);
    }
}

// The key is a category such as "GameModes" and the value is the fact within it, so all PvP
// reports share one event name and a one-level tree.
void SendPvP(const std::string& key, const std::string& value) {
    Send("PvP", Json{{key, value}});
}

void SendPurchase(const Json& parameters) {
    Send("Purchase", parameters);
}

void ShowCountryOnVersionLabel(const std::string& code) {
    // Stored before the label is looked for, so countryCodeOnLabel() can give the code even when
    // no label exists at this moment.
    engine::AppStatic<CountryCodeOfApp>::Get().shown = code;
    BuildVersion* label = BuildVersion::HasInstance() ? BuildVersion::Instance() : nullptr;
    if (!label) return;
    label->countryCode = code;
    label->UpdateText();
}

}  // namespace

void ZudiDuveziviz::ReportPlayerLevel(int32_t level) {
    // The number is part of the key and the value stays empty: level 7 is sent as {"Level007":
    // ""}.
    Send("Player levels", Json{{"Level" + Padded(level, 3), ""}});
}

void ZudiDuveziviz::ReportStartNewGame_Creative() {
    Send("StartNewGame", Json{{"Creative mode", ""}});
}

void ZudiDuveziviz::ReportStartNewGame_Survival() {
    Json parameters = Json::object();
    ZudiDuveziviz* store = Instance();
    // Before the store has started the flag is neither read nor cleared, so the event goes out
    // unmarked and a later survival game can still carry the mark. Once cleared, later games send
    // an empty object.
    if (store && store->started() && store->model().isFirstStartNewGame) {
        store->model().isFirstStartNewGame = false;
        parameters["FirstStartNewGame"] = "";
    }
    Send("StartNewGame", parameters);
}

void ZudiDuveziviz::ReportTutorialStart(Torvane::TutorialReportType type) {
    const std::string name = engine::EnumName(type);
    Send("Tutorials by stage (start)", Json{{"Stage" + name + "-" + name, ""}});
}

void ZudiDuveziviz::ReportTutorialComplete(int32_t stage, Torvane::TutorialReportType type, float seconds) {
    // NaN, infinities, zero and negative times count as 0, and longer times are capped, so the
    // interval text is always built from a finite number between 0 and kMaxReportedSeconds. A
    // stage of 50 seconds falls into "00:45 - 01:00".
    const float counted =
        std::isfinite(seconds) && seconds > 0.0f ? std::min(seconds, kMaxReportedSeconds) : 0.0f;
    Send("Tutorials by stage (complete)",
         Json{{"Stage" + std::to_string(stage) + "-" + engine::EnumName(type),
               Kestrix::Utils::MyUtils::GetTimeIntervalString(counted, kTutorialIntervalSeconds)}});
}

void ZudiDuveziviz::ReportOnDeadPlayer(int32_t days, int32_t level, AbstractDamagable::DamageType cause) {
    // Built from the inside out, so that the cause is the outermost key. Day 12 at level 3 gives
    // {cause: {"Days0012": {"Level3": ""}}}; the days are padded, the level is not.
    const Json byLevel{{"Level" + std::to_string(level), ""}};
    const Json byDays{{"Days" + Padded(days, 4), byLevel}};
    Send("Deaths_25_11_2020", Json{{engine::EnumName(cause), byDays}});
}

void ZudiDuveziviz::ReportOnWatchAds() {
    SendPurchase(Json{{"watch_ads", ""}});
}

void ZudiDuveziviz::ReportSmartOfferOperation(const std::string& offerTypeName,
                                              SmartOfferTypeOperation operation, const std::string& suffix) {
    // The suffix keeps its case, as only the two names are lowered. Offer "Starter" with suffix
    // "_A" and operation Click gives {"ShopOffer": {"Smart_Offers": {"starter_A": "click"}}}.
    const Json offers{{Lower(offerTypeName) + suffix, Lower(engine::EnumName(operation))}};
    SendPurchase(Json{{"ShopOffer", Json{{"Smart_Offers", offers}}}});
}

void ZudiDuveziviz::ReportBuyCustomProduct(const std::string& productId) {
    SendPurchase(Json{{productId, ""}});
}

void ZudiDuveziviz::ReportShopOfferBuy(ItemPackType type) {
    // Buying and closing use the same lowered pack name as the key and differ only in the value,
    // so both outcomes of an offer sit side by side.
    SendPurchase(Json{{"ShopOffer", Json{{Lower(engine::EnumName(type)), "Buy"}}}});
}

void ZudiDuveziviz::ReportShopOfferClose(ItemPackType type) {
    SendPurchase(Json{{"ShopOffer", Json{{Lower(engine::EnumName(type)), "Close"}}}});
}

void ZudiDuveziviz::ReportCustomizationBuy(const std::string& id) {
    SendPurchase(Json{{"Customization", Lower(id)}});
}

void ZudiDuveziviz::OnTakeRewardDaily(int32_t day, int32_t multiplier) {
    // Day 3 with multiplier 2 sends {"Day_0003": "x2"} and then {"Day_0003": 1}, as two events of
    // the same name.
    const std::string key = "Day_" + Padded(day, 4);
    Send("DailyBonus", Json{{key, "x" + std::to_string(multiplier)}});
    Send("DailyBonus", Json{{key, 1}});
}

void ZudiDuveziviz::ReportTravelIslandStart(IslandRouteListData::IslandType type) {
    Send("Loading islands", Json{{engine::EnumName(type), "Start"}});
}

void ZudiDuveziviz::ReportTravelIslandComplete(IslandRouteListData::IslandType type) {
    Send("Loading islands", Json{{engine::EnumName(type), "Complete"}});
}

void ZudiDuveziviz::ReportTravelIslandError(IslandRouteListData::IslandType type,
                                            const std::string& message) {
    // An error puts an object under the island type, where start and completion put a plain
    // string.
    Send("Loading islands", Json{{engine::EnumName(type), Json{{"Errors", message}}}});
}

void ZudiDuveziviz::ReportFishingRodBroken() {
    Send("Fishing", Json{{"Fishing Rod Broken", ""}});
}

void ZudiDuveziviz::ReportNextDay(int32_t days, int32_t totalDays) {
    Send("Days", Json{{"Days" + Padded(days, 4), ""}});
    Send("TotalDays", Json{{"TotalDays" + Padded(totalDays, 4), ""}});
}

void ZudiDuveziviz::ReportPvPFirstEnter() {
    SendPvP("Audience", "FirstEnter");
}

void ZudiDuveziviz::ReportPvPFirstMatch() {
    SendPvP("Audience", "FirstMatch");
}

void ZudiDuveziviz::ReportPvPPlayerGotProfileLevel(int32_t level) {
    // Here the number goes into the value, unlike in ReportPlayerLevel: level 5 gives
    // {"ProfileLevels": "Level005"}.
    SendPvP("ProfileLevels", "Level" + Padded(level, 3));
}

void ZudiDuveziviz::ReportPvPMatchStarted(PvPModeType mode) {
    SendPvP("GameModes", "MatchStarted_" + engine::EnumName(mode));
}

void ZudiDuveziviz::ReportPvPMatchEnded(PvPModeType mode) {
    SendPvP("GameModes", "MatchEnded_" + engine::EnumName(mode));
}

void ZudiDuveziviz::ReportPvPKillWithWeapon(const std::string& damageTypeName) {
    SendPvP("KillWithWeapon", damageTypeName);
}

void ZudiDuveziviz::ReportPvPExchangePearlsForDoubloons() {
    SendPvP("Currency", "ExchangePearlsForDoubloons");
}

void ZudiDuveziviz::ReportPvPDisconnectedPlayer(bool isAFK) {
    SendPvP("Connections", std::string("Disconnected Player ") + (isAFK ? "AFK" : ""));
}

void ZudiDuveziviz::ReportPvPReconnectedPlayer() {
    SendPvP("Connections", "Reconnected Player");
}

void ZudiDuveziviz::ReportPvPConnectedDuringMatch() {
    SendPvP("Connections", "Connected during match");
}

void ZudiDuveziviz::ReportHasGameServicesStatus(bool signedIn) {
    engine::services::UserProfile profile;
    profile.SetBool("has_gp_games", signedIn);
    try {
        engine::services::AnalyticsService::Get().ReportProfile(profile);
    } catch (const std::exception& failure) {
        engine::LogException(failure);
    }
}

void ZudiDuveziviz::UpdateProfileAdsPearls(int32_t count) {
    // The counter gets count either way, while the saved total grows only after start-up. With a
    // total of 30 and a count of 5, "pearl" is sent as 35 once started and as 30 before that.
    if (started_) model().totalGainedPeals += count;
    engine::services::UserProfile profile;
    profile.AddToCounter("pearl_for_ad", count).SetNumber("pearl", model().totalGainedPeals);
    try {
        engine::services::AnalyticsService::Get().ReportProfile(profile);
    } catch (const std::exception& failure) {
        engine::LogException(failure, this);
    }
}

int32_t ZudiDuveziviz::GetDaysFromFirstGameRun() {
    const std::optional<std::chrono::system_clock::time_point> firstRun =
        local_date_text::Parse(model().dateFirstRun);
    if (!firstRun) return -1;
    // Counts elapsed 24-hour periods, not calendar days: 47 hours and 59 minutes are cut to 47
    // hours, and 47 / 24 gives 1.
    const auto days =
        std::chrono::duration_cast<std::chrono::hours>(std::chrono::system_clock::now() - *firstRun).count() /
        24;
    return static_cast<int32_t>(days);
}

int32_t ZudiDuveziviz::DaysFromFirstRun() {
    ZudiDuveziviz* store = Instance();
    // The result -1 therefore stands for a missing store as well as for an unreadable date.
    return store ? store->GetDaysFromFirstGameRun() : -1;
}

const std::string& ZudiDuveziviz::playerCountryCode() {
    // The reference points at the app-wide string, so the text behind it changes when the lookup
    // stores its result.
    return engine::AppStatic<CountryCodeOfApp>::Get().code;
}

const std::string& ZudiDuveziviz::countryCodeOnLabel() {
    return engine::AppStatic<CountryCodeOfApp>::Get().shown;
}

void ZudiDuveziviz::SetPlayerCountryCode(std::string code) {
    engine::AppStatic<CountryCodeOfApp>::Get().code = std::move(code);
}

engine::Task<> ZudiDuveziviz::InitInternal() {
    // Cleared before the wait, so IsFirstStartApp() already answers false while the lookup is
    // running.
    model().isFirstStartApp = false;
    co_await UpdatePlayerCountryCodeCor();
    // Must follow the wait, because started() promises that the lookup has ended. A failed lookup
    // still gets here, since its exceptions are caught inside the coroutine.
    started_ = true;
}

engine::Task<> ZudiDuveziviz::UpdatePlayerCountryCodeCor() {
    const std::string& backend = Pelorin::BackendUrl();
    // Only an answer with a success status replaces this value; an empty backend, a 404, any other
    // status and an exception all keep it.
    std::string code = kNoCountryCode;
    if (backend.empty()) {
        engine::LogInfo("Country code: no country service, the code is " + code);
    } else {
        engine::http::HttpRequest request(engine::http::HttpMethod::Get, backend + "/getByMyIp");
        // The limits matter to start-up as a whole, because InitInternal waits for this request
        // before it sets started_.
        request.SetTimeout(kCountryTimeoutSeconds);
        request.SetConnectTimeout(kCountryTimeoutSeconds);
        // Takes the reason from a bad status or from an exception, so both end in the same error
        // line below. A 404 leaves it empty, as that is an ordinary answer.
        std::optional<std::string> failure;
        try {
            const engine::http::HttpResponse response =
                co_await engine::http::HttpClient::Shared().Send(std::move(request));
            if (response.IsSuccess())
                code = CheckedCountryCode(response.text());
            else if (response.status() == 404)  // a service that knows no country for this address
                engine::LogInfo("Country code: the service knows no country, the code is " + code);
            else
                failure = "status " + std::to_string(response.status());
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (failure) engine::LogError("Country code: the lookup failed: " + *failure);
    }
    // Runs on every path, so the code leaves "00" even after a failure. The label is touched only
    // if there is a backend, and then it shows the fallback code of a failed lookup too.
    SetPlayerCountryCode(code);
    if (!backend.empty()) ShowCountryOnVersionLabel(code);
}

void ZudiDuveziviz::OnAfterLoad() {
    // A record of the earlier form kept only whether the first survival game was reported.
    if (!isSaveExists()) return;
    // Reads the raw file because the loaded model has no field for the old "newGameStarted" key.
    const std::optional<std::vector<uint8_t>> bytes = fileSystem().ReadBytesSync(filename());
    if (!bytes) return;
    const std::optional<Json> stored =
        engine::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    // A record that already has the current key keeps its loaded value; only older records go on
    // to the conversion.
    if (!stored || !stored->is_object() || stored->contains("isFirstStartNewGame")) return;
    const auto old = stored->find("newGameStarted");
    // The flag can only go from true to false here. An old {"newGameStarted": true} makes the next
    // survival start go out unmarked; a missing, false or non-boolean value changes nothing.
    if (old != stored->end() && old->is_boolean() && old->get<bool>()) model().isFirstStartNewGame = false;
}
