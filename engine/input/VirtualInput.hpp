#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A named float that on-screen controls write directly; controls naming the same axis share it.
class VirtualAxis {
public:
    explicit VirtualAxis(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    float GetValue() const { return value_; }
    void Update(float value) { value_ = value; }

private:
    std::string name_;
    float value_ = 0.0f;
};

// The current app's named virtual axes and buttons for on-screen controls. A button is held from
// its press on, in the same frame; its down and up edges show during the frame after the press or
// release; a press and a release in one frame give both edges in the next, held false. A reset
// releases without an edge. A release reports its edge even without a press before it. Names no
// control has used read 0 and released.
class VirtualInput {
public:
    static VirtualInput& Current();

    bool AxisExists(std::string_view name) const;
    // The axis of that name, made when there is none.
    std::shared_ptr<VirtualAxis> RegisterAxis(std::string_view name);
    // Forgets the axis; controls holding it keep writing into a detached axis.
    void UnregisterAxis(std::string_view name);
    std::shared_ptr<VirtualAxis> FindAxis(std::string_view name) const;
    float GetAxis(std::string_view name) const;

    void PressButton(std::string_view name);
    void ReleaseButton(std::string_view name);
    void ResetButton(std::string_view name);
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

private:
    struct Button {
        bool held = false;
        int32_t downFrame = -1;
        int32_t upFrame = -1;
    };
    const Button* FindButton(std::string_view name) const;
    Button& ButtonNamed(std::string_view name);

    std::map<std::string, std::shared_ptr<VirtualAxis>, std::less<>> axes_;
    std::map<std::string, Button, std::less<>> buttons_;
};

}  // namespace engine
