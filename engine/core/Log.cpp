/*
 * Sends log lines to stderr, a file, an in-memory capture and listeners. The free functions find
 * the current app's log and fall back to stderr when no app runs; their warnings pass the thread's
 * gate first, while calls made directly on a Log do not. Write and WriteException both go through
 * WriteLine for the outputs and then Notify for the listeners, so a line is written before a
 * listener hears of it.
 */
#include "engine/core/Log.hpp"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>

#include "engine/core/App.hpp"
#include "engine/core/LogGate.hpp"
#include "engine/core/Object.hpp"

namespace engine {
namespace {

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

std::string Tag(LogLevel level) {
    return std::string("[") + LevelTag(level) + "] ";
}

std::string Body(std::string_view message, const std::string& context) {
    std::string body(message);
    if (!context.empty()) body += " (" + context + ")";
    return body;
}

std::string Format(LogLevel level, std::string_view message, const std::string& context) {
    return Tag(level) + Body(message, context);
}

std::string DescribeException(std::exception_ptr error) {
    try {
        // An exception_ptr can only be inspected by throwing it again; it must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

Log* CurrentLog() {
    App* app = App::CurrentOrNull();
    return app ? &app->log() : nullptr;
}

LogType TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return LogType::Log;
        case LogLevel::Warning:
            return LogType::Warning;
        case LogLevel::Error:
            return LogType::Error;
    }
    return LogType::Log;
}

void WriteExceptionToCurrent(const std::string& message, const std::string& stackTrace,
                             const Object* context) {
    if (Log* log = CurrentLog()) return log->WriteException(message, stackTrace, context);
    std::cerr << Format(LogLevel::Error, message + "\n" + stackTrace,
                        context ? context->name() : std::string())
              << std::endl;
}

void WriteToCurrent(LogLevel level, std::string_view message, const Object* context) {
    if (Log* log = CurrentLog()) {
        // Only warnings consult the gate. The line it returns may differ from the message, and no
        // line at all means the warning reaches neither the outputs nor the listeners.
        const WarningGateScope* gate =
            level == LogLevel::Warning ? WarningGateScope::For(App::CurrentOrNull()) : nullptr;
        if (!gate) return log->Write(level, message, context);
        if (const std::optional<std::string> line = gate->Admit(message)) log->Write(level, *line, context);
    } else {
        std::cerr << Format(level, message, context ? context->name() : std::string()) << std::endl;
    }
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Log::Notify(const std::string& message, const std::string& stackTrace, LogType type) {
    // Lines logged while listeners are being told are still written but notify nobody, which keeps
    // a listener that logs from recursing without end.
    if (notifying_ || listeners_.Empty()) return;
    notifying_ = true;
    try {
        listeners_.Raise(message, stackTrace, type);
    } catch (...) {
        // Reset on a throw as well; left set, the flag would silence all later notifications.
        notifying_ = false;
        throw;
    }
    notifying_ = false;
}

void Log::WriteException(std::string_view message, const std::string& stackTrace, const Object* context) {
    WriteLine(LogLevel::Error, std::string(message) + "\n" + stackTrace, context);
    // Listeners get message and trace separately and see the Exception type, whereas the outputs
    // received one joined entry at error level.
    Notify(std::string(message), stackTrace, LogType::Exception);
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    WriteLine(level, message, context);
    // Notify checks this too; testing here spares the stack trace and the string copies when
    // nobody listens.
    if (listeners_.Empty()) return;
    Notify(std::string(message), level == LogLevel::Error ? CurrentStackTrace(2) : std::string(),
           TypeOf(level));
}

void Log::WriteLine(LogLevel level, std::string_view message, const Object* context) {
    const std::string contextName = context ? context->name() : std::string();
    // The capture takes every level, since the minimum level applies to stderr alone. The context
    // name is stored apart, so Contains does not search it.
    if (capturing_) captured_.push_back({level, std::string(message), contextName});
    const std::string body = Body(message, contextName);
    if (toStderr_ && level >= stderrLevel_) std::cerr << Tag(level) << body << '\n';
    if (!file_.is_open()) return;
    // In the file every line of the entry (a stack trace's too) carries the time and the level.
    const std::string prefix = UtcTimeStamp(std::chrono::system_clock::now()) + ' ' + Tag(level);
    std::string_view rest(body);
    while (rest.ends_with('\n')) rest.remove_suffix(1);
    // Writes each line that has another after it. For "a\nb\n" the trailing break is already gone,
    // the loop writes "a", and "b" is left for the write below.
    for (size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        file_ << prefix << rest.substr(0, end) << '\n';
        rest.remove_prefix(end + 1);
    }
    // Flushed once per entry, so finished entries do not sit in the stream's buffer if the process
    // dies.
    file_ << prefix << rest << '\n' << std::flush;
}

void Log::Exception(const std::exception& error, const Object* context) {
    // The trace is taken here, so it shows where the exception is logged, not where it was thrown.
    WriteException(error.what(), CurrentStackTrace(2), context);
}

void Log::Exception(std::exception_ptr error, const Object* context) {
    WriteException(DescribeException(error), CurrentStackTrace(2), context);
}

bool Log::OpenFile(const std::filesystem::path& path, int keptRuns) {
    // Closed before rotating, so the earlier file is not renamed while this stream still holds it.
    // With nothing open, close sets the fail bit, which a successful open clears.
    file_.close();
    RotateRunFiles(path, keptRuns);
    file_.open(path, std::ios::out | std::ios::trunc);
    // The file is not open at this point, so the warning goes only to the other outputs and the
    // listeners.
    if (!file_.is_open()) Warning("Cannot open the log file " + path.string());
    return file_.is_open();
}

void RotateRunFiles(const std::filesystem::path& path, int keptRuns) {
    namespace fs = std::filesystem;
    // Filesystem errors are put in ec instead of being thrown, so a failed step does not stop the
    // later ones.
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const auto older = [&](int run) {
        return run == 0 ? path
                        : path.parent_path() /
                              (path.stem().string() + "." + std::to_string(run) + path.extension().string());
    };
    // With keptRuns 5, run 4 is removed, then 3 becomes 4, 2 becomes 3, 1 becomes 2 and the plain
    // file becomes 1. Moving the oldest first keeps a rename from replacing a file not yet moved.
    // With keptRuns 1, path itself is removed and the loop does not run.
    fs::remove(older(std::max(keptRuns - 1, 0)), ec);
    for (int run = keptRuns - 2; run >= 0; --run)
        if (fs::exists(older(run), ec)) fs::rename(older(run), older(run + 1), ec);
}

std::string UtcTimeStamp(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // floor rounds towards the past even before 1970, so the remainder stays within 0 to 999 ms:
    // -0.25 s gives second -1 and 750 ms.
    const auto whole = floor<seconds>(time);
    const std::time_t stamp = system_clock::to_time_t(whole);
    std::tm utc{};
    // Fills the local tm, where gmtime would use a buffer shared between threads.
    gmtime_r(&stamp, &utc);
    char text[64];
    // tm counts years from 1900 and months from 0, hence the two additions.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(duration_cast<milliseconds>(time - whole).count()));
    return text;
}

bool Log::Contains(std::string_view text, LogLevel level) const {
    // Entries are captured only after StartCapture; before that the answer is false.
    for (const LogEntry& entry : captured_)
        if (entry.level >= level && entry.message.find(text) != std::string::npos) return true;
    return false;
}

void LogInfo(std::string_view message, const Object* context) {
    WriteToCurrent(LogLevel::Info, message, context);
}
void LogWarning(std::string_view message, const Object* context) {
    WriteToCurrent(LogLevel::Warning, message, context);
}
void LogError(std::string_view message, const Object* context) {
    WriteToCurrent(LogLevel::Error, message, context);
}

void LogException(const std::exception& error, const Object* context) {
    WriteExceptionToCurrent(error.what(), CurrentStackTrace(2), context);
}

void LogException(std::exception_ptr error, const Object* context) {
    WriteExceptionToCurrent(DescribeException(error), CurrentStackTrace(2), context);
}

}  // namespace engine
