#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class App;

// The line to log for a warning, or none to hold the warning back.
using WarningGate = std::function<std::optional<std::string>(std::string_view message)>;

// While it lives, every warning logged to the current app (LogWarning) on this thread passes
// `gate` first; the scope it was opened in comes back when it goes.
class WarningGateScope {
public:
    explicit WarningGateScope(WarningGate gate);
    ~WarningGateScope();
    WarningGateScope(const WarningGateScope&) = delete;
    WarningGateScope& operator=(const WarningGateScope&) = delete;

    // The innermost scope of this thread for the app; null when there is none.
    static const WarningGateScope* For(const App* app);
    std::optional<std::string> Admit(std::string_view message) const { return gate_(message); }

private:
    const App* app_;
    WarningGate gate_;
    const WarningGateScope* outer_;
};

}  // namespace engine
