#pragma once

#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

// The kind of a line as listeners see it; an exception is logged at error level.
enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

// Told of every line written to a log: the message, its stack trace (empty for information and
// warnings) and its kind. A listener that logs is not told of its own lines.
using LogListeners = Event<const std::string&, const std::string&, LogType>;

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string context;  // name of the context object, empty when none
};

// Where an app with a data folder keeps its log file, inside that folder.
inline constexpr const char* kLogFolderName = "Logs";
inline constexpr const char* kLogFileName = "driftwood.log";

// One app's log: stderr, an optional file and an optional capture for tests. Stderr lines read
// "[I] message"; every file line leads with the UTC time to the millisecond and the level:
// "2026-01-31T12:00:00.250Z [I] message".
class Log {
public:
    void Info(std::string_view message, const Object* context = nullptr) {
        Write(LogLevel::Info, message, context);
    }
    void Warning(std::string_view message, const Object* context = nullptr) {
        Write(LogLevel::Warning, message, context);
    }
    void Error(std::string_view message, const Object* context = nullptr) {
        Write(LogLevel::Error, message, context);
    }
    // Logged at error level as the message, a line break and the stack trace.
    void Exception(const std::exception& error, const Object* context = nullptr);
    void Exception(std::exception_ptr error, const Object* context = nullptr);

    void Write(LogLevel level, std::string_view message, const Object* context);
    // An exception's message and stack trace, at error level.
    void WriteException(std::string_view message, const std::string& stackTrace, const Object* context);

    LogListeners& listeners() { return listeners_; }

    void SetStderr(bool enabled) { toStderr_ = enabled; }
    void SetMinimumStderrLevel(LogLevel level) { stderrLevel_ = level; }
    // Starts a fresh file at `path` for this run, keeping the files of the previous runs as
    // "<stem>.1<ext>" (the latest) up to "<stem>.<keptRuns - 1><ext>"; older ones are removed.
    bool OpenFile(const std::filesystem::path& path, int keptRuns = 5);
    void CloseFile() { file_.close(); }

    void StartCapture() { capturing_ = true; }
    const std::vector<LogEntry>& captured() const { return captured_; }
    void ClearCapture() { captured_.clear(); }
    // Whether a captured entry of at least `level` contains `text`.
    bool Contains(std::string_view text, LogLevel level = LogLevel::Info) const;

private:
    void WriteLine(LogLevel level, std::string_view message, const Object* context);
    void Notify(const std::string& message, const std::string& stackTrace, LogType type);

    bool toStderr_ = true;
    LogLevel stderrLevel_ = LogLevel::Info;
    bool capturing_ = false;
    std::vector<LogEntry> captured_;
    std::ofstream file_;
    LogListeners listeners_;
    bool notifying_ = false;
};

// The current app's log, or stderr alone when no app runs.
void LogInfo(std::string_view message, const Object* context = nullptr);
void LogWarning(std::string_view message, const Object* context = nullptr);
void LogError(std::string_view message, const Object* context = nullptr);
void LogException(const std::exception& error, const Object* context = nullptr);
void LogException(std::exception_ptr error, const Object* context = nullptr);

// Keeps the files of earlier runs as "<stem>.1<ext>" (the latest) up to "<stem>.<keptRuns - 1><ext>",
// removing older ones, so that `path` is free for this run.
void RotateRunFiles(const std::filesystem::path& path, int keptRuns);

// "YYYY-MM-DDTHH:MM:SS.mmmZ", the time in UTC to the millisecond.
std::string UtcTimeStamp(std::chrono::system_clock::time_point time);

// The calling thread's stack, one frame a line, demangled where possible.
std::string CurrentStackTrace(int skipFrames = 1);

}  // namespace engine
