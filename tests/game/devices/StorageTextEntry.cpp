/*
 * Builds a text input window on a canvas of its own and hands it to the UI manager; peer.app() is
 * called first because nothing after it names the peer.
 */
#include "tests/game/devices/StorageTextEntry.hpp"

#include "content/ui/TextInputWindowContent.hpp"
#include "content/ui/WindowLayout.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/BaseUIManager.hpp"

namespace devices_test {

TextInputWindow& TextEntryOn(Peer& peer) {
    peer.app();
    engine::ui::RectTransform& canvas = engine::ui::RectOf(engine::ui::CreateUiObject("EntryCanvas"));
    auto& window = content::AddWindowObject<TextInputWindow>(canvas, "TextInputWindow");
    content::AddTextInputWindowLayout(window);
    BaseUIManager::Instance()->TextInputWindow = window;
    return window;
}

}  // namespace devices_test
