#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/http/HttpTypes.hpp"

namespace Pelorin {

// The HTTP client's log output: copies entries to the engine log and writes them to a ring of
// files "http_N.log" in "HttpLogs" of the data folder, each holding maxLogCount + 1 entries.
class z_HttpLogger : public engine::Behaviour {
public:
    bool writeToConsole = true;
    bool writeToFile = true;
    int32_t maxLogCount = 100;
    int32_t maxLogFiles = 2;
    int32_t logCount = 0;
    int32_t currentLogIndex = 0;
    std::string logsFolder;

    void Write(engine::http::HttpLogLevel level, std::string_view logEntry);
    void Dispose();
    std::string GetFileName(int32_t logIndex) const;
    std::vector<std::string> GetLogFileNames() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Dispose(); }

private:
    void WriteToFile(std::string_view logEntry);

    std::ofstream fileStream_;
};

}  // namespace Pelorin
