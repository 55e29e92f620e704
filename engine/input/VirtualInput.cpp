/*
 * Holds axes and buttons by name and answers for them by frame. Writers create a button entry on
 * first use, while readers only look one up, so asking about an unknown name adds nothing. Edges
 * are stored as the frame number in which they show and compared with the app's frame count, so
 * they expire without any clearing step.
 */
#include "engine/input/VirtualInput.hpp"

#include "engine/core/App.hpp"

namespace engine {
namespace {

int32_t Frame() {
    return App::Current().time().frameCount();
}

}  // namespace

VirtualInput& VirtualInput::Current() {
    return AppStatic<VirtualInput>::Get();
}

bool VirtualInput::AxisExists(std::string_view name) const {
    return axes_.find(name) != axes_.end();
}

std::shared_ptr<VirtualAxis> VirtualInput::RegisterAxis(std::string_view name) {
    // Returning the existing axis is what makes controls with the same name share one value; a new
    // one would cut off those already holding it.
    if (auto found = FindAxis(name)) return found;
    auto axis = std::make_shared<VirtualAxis>(std::string(name));
    axes_.emplace(std::string(name), axis);
    return axis;
}

void VirtualInput::UnregisterAxis(std::string_view name) {
    // The lookup by string_view works through std::less<>; erasing goes by iterator because
    // std::map::erase takes no such key before C++23.
    if (const auto it = axes_.find(name); it != axes_.end()) axes_.erase(it);
}

std::shared_ptr<VirtualAxis> VirtualInput::FindAxis(std::string_view name) const {
    const auto it = axes_.find(name);
    return it == axes_.end() ? nullptr : it->second;
}

float VirtualInput::GetAxis(std::string_view name) const {
    const auto axis = FindAxis(name);
    return axis ? axis->GetValue() : 0.0f;
}

VirtualInput::Button& VirtualInput::ButtonNamed(std::string_view name) {
    auto it = buttons_.find(name);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(name), Button{}).first;
    return it->second;
}

const VirtualInput::Button* VirtualInput::FindButton(std::string_view name) const {
    const auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : &it->second;
}

void VirtualInput::PressButton(std::string_view name) {
    Button& button = ButtonNamed(name);
    // A repeated press while held gives no second down edge.
    if (button.held) return;
    button.held = true;
    // A press in frame 10 stores 11, so GetButtonDown is true throughout frame 11 and false from
    // 12 on, even if the button stays held.
    button.downFrame = Frame() + 1;
}

void VirtualInput::ReleaseButton(std::string_view name) {
    Button& button = ButtonNamed(name);
    button.held = false;
    button.upFrame = Frame() + 1;
}

void VirtualInput::ResetButton(std::string_view name) {
    // Overwriting the whole entry also drops edges still waiting for the next frame, since both
    // frame numbers go back to -1.
    if (const auto it = buttons_.find(name); it != buttons_.end()) it->second = Button{};
}

bool VirtualInput::GetButton(std::string_view name) const {
    const Button* button = FindButton(name);
    return button && button->held;
}

bool VirtualInput::GetButtonDown(std::string_view name) const {
    const Button* button = FindButton(name);
    return button && button->downFrame == Frame();
}

bool VirtualInput::GetButtonUp(std::string_view name) const {
    const Button* button = FindButton(name);
    return button && button->upFrame == Frame();
}

}  // namespace engine
