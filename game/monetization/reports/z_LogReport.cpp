#include "game/monetization/reports/z_LogReport.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/App.hpp"
#include "game/monetization/reports/z_ArrayWrapper.hpp"

engine::Json z_LogReport::Log::ToJson() const {
    return engine::Json{{"condition", condition},
                        {"stackTrace", stackTrace},
                        {"type", type},
                        {"time", std::round(time * 1000.0) / 1000.0}};
}

z_LogReport::z_LogReport(std::vector<engine::LogType> logTypes, int32_t limit)
    : logTypesToCollect(std::move(logTypes)), logs(limit) {
    listeners_ = &engine::App::Current().log().listeners();
    subscription_ =
        listeners_->Subscribe([this](const std::string& message, const std::string& stackTrace,
                                     engine::LogType type) { LogCallback(message, stackTrace, type); });
}

z_LogReport::~z_LogReport() {
    Dispose();
}

void z_LogReport::Dispose() {
    if (!listeners_) return;
    listeners_->Unsubscribe(subscription_);
    listeners_ = nullptr;
}

void z_LogReport::LogCallback(const std::string& message, const std::string& stackTrace,
                              engine::LogType type) {
    if (std::ranges::find(logTypesToCollect, type) == logTypesToCollect.end()) return;
    const double now = engine::App::Current().time().realtimeSinceStartupAsDouble();
    logs.Add(Log{message, stackTrace, engine::LogTypeName(type), now});
}

std::vector<uint8_t> z_LogReport::GetBytes(bool pretty) {
    const z_ArrayWrapper<Log> wrapper{logs.ToArray()};
    logs.Clear();
    return Utf8Bytes(engine::WriteJson(wrapper.ToJson(), engine::JsonWriteOptions{.indented = pretty}));
}
