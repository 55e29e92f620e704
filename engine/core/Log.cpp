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

void WriteToCurrent(LogLevel level, std::string_view message, const Object* context) {
    if (Log* log = CurrentLog()) {
        const WarningGateScope* gate =
            level == LogLevel::Warning ? WarningGateScope::For(App::CurrentOrNull()) : nullptr;
        if (!gate) return log->Write(level, message, context);
        if (const std::optional<std::string> line = gate->Admit(message)) log->Write(level, *line, context);
    } else {
        std::cerr << Format(level, message, context ? context->name() : std::string()) << std::endl;
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    const std::string contextName = context ? context->name() : std::string();
    if (capturing_) captured_.push_back({level, std::string(message), contextName});
    const std::string body = Body(message, contextName);
    if (toStderr_ && level >= stderrLevel_) std::cerr << Tag(level) << body << '\n';
    if (!file_.is_open()) return;
    // In the file every line of the entry (a stack trace's too) carries the time and the level.
    const std::string prefix = UtcTimeStamp(std::chrono::system_clock::now()) + ' ' + Tag(level);
    std::string_view rest(body);
    while (rest.ends_with('\n')) rest.remove_suffix(1);
    for (size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
        file_ << prefix << rest.substr(0, end) << '\n';
        rest.remove_prefix(end + 1);
    }
    file_ << prefix << rest << '\n' << std::flush;
}

void Log::Exception(const std::exception& error, const Object* context) {
    Write(LogLevel::Error, std::string(error.what()) + "\n" + CurrentStackTrace(2), context);
}

void Log::Exception(std::exception_ptr error, const Object* context) {
    Write(LogLevel::Error, DescribeException(error) + "\n" + CurrentStackTrace(2), context);
}

bool Log::OpenFile(const std::filesystem::path& path, int keptRuns) {
    namespace fs = std::filesystem;
    file_.close();
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const auto older = [&](int run) {
        return run == 0 ? path
                        : path.parent_path() /
                              (path.stem().string() + "." + std::to_string(run) + path.extension().string());
    };
    fs::remove(older(std::max(keptRuns - 1, 0)), ec);
    for (int run = keptRuns - 2; run >= 0; --run)
        if (fs::exists(older(run), ec)) fs::rename(older(run), older(run + 1), ec);
    file_.open(path, std::ios::out | std::ios::trunc);
    if (!file_.is_open()) Warning("Cannot open the log file " + path.string());
    return file_.is_open();
}

std::string UtcTimeStamp(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto whole = floor<seconds>(time);
    const std::time_t stamp = system_clock::to_time_t(whole);
    std::tm utc{};
    gmtime_r(&stamp, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(duration_cast<milliseconds>(time - whole).count()));
    return text;
}

bool Log::Contains(std::string_view text, LogLevel level) const {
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
    WriteToCurrent(LogLevel::Error, std::string(error.what()) + "\n" + CurrentStackTrace(2), context);
}

void LogException(std::exception_ptr error, const Object* context) {
    WriteToCurrent(LogLevel::Error, DescribeException(error) + "\n" + CurrentStackTrace(2), context);
}

}  // namespace engine
