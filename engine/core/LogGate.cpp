#include "engine/core/LogGate.hpp"

#include <utility>

#include "engine/core/App.hpp"

namespace engine {
namespace {

// The innermost open scope of this thread; it lives on the stack of the code that opened it.
thread_local const WarningGateScope* innermost = nullptr;

}  // namespace

WarningGateScope::WarningGateScope(WarningGate gate)
    : app_(App::CurrentOrNull()), gate_(std::move(gate)), outer_(innermost) {
    innermost = this;
}

WarningGateScope::~WarningGateScope() {
    innermost = outer_;
}

const WarningGateScope* WarningGateScope::For(const App* app) {
    return innermost && innermost->app_ == app && innermost->gate_ ? innermost : nullptr;
}

}  // namespace engine
