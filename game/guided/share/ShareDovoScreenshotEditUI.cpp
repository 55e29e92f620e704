/*
 * Shows or blanks one picture slot and passes its add and delete clicks, with the slot itself, to
 * the callbacks given in `Init`.
 */
#include "game/guided/share/ShareDovoScreenshotEditUI.hpp"

#include <string>
#include <utility>

#include "game/guided/photo/PictureSprite.hpp"

namespace {

std::string SpriteName(const ShareDovoScreenshotEditUI& slot) {
    return "ShareDovo/Slot/" + std::to_string(slot.Index());
}

}  // namespace

void ShareDovoScreenshotEditUI::Init(int32_t index, Action add, Action remove) {
    _index = index;
    _addAction = std::move(add);
    _deleteAction = std::move(remove);
    // Comes after `_index` is set, because the sprite name shown on reset is built from it: index
    // 2 gives "ShareDovo/Slot/2".
    ResetScreen();
}

void ShareDovoScreenshotEditUI::Button_Add() {
    if (_addAction) _addAction(*this);
}

void ShareDovoScreenshotEditUI::Button_Delete() {
    if (_deleteAction) _deleteAction(*this);
}

void ShareDovoScreenshotEditUI::SetScreenshot(std::shared_ptr<engine::Texture> texture) {
    std::shared_ptr<engine::Sprite> sprite = PictureSprite(std::move(texture));
    // Read from the sprite before it is moved away; a texture that yields no sprite leaves the
    // slot counted as empty.
    _hasScreenshot = sprite != nullptr;
    if (_image) ShowSprite(*_image, SpriteName(*this), std::move(sprite));
}

void ShareDovoScreenshotEditUI::ResetScreen() {
    _hasScreenshot = false;
    if (_image) ShowSprite(*_image, SpriteName(*this), nullptr);
}
