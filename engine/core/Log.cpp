#include "engine/core/Log.hpp"

#include <iostream>

#include "engine/core/App.hpp"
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

std::string Format(LogLevel level, std::string_view message, const std::string& context) {
    std::string line = "[";
    line += LevelTag(level);
    line += "] ";
    line += message;
    if (!context.empty()) {
        line += " (";
        line += context;
        line += ")";
    }
    return line;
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
        log->Write(level, message, context);
    } else {
        std::cerr << Format(level, message, context ? context->name() : std::string()) << std::endl;
    }
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    const std::string contextName = context ? context->name() : std::string();
    if (capturing_) captured_.push_back({level, std::string(message), contextName});
    const std::string line = Format(level, message, contextName);
    if (toStderr_ && level >= stderrLevel_) std::cerr << line << '\n';
    if (file_.is_open()) file_ << line << '\n' << std::flush;
}

void Log::Exception(const std::exception& error, const Object* context) {
    Write(LogLevel::Error, std::string(error.what()) + "\n" + CurrentStackTrace(2), context);
}

void Log::Exception(std::exception_ptr error, const Object* context) {
    Write(LogLevel::Error, DescribeException(error) + "\n" + CurrentStackTrace(2), context);
}

bool Log::OpenFile(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    file_.open(path, std::ios::out | std::ios::app);
    return file_.is_open();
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
