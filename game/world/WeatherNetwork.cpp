/*
 * Keeps the weather of a shared room in step and lets photo mode borrow it for a while. The
 * writing side puts its state on the view stream and the reading side copies it into its own
 * fields, while the start and end of rain and the chosen weather options travel as RPCs. PvP rooms
 * skip the stream in both directions. Photo mode takes a snapshot, overwrites the live fields with
 * the chosen look and loads the snapshot back on exit, so the snapshot has to be taken before any
 * look is applied.
 */
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Rounding.hpp"
#include "engine/net/NetworkView.hpp"
#include "engine/net/RoomService.hpp"
#include "game/customization/CustomizationManager.hpp"
#include "game/guided/PhotoMode.hpp"
#include "game/network/AdditionalRPCs.hpp"
#include "game/network/LobbyController.hpp"
#include "game/world/WeatherManager.hpp"

namespace {

constexpr uint8_t kFullRecord = 0;
constexpr uint8_t kShortRecord = 1;

// The whole part of the wave time, truncated; a value out of the integer's range gives its lowest.
int32_t WholeWaveTime(float time) {
    // The test must come before the cast, because converting a float outside the integer's range
    // is undefined in C++. The upper bound uses >= since 2147483647 has no exact float, while the
    // lower bound is exact and still converts.
    if (!std::isfinite(time) || time >= 2147483648.0f || time < -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(time);
}

// Scaling happens in double, then a half goes to the even neighbour: 0.125 at scale 100 becomes
// 12.5, then 12, and returns 0.12.
float RoundedTo(float value, double scale) {
    return static_cast<float>(engine::RoundToEven(static_cast<double>(value) * scale) / scale);
}

// A full record's values after its first byte, read only when every one is there.
struct FullRecord {
    float cycle = 0.0f;
    float cloudiness = 0.0f;
    float nextCloudiness = 0.0f;
    int32_t waveTime = 0;
    int32_t days = 0;
    int32_t rainStart = 0;
    int32_t rainEnd = 0;
    uint8_t flags = 0;

    // The order and types here must match the full record written in OnSerializeView, since values
    // are taken from the stream one after another. One missing value rejects the whole record, so
    // the caller never applies half of it.
    static std::optional<FullRecord> Read(engine::ViewStream& stream) {
        FullRecord record;
        const auto cycle = stream.ReceiveNext<float>();
        const auto cloudiness = stream.ReceiveNext<float>();
        const auto nextCloudiness = stream.ReceiveNext<float>();
        const auto waveTime = stream.ReceiveNext<int32_t>();
        const auto days = stream.ReceiveNext<int32_t>();
        const auto rainStart = stream.ReceiveNext<int32_t>();
        const auto rainEnd = stream.ReceiveNext<int32_t>();
        const auto flags = stream.ReceiveNext<uint8_t>();
        if (!cycle || !cloudiness || !nextCloudiness || !waveTime || !days || !rainStart || !rainEnd ||
            !flags)
            return std::nullopt;
        return FullRecord{*cycle, *cloudiness, *nextCloudiness, *waveTime,
                          *days,  *rainStart,  *rainEnd,        *flags};
    }
};

}  // namespace

// The table is built on the first call and shared by all instances. Each name is the string a
// sender passes to the view's RPC call, so renaming one side alone breaks the match.
const engine::RpcTableBase& WeatherManager::rpcTable() const {
    static const auto table =
        engine::RpcTable<WeatherManager>()
            .Add("RPC_RainStart", engine::RpcSender::Owner, &WeatherManager::RPC_RainStart)
            .Add("RPC_RainEnd", engine::RpcSender::Owner, &WeatherManager::RPC_RainEnd)
            .Add("RPC_InitParams", engine::RpcSender::Owner, &WeatherManager::RPC_InitParams)
            .Add("RPC_OnThunderHit", engine::RpcSender::Owner, &WeatherManager::RPC_OnThunderHit);
    return table;
}

void WeatherManager::OnEnable() {
    // Cached here because OnSerializeView reads it on each call; OnDisable clears it again.
    isPvPRoom = LobbyController::IsPvPRoom();
    if (view_ && view_->IsMine()) pause = false;
    LobbyController::PlayerEnteredRoom().Subscribe(
        [this](const engine::RoomPlayer& player) { OnPlayerEnteredRoom(player); }, this);
    // A copy owned by someone else stops here, so photo mode and the customization screen never
    // alter its weather through these events. An object without a view counts as local and
    // subscribes to all of them.
    if (view_ && !view_->IsMine()) return;
    CustomizationManager::VisibleChanged().Subscribe(this, &WeatherManager::OnCustomizationVisibleChanged);
    PhotoMode::EnterMode().Subscribe(this, &WeatherManager::OnEnterPhotoMode);
    PhotoMode::ExitMode().Subscribe(this, &WeatherManager::OnExitPhotoMode);
    PhotoMode::PropertiesChanged().Subscribe(this, &WeatherManager::OnPhotoModePropertiesChanged);
}

// Removes by owner whatever OnEnable added. The handlers hold this object's pointer, so a
// subscription left behind could call into a destroyed manager.
void WeatherManager::OnDisable() {
    isPvPRoom = false;
    LobbyController::PlayerEnteredRoom().UnsubscribeOwner(this);
    CustomizationManager::VisibleChanged().UnsubscribeOwner(this);
    PhotoMode::EnterMode().UnsubscribeOwner(this);
    PhotoMode::ExitMode().UnsubscribeOwner(this);
    PhotoMode::PropertiesChanged().UnsubscribeOwner(this);
}

void WeatherManager::OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo&) {
    if (isPvPRoom) return;
    if (stream.isWriting()) {
        const int32_t waveTime = WholeWaveTime(kestrixTime);
        // The full record goes out only when the whole part of the wave time changes. With 41.2
        // and then 41.9 both give 41, so the second write is short; 42.0 sends everything again. A
        // change to days, the rain window or the flags therefore waits for the next whole step,
        // while cloudiness is in both kinds.
        if (waveTime == lastKestrixTime) {
            stream.SendNext(kShortRecord);
            stream.SendNext(cloudiness);
            return;
        }
        lastKestrixTime = waveTime;
        stream.SendNext(kFullRecord);
        stream.SendNext(RoundedTo(cycle, 10.0));
        stream.SendNext(cloudiness);
        stream.SendNext(RoundedTo(nextCloudiness, 100.0));
        stream.SendNext(waveTime);
        stream.SendNext(days);
        stream.SendNext(rainStart);
        stream.SendNext(rainEnd);
        // The argument order is the flag order the reader relies on: pause is 0,
        // randomizeCloudiness 1, thunder 2 and snow 3.
        stream.SendNext(AdditionalRPCs::CompressToByteFlags(Pause(), randomizeCloudiness, thunder, snow));
        return;
    }
    const auto kind = stream.ReceiveNext<uint8_t>();
    if (kind == kShortRecord) {
        // If the value is missing, the previous cloud cover stays.
        if (const auto cover = stream.ReceiveNext<float>()) cloudiness = *cover;
        return;
    }
    // An empty kind equals neither constant, so an exhausted stream ends up in the same rejection
    // as an unknown kind or a cut-off full record.
    const std::optional<FullRecord> record = kind == kFullRecord ? FullRecord::Read(stream) : std::nullopt;
    if (!record) {
        // The flag limits the warning to one per object, as records keep arriving and would
        // otherwise flood the log.
        if (!warnedBadStream_)
            engine::LogWarning("A weather stream record of an unknown layout was ignored", this);
        warnedBadStream_ = true;
        return;
    }
    cycle = record->cycle;
    cloudiness = record->cloudiness;
    nextCloudiness = record->nextCloudiness;
    // Only the whole part was sent, so the reader's wave time loses its fraction with each full
    // record.
    kestrixTime = static_cast<float>(record->waveTime);
    days = record->days;
    rainStart = record->rainStart;
    rainEnd = record->rainEnd;
    pause = AdditionalRPCs::FlagAt(record->flags, 0);
    randomizeCloudiness = AdditionalRPCs::FlagAt(record->flags, 1);
    thunder = AdditionalRPCs::FlagAt(record->flags, 2);
    snow = AdditionalRPCs::FlagAt(record->flags, 3);
}

// The fields are set before the sequence starts, and running sequences are stopped first so that a
// start and an end do not work on the same fields together. The stream record carries neither
// rain, rainess nor rainy, which is why they arrive here.
void WeatherManager::RPC_RainStart(float newRainess, bool newRain, bool newThunder, bool newSnow) {
    rainess = newRainess;
    rain = newRain;
    thunder = newThunder;
    snow = newSnow;
    rainy = true;
    StopSequences();
    StartRainStart();
}

void WeatherManager::RPC_RainEnd(float newRainess, bool newThunder, bool newSnow) {
    rain = rainy = false;
    rainess = newRainess;
    thunder = newThunder;
    snow = newSnow;
    StopSequences();
    StartRainEnd();
}

void WeatherManager::RPC_InitParams(float newWest, ::DayCycle cycleOption, ::WeatherCloudness cloudOption,
                                    ::WeatherRain rainOption) {
    // All values are checked before the first assignment, so a bad call changes nothing. An enum
    // received over the network can hold a number that names no member, and a NaN in west would
    // spread into the sun's rotation.
    if (!engine::IsDefined(cycleOption) || !engine::IsDefined(cloudOption) ||
        !engine::IsDefined(rainOption) || !std::isfinite(newWest)) {
        engine::LogWarning("RPC_InitParams with values out of range; ignored", this);
        return;
    }
    west = newWest;
    dayCycle = cycleOption;
    weatherCloudness = cloudOption;
    weatherRain = rainOption;
}

// Only the owner answers, and only to the player who joined, so nobody else is reset. A view id
// below 1 sends nothing. The arguments must keep the order of RPC_InitParams.
void WeatherManager::OnPlayerEnteredRoom(const engine::RoomPlayer& player) {
    if (!view_ || !view_->IsMine() || view_->viewId() < 1) return;
    view_->RPC("RPC_InitParams", player, west, dayCycle, weatherCloudness, weatherRain);
}

float WeatherManager::PhotoModeHour(DayCyclePhotoMode choice) {
    switch (choice) {
        case DayCyclePhotoMode::Morning:
            return 8.0f;
        case DayCyclePhotoMode::Afternoon:
            return 12.0f;
        case DayCyclePhotoMode::Evening:
            return 17.0f;
        case DayCyclePhotoMode::Night:
            return 23.0f;
    }
    // Reached only by a value outside the four named choices, which then gets the afternoon hour.
    return 12.0f;
}

void WeatherManager::ApplyDayCycle() {
    cycle = PhotoModeHour(_currentDayCyclePhotoMode);
}

void WeatherManager::OnEnterPhotoMode() {
    _inPhotoMode = true;
    _savingPhotoModeWeatherStats.emplace();
    _savingPhotoModeWeatherStats->WriteFrom(*this);
    ApplyPhotoWeather();
    ApplyDayCycle();
    UpdateSky();
}

// Without a matching entry this does nothing. The choices return to sunny afternoon so that the
// next entry starts there, and the rain materials and sky are refreshed last because both read the
// fields LoadWeather has just restored.
void WeatherManager::OnExitPhotoMode() {
    if (!_inPhotoMode) return;
    _inPhotoMode = false;
    _currentWeatherPhotoMode = WeatherPhotoMode::Sunny;
    _currentDayCyclePhotoMode = DayCyclePhotoMode::Afternoon;
    if (_savingPhotoModeWeatherStats) LoadWeather(*_savingPhotoModeWeatherStats);
    _savingPhotoModeWeatherStats.reset();
    UpdateRainEffect();
    UpdateSky();
}

void WeatherManager::OnPhotoModePropertiesChanged(PhotoModeProperty property) {
    if (property == PhotoModeProperty::Weather) {
        // Steps to the next choice and wraps: 3 becomes 4, and 4 becomes 5 % 5 = 0. The divisor
        // must equal the number of enum members, and these must be numbered from 0 without gaps;
        // the 4 for the day cycle follows the same rule.
        const int32_t next = (static_cast<int32_t>(_currentWeatherPhotoMode) + 1) % 5;
        _currentWeatherPhotoMode = static_cast<WeatherPhotoMode>(next);
        ApplyPhotoWeather();
    } else if (property == PhotoModeProperty::DayCycle) {
        const int32_t next = (static_cast<int32_t>(_currentDayCyclePhotoMode) + 1) % 4;
        _currentDayCyclePhotoMode = static_cast<DayCyclePhotoMode>(next);
        ApplyDayCycle();
    } else {
        // Other properties leave the weather alone, so the sky needs no update.
        return;
    }
    UpdateSky();
}

// Sets the current strength, flags and cover at once instead of starting a rain sequence. The rain
// flag itself is not touched.
void WeatherManager::ApplyPhotoWeather() {
    const WeatherPhotoMode choice = _currentWeatherPhotoMode;
    if (choice == WeatherPhotoMode::Thunder) {
        cloudiness = rainess = kFullRainess;
        thunder = rainy = true;
        snow = false;
        // Starting the clouds only when they are idle keeps a repeated call from restarting them.
        if (!FarCloudsPlay()) PlayFarClouds();
        UpdateRainEffect();
        return;
    }
    const bool wet = choice == WeatherPhotoMode::Rainy || choice == WeatherPhotoMode::Snowing;
    // Every choice except sunny gets storm cover, so a choice that is neither wet nor sunny is
    // overcast with no rainfall.
    cloudiness = choice == WeatherPhotoMode::Sunny ? kDryRainess : kStormCloudiness;
    rainess = wet ? kFullRainess : 0.0f;
    thunder = false;
    snow = choice == WeatherPhotoMode::Snowing;
    rainy = wet;
    StopFarClouds();
    UpdateRainEffect();
    StopThunderSound();
}

void WeatherManager::OnCustomizationVisibleChanged(bool visible) {
    if (sunTransform) sunTransform->gameObject().SetActive(!visible);
    // UpdateSky reads this flag and then uses the customization ambient colour, so the light
    // changes at its next call.
    disableApplyAmbientColor = visible;
}
