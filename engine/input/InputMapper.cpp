/*
 * Listens for one controller input and turns it into a binding. Start checks its targets and
 * subscribes Poll to the manager's frameUpdated event; Poll waits for an active element, writes
 * the binding into the map and raises inputMapped. Capture, time-out and a vanished target all end
 * in Stop, which unsubscribes and raises stopped.
 */
#include "engine/input/InputMapper.hpp"

#include "engine/core/App.hpp"
#include "engine/input/ControllerElements.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputManager.hpp"

namespace engine {

InputMapper::~InputMapper() {
    Unsubscribe();
}

// Id 0 means not subscribed. With no current app there is no manager to ask, so only the id is
// cleared.
void InputMapper::Unsubscribe() {
    if (subscription_ == 0) return;
    if (App::CurrentOrNull()) InputManager::Current().frameUpdated().Unsubscribe(subscription_);
    subscription_ = 0;
}

// The targets are checked before Stop, so a refused request leaves a running listener untouched.
// An accepted one ends it first, which raises stopped for the old request.
bool InputMapper::Start(const InputMapperContext& context) {
    InputManager& manager = InputManager::Current();
    InputPlayer* player = manager.GetPlayer(context.playerId);
    if (!player || !player->FindMap(context.mapId) || !manager.FindAction(context.actionId)) {
        LogError("Input mapper: no such player, map or action to bind");
        return false;
    }
    Stop();
    context_ = context;
    running_ = true;
    // Poll skips this frame, so the press that opened the rebinding is not captured itself.
    startFrame_ = Input::frame();
    startTime_ = App::Current().time().unscaledTime();
    subscription_ = manager.frameUpdated().Subscribe([this] { Poll(); });
    return true;
}

// The state is cleared before the event, so a listener may call Start again and a nested Stop does
// nothing.
void InputMapper::Stop() {
    if (!running_) return;
    running_ = false;
    Unsubscribe();
    stopped_.Raise();
}

void InputMapper::Poll() {
    if (!running_ || Input::frame() <= startFrame_) return;
    if (options_.timeoutSeconds > 0.0f &&
        App::Current().time().unscaledTime() - startTime_ >= options_.timeoutSeconds)
        return Stop();
    InputManager& manager = InputManager::Current();
    InputPlayer* player = manager.GetPlayer(context_.playerId);
    ControllerMap* map = player ? player->FindMap(context_.mapId) : nullptr;
    const InputAction* action = manager.FindAction(context_.actionId);
    // The map is looked up by id on every poll because maps can be replaced while listening.
    if (!map || !action) return Stop();

    const auto activity =
        FirstActiveElement(InputDevices::Current(), map->controllerType(), map->controllerId(),
                           Input::frame(), options_.ignoreMouseXAxis, options_.ignoreMouseYAxis);
    if (!activity) return;
    const bool isButton = activity->element.type == ElementType::Button;
    const bool fullAxis = action->type == InputActionType::Axis && context_.actionRange == AxisRange::Full;
    // A refused button does not end the listening; later input can still be captured.
    if (isButton && fullAxis && !options_.allowButtonsOnFullAxisAssignment) return;

    ActionElementMap binding;
    binding.actionId = action->id;
    binding.elementIdentifierId = activity->element.id;
    binding.elementIdentifierName = std::string(activity->element.name);
    binding.elementType = activity->element.type;
    binding.axisContribution = context_.actionRange == AxisRange::Negative ? Pole::Negative : Pole::Positive;
    // The direction moved picks the axis half, while the requested range picks the sign. For a
    // Positive request, pushing an axis to -0.8 stores range Negative with pole Positive, which
    // later reads as +0.8.
    binding.axisRange = isButton || context_.actionRange == AxisRange::Full ? AxisRange::Full
                        : activity->direction > 0.0f                        ? AxisRange::Positive
                                                                            : AxisRange::Negative;
    // A replaced binding keeps its id, so the id still finds it. New ids start at 1, so the
    // default -1 matches none of them.
    if (ActionElementMap* replaced = map->FindBinding(context_.bindingToReplaceId)) {
        binding.id = replaced->id;
        *replaced = binding;
    } else {
        binding.id = manager.NextBindingId();
        map->bindings().push_back(binding);
    }
    inputMapped_.Raise(InputMappedEvent{context_.playerId, context_.mapId, binding});
    Stop();
}

}  // namespace engine
