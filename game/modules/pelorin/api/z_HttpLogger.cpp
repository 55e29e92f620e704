/*
 * Receives the shared HTTP client's log entries and copies them to the console and to a ring of
 * numbered files. OnEnable prepares the folder and installs the sink, which passes entries to
 * Write; OnDisable removes the sink and closes the file. Files are opened on the first entry that
 * needs them.
 */
#include "game/modules/pelorin/api/z_HttpLogger.hpp"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/http/HttpClient.hpp"

namespace Pelorin {

void z_HttpLogger::OnEnable() {
    logsFolder = (std::filesystem::path(engine::App::Current().application().persistentDataPath) / "HttpLogs")
                     .string();
    // The error-code overload does not throw, so a folder that cannot be made is logged and the
    // sink is still installed.
    std::error_code error;
    std::filesystem::create_directories(logsFolder, error);
    if (error) engine::LogError("Cannot make the HTTP log folder " + logsFolder + ": " + error.message());
    // The client holds the sink, so it captures a reference it can test instead of a bare pointer
    // to this object.
    const engine::Ref<z_HttpLogger> self(*this);
    engine::http::HttpClient::Shared().SetLogSink(
        [self](engine::http::HttpLogLevel level, std::string_view entry) {
            if (!self) return;
            try {
                self->Write(level, entry);
            } catch (const std::exception& failure) {
                // The game goes on: the files stop, the console copy stays.
                self->writeToFile = false;
                engine::LogException(failure, self.get());
            }
        });
}

void z_HttpLogger::OnDisable() {
    // The sink goes first: an entry arriving after Dispose would open the file again.
    engine::http::HttpClient::Shared().SetLogSink({});
    Dispose();
}

void z_HttpLogger::Write(engine::http::HttpLogLevel level, std::string_view logEntry) {
    using engine::http::HttpLogLevel;
    // The console copy comes before the file, so a file error that throws cannot lose it.
    if (writeToConsole) {
        switch (level) {
            case HttpLogLevel::All:
            case HttpLogLevel::Information:
                engine::LogInfo(logEntry);
                break;
            case HttpLogLevel::Warning:
                engine::LogWarning(logEntry);
                break;
            case HttpLogLevel::Error:
                engine::LogError(logEntry);
                break;
            case HttpLogLevel::Exception:
                engine::LogException(std::runtime_error(std::string(logEntry)));
                break;
            case HttpLogLevel::None:
                break;
        }
    }
    if (writeToFile) WriteToFile(logEntry);
}

void z_HttpLogger::WriteToFile(std::string_view logEntry) {
    if (logEntry.empty()) return;
    if (!fileStream_.is_open()) {
        // Truncating makes a reused number start empty, which is how the ring replaces old logs.
        fileStream_.open(GetFileName(currentLogIndex), std::ios::binary | std::ios::trunc);
        if (!fileStream_) throw std::runtime_error("Cannot open " + GetFileName(currentLogIndex));
    }
    ++logCount;
    fileStream_ << logEntry << "\r\n";
    // Flushed after each entry, so that entries do not wait in the stream's buffer.
    fileStream_.flush();
    if (logCount > maxLogCount) {
        fileStream_.close();
        logCount = 0;
        // With maxLogFiles at 3 the index runs 0, 1, 2, 0. The lower bound of 1 prevents a
        // remainder by zero.
        currentLogIndex = (currentLogIndex + 1) % std::max(maxLogFiles, 1);
    }
}

void z_HttpLogger::Dispose() {
    if (fileStream_.is_open()) fileStream_.close();
}

std::string z_HttpLogger::GetFileName(int32_t logIndex) const {
    return (std::filesystem::path(logsFolder) / ("http_" + std::to_string(logIndex) + ".log")).string();
}

// Lists existing files by number, not by age: once the ring has wrapped, the first name may be the
// newest.
std::vector<std::string> z_HttpLogger::GetLogFileNames() const {
    std::vector<std::string> names;
    for (int32_t index = 0; index < maxLogFiles; ++index)
        if (std::filesystem::exists(GetFileName(index))) names.push_back(GetFileName(index));
    return names;
}

}  // namespace Pelorin
