/*
 * Keeps a set of named texts on the device and refreshes it over HTTP. Init decides from the
 * stored set and its fetch time whether to fetch and whether to wait; Fetch reads the answer into
 * a size-capped buffer, parses it whole and only then replaces the stored set. The typed getters
 * are static and look names up in that same set, so they work between fetches and fall back to the
 * caller's default. Init swallows errors from Fetch, while a direct caller of Fetch receives them.
 */
#include "game/modules/RemoteConfig.hpp"

#include <charconv>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <system_error>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/http/HttpClient.hpp"
#include "engine/serial/Json.hpp"
#include "game/GameInfo.hpp"
#include "game/modules/pelorin/frame/z_PelorinBackend.hpp"
#include "game/modules/z_TaskExtension.hpp"
#include "game/utils/savable/z_SavableVar.hpp"

namespace {

constexpr int kNoVariablesStatus = 404;  // the backend names no variables file

// The project's access token, a setting of the build.
constexpr const char* kAccessToken = DRIFTWOOD_PROJECT_TOKEN;

// The fetch time is kept as text and starts at the minimum time, so a device that has never
// fetched counts as long overdue.
struct StoredVariables {
    z_SavableVar<RemoteVariableSet> data{z_FileSystemType::Device, RemoteVariableSet(), "data"};
    z_SavableVar<std::string> lastFetchTime{
        z_FileSystemType::Device, local_date_time::ToText(local_date_time::MinValue()), "lastFetchTime"};
};

StoredVariables& Stored() {
    return engine::AppStatic<StoredVariables>::Get();
}

// The map's transparent comparator allows the lookup without building a string. The pointer leads
// into the stored set, so use it before the set is replaced.
const std::string* Find(std::string_view name) {
    const RemoteVariableSet& values = Stored().data.Value();
    const auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
}

// All or nothing: one malformed item rejects the whole answer, so a half-read set never reaches
// the store. An item whose value is the number 5 instead of the text "5" is enough for that.
std::optional<RemoteVariableSet> ReadAnswer(const engine::Json& document) {
    if (!document.is_object()) return std::nullopt;
    RemoteVariableSet variables;
    const auto data = document.find("data");
    // No "data" is a valid answer with zero variables, not an error. Fetch then stores the empty
    // set, and the next Init waits for a fetch because it finds nothing stored.
    if (data == document.end() || data->is_null()) return variables;
    if (!data->is_array()) return std::nullopt;
    for (const engine::Json& item : *data) {
        if (!item.is_object()) return std::nullopt;
        const auto name = item.find("name");
        const auto value = item.find("value");
        if (name == item.end() || !name->is_string() || value == item.end() || !value->is_string())
            return std::nullopt;
        // emplace reports false for a name already present, so a repeated name is refused instead
        // of one value silently winning.
        if (!variables.emplace(name->get<std::string>(), value->get<std::string>()).second)
            return std::nullopt;
    }
    return variables;
}

}  // namespace

std::optional<RemoteVariableSet> FetchResponse::FromJSON(std::string_view text) {
    if (text.empty()) return RemoteVariableSet();
    const std::optional<engine::Json> document = engine::ParseJson(text);
    if (!document) return std::nullopt;
    return ReadAnswer(*document);
}

engine::Task<> RemoteConfig::Init() {
    // With nothing stored the getters could only give defaults, so this path waits for the fetch
    // and ignores the interval. A failed fetch still lets Init finish.
    if (Stored().data.Value().empty()) {
        co_await z_TaskExtension::IgnoreErrors(Fetch());
        co_return;
    }
    // A stored time that cannot be parsed falls back to the minimum time, which makes the set due
    // at once.
    const std::optional<local_date_time::LocalTime> fetched =
        local_date_time::FromText(Stored().lastFetchTime.Value());
    const local_date_time::LocalTime due =
        fetched.value_or(local_date_time::MinValue()) + std::chrono::seconds(secondsBetweenFetch);
    // The comparison is strict: with an interval of 3600 and a fetch at 10:00:00, a start at
    // 11:00:00 still keeps the set and one at 11:00:01 refreshes it.
    if (!(due < local_date_time::Now())) co_return;
    const bool inEditor = engine::App::Current().application().platform == engine::RuntimePlatform::Editor;
    // The flag only turns the background refresh into an awaited one; a set that is not yet due
    // has already returned above.
    if (inEditor && forceFetchInEditor)
        co_await z_TaskExtension::IgnoreErrors(Fetch());
    else
        z_TaskExtension::IgnoreErrors(Fetch()).Forget();
}

engine::Task<> RemoteConfig::Fetch() {
    // The object may be destroyed while the request is under way, so this reference is tested
    // after the await, before any member is used.
    const engine::Ref<RemoteConfig> self(this);
    Log("Start fetching");
    const engine::Application& application = engine::App::Current().application();
    if (application.internetReachability == engine::NetworkReachability::NotReachable) {
        Log("No internet connection");
        co_return;
    }
    const std::string& backend = Pelorin::BackendUrl();
    if (backend.empty()) {
        engine::LogInfo("Remote variables: no backend named, nothing is fetched");
        co_return;
    }
    const std::string url = backend + std::string(kVariablesPath) + "?token=" + kAccessToken +
                            "&bundleId=" + std::string(game::GameInfo::kBundleId) +
                            "&versionCode=" + application.version + "&platform=" + GetPlatform();
    engine::http::HttpRequest request(engine::http::HttpMethod::Get, url);
    request.SetTimeout(kFetchTimeoutSeconds);
    request.SetConnectTimeout(kFetchTimeoutSeconds);
    request.SetDisableCache(true);
    // Shared between this coroutine and the handler, because the handler moves away with the
    // request while the text is still needed here.
    auto text = std::make_shared<std::string>();
    request.SetFragmentHandler([text](std::span<const uint8_t> fragment) {
        // Tested before appending, so the buffer never passes the limit: 1,048,000 bytes held plus
        // a fragment of 1,000 exceeds 1,048,576 and is refused.
        if (text->size() + fragment.size() > kMaxAnswerBytes) return false;
        text->append(reinterpret_cast<const char*>(fragment.data()), fragment.size());
        return true;
    });
    const engine::http::HttpResponse response =
        co_await engine::http::HttpClient::Shared().Send(std::move(request));
    // Must come before EnsureSuccess, which would turn this status into a failure. The fetch time
    // stays as it was, so the next Init tries again.
    if (response.status() == kNoVariablesStatus) {
        // A backend without remote variables is a set-up, not a failure.
        engine::LogInfo("Remote variables: the backend has none; the stored set is kept");
        co_return;
    }
    response.EnsureSuccess();
    if (!self) co_return;
    Log(*text);
    std::optional<RemoteVariableSet> parsed = FetchResponse::FromJSON(*text);
    if (parsed) {
        Log("Fetched");
        // Set and time change only after a readable answer. After an unreadable one the old time
        // remains, and the set is still due at the next Init.
        Stored().data.SetValue(std::move(*parsed));
        Stored().lastFetchTime.SetValue(local_date_time::ToText(local_date_time::Now()));
        Stored().data.Save();
    } else {
        engine::LogWarning("Remote variables: the answer cannot be read; the stored set is kept");
    }
    LogVariables();
}

void RemoteConfig::Log(const std::string& line) const {
    if (debug) engine::LogInfo(line, &gameObject());
}

void RemoteConfig::LogVariables() const {
    if (!debug) return;
    for (const auto& [name, value] : variables()) {
        Log(std::string(26, '='));
        Log("test var = " + name);
        Log("raw value = " + value);
        Log("string = " + GetString(name, "lodka"));
        Log("int = " + std::to_string(GetInt(name, 999)));
        Log(std::string("bool = ") + (GetBool(name, true) ? "True" : "False"));
        Log("float = " + std::to_string(GetFloat(name, 999.0f)));
    }
}

const RemoteVariableSet& RemoteConfig::variables() {
    return Stored().data.Value();
}

void RemoteConfig::SetVariables(RemoteVariableSet variables) {
    Stored().data.SetValue(std::move(variables));
}

local_date_time::LocalTime RemoteConfig::lastFetchTime() {
    return local_date_time::FromText(Stored().lastFetchTime.Value()).value_or(local_date_time::MinValue());
}

void RemoteConfig::SetLastFetchTime(local_date_time::LocalTime time) {
    Stored().lastFetchTime.SetValue(local_date_time::ToText(time));
}

std::string RemoteConfig::GetPlatform() {
    switch (engine::App::Current().application().platform) {
        case engine::RuntimePlatform::IPhonePlayer:
            return "ios";
        case engine::RuntimePlatform::Android:
            return "android";
        case engine::RuntimePlatform::Console:
            return "switch";
        default:
            return "pc";
    }
}

std::string RemoteConfig::GetString(std::string_view name, std::string_view defaultValue) {
    const std::string* text = Find(name);
    return text ? *text : std::string(defaultValue);
}

// The whole text must be consumed: "1.5x" stops at the x and gives the default. from_chars also
// accepts "inf" and "nan", hence the separate finite test.
float RemoteConfig::GetFloat(std::string_view name, float defaultValue) {
    const std::string* text = Find(name);
    if (!text) return defaultValue;
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size() || !std::isfinite(value)) {
        engine::LogWarning("The remote variable " + std::string(name) +
                           " is not a number; its default is used");
        return defaultValue;
    }
    return value;
}

// A present text other than "1", such as "true", reads as false even when the default is true.
bool RemoteConfig::GetBool(std::string_view name, bool defaultValue) {
    const std::string* text = Find(name);
    return text ? *text == "1" : defaultValue;
}

// "12.5" stops at the point and "99999999999" is out of range for int; both give the default.
int RemoteConfig::GetInt(std::string_view name, int defaultValue) {
    const std::string* text = Find(name);
    if (!text) return defaultValue;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) {
        engine::LogWarning("The remote variable " + std::string(name) +
                           " is not a whole number; its default is used");
        return defaultValue;
    }
    return value;
}
