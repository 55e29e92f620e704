/*
 * Declares a picture slot that knows its index and whether it shows a picture, while the picture's
 * data stays with the owner of the callbacks.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"

// One picture slot of the share window, with its add and delete buttons.
class ShareDovoScreenshotEditUI : public engine::Behaviour {
public:
    using Action = std::function<void(ShareDovoScreenshotEditUI&)>;

    engine::Ref<engine::ui::Image> _image;
    // Both receive the slot, so the owner can read `Index()` to find the matching entry in its own
    // data.
    Action _addAction;
    Action _deleteAction;

    int32_t Index() const { return _index; }
    bool HasScreenshot() const { return _hasScreenshot; }
    void Init(int32_t index, Action add, Action remove);
    void Button_Add();
    void Button_Delete();
    void SetScreenshot(std::shared_ptr<engine::Texture> texture);
    void ResetScreen();

private:
    int32_t _index = 0;
    bool _hasScreenshot = false;
};
