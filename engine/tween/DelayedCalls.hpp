#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Behaviour;

// Calls run once after a delay in seconds of frame time (unscaled when asked), after Update.
namespace DelayedCalls {

// Runs `action` after `delay` seconds under `tag` (several calls may share a tag).
void Run(float delay, std::function<void()> action, std::string tag = {}, bool ignoreTimeScale = false);
// Drops every pending call of the tag; returns how many.
int Cancel(std::string_view tag);
bool IsPending(std::string_view tag);

}  // namespace DelayedCalls

// A behaviour's delayed call of one of its operations by name. It runs even while the behaviour is
// disabled, and never after the behaviour is destroyed.
void Invoke(Behaviour& owner, std::string name, std::function<void()> operation, float delay);
// Every pending call of the behaviour, or only those of the name.
void CancelInvoke(const Behaviour& owner);
void CancelInvoke(const Behaviour& owner, std::string_view name);
bool IsInvoking(const Behaviour& owner, std::string_view name);
bool IsInvoking(const Behaviour& owner);

}  // namespace engine
