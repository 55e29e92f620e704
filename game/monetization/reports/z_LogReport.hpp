#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Log.hpp"
#include "game/monetization/reports/z_BaseReport.hpp"
#include "game/monetization/reports/z_BufferWithLimit.hpp"

// The newest log lines of the kinds asked for, captured from construction until Dispose. Its bytes
// are the captured lines, oldest first; building them empties the capture.
class z_LogReport : public z_BaseReport {
public:
    struct Log {
        std::string condition;
        std::string stackTrace;
        std::string type;
        double time = 0.0;  // seconds since the app started

        engine::Json ToJson() const;
    };

    z_LogReport(std::vector<engine::LogType> logTypes, int32_t limit);
    ~z_LogReport() override;
    z_LogReport(const z_LogReport&) = delete;
    z_LogReport& operator=(const z_LogReport&) = delete;

    void LogCallback(const std::string& message, const std::string& stackTrace, engine::LogType type);
    void Dispose();
    int32_t Count() const { return logs.Count(); }

    std::vector<uint8_t> GetBytes(bool pretty) override;

    std::vector<engine::LogType> logTypesToCollect;
    z_BufferWithLimit<Log> logs;

private:
    engine::LogListeners* listeners_ = nullptr;
    engine::LogListeners::Id subscription_ = 0;
};
