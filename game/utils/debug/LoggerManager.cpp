/*
 * Writes log lines to a label by reading its text, adding a line and setting the whole text again.
 * Log and LogError differ only in the text they pass to Append. Instance keeps the logger it
 * finds, so most calls need no scene search.
 */
#include "game/utils/debug/LoggerManager.hpp"

#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Find.hpp"

namespace {

struct CachedLoggerManager {
    engine::Ref<LoggerManager> instance;
};

}  // namespace

LoggerManager* LoggerManager::Instance() {
    auto& cached = engine::AppStatic<CachedLoggerManager>::Get();
    if (!cached.instance) cached.instance = engine::FindObjectOfType<LoggerManager>();
    return cached.instance.get();
}

void LoggerManager::Log(std::string_view str) {
    Append(str);
}

void LoggerManager::LogError(std::string_view str) {
    // Append adds its prefix outside the color tag, so only the message turns red: [Logger]
    // <color=red>Error: text</color>.
    Append("<color=red>Error: " + std::string(str) + "</color>");
}

void LoggerManager::Append(std::string_view line) {
    std::string text = loggerText->text();
    if (!text.empty()) text += "\r\n";
    text.append("[Logger] ").append(line);
    loggerText->SetText(text);
}
