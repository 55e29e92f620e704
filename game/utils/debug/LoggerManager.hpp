#pragma once

#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

// Appends lines, and errors in red, to one rich-text label.
class LoggerManager : public engine::Behaviour {
public:
    // The cached instance; looked up again among the active objects when the cache is empty or
    // its object went. Null when there is none.
    static LoggerManager* Instance();

    // "[Logger] " and the text, on a new line when the label is not empty.
    void Log(std::string_view str);
    void LogError(std::string_view str);

    engine::Ref<engine::ui::Text> loggerText;

private:
    void Append(std::string_view line);
};
