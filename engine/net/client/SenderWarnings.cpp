/*
 * Ties log warnings to the room member whose message is being handled and asks a throttle whether
 * each may be logged.
 */
#include "engine/net/client/SenderWarnings.hpp"

#include <string>

#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Key of a member in the throttle; Scope and Left must build it alike, or Left finds no count.
std::string SourceOf(int32_t actor) {
    return "actor " + std::to_string(actor);
}

uint32_t NowMs() {
    return static_cast<uint32_t>(App::Current().time().unscaledTime() * 1000.0);
}

}  // namespace

SenderWarnings::Scope::Scope(SenderWarnings& warnings, int32_t actor)
    : gate_([&warnings, source = SourceOf(actor)](std::string_view message) {
          return warnings.throttle_.Admit(source, std::string(message), NowMs());
      }) {}

void SenderWarnings::Left(int32_t actor) {
    const uint64_t held = throttle_.Forget(SourceOf(actor));
    if (held > 0)
        LogInfo("Held back " + std::to_string(held) + " warnings about actor " + std::to_string(actor) +
                ", who left the room");
}

}  // namespace engine
