#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/net/Room.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/items/ItemType.hpp"
#include "game/ui/WindowPopup.hpp"

// The chat window: the messages tab with its input and the log tab. Rows pile up for the window's
// life. Other players' messages that arrive while it is closed count as unread on the HUD.
class ChatManagerUI : public WindowPopup {
public:
    int32_t MessageMaxLength = 60;
    int32_t NewMessagesCount = 0;
    // Row templates by name: a ChatPlayerMessageUI and a ChatLogMessageUI.
    std::string playerMessageTemplate;
    std::string logMessageTemplate;
    engine::Ref<engine::ui::RectTransform> PlayerMessagesContainer;
    engine::Ref<engine::ui::RectTransform> GameLogContainer;
    engine::Ref<engine::SceneObject> MessageInputContainer;
    engine::Ref<engine::ui::InputField> MessageInput;
    engine::Ref<engine::ui::Button> SendMessageButton;
    engine::Ref<engine::ui::Text> CharactersLeftText;
    engine::Ref<engine::ui::ScrollRect> ScrollRect;

    // Keeps the action for the next close and opens the window.
    void Init(std::function<void()> closeAction);
    void AppendPlayerMessage(const std::string& text, const engine::RoomPlayer& sender);
    void AppendLogWithItem(const std::string& key, Torvane::ItemType itemType, int32_t count,
                           const engine::RoomPlayer& actor);
    void AppendLogWithPlayer(const std::string& key, const engine::RoomPlayer& actor);
    void AppendLogWithVictim(const std::string& key, const engine::RoomPlayer& killer,
                             const engine::RoomPlayer& victim);
    void ScrollDown();
    void FocusMessageInput();
    void OnValueChangedMessageInput(const std::string& text);
    void Button_SendMessage();
    // 0 the messages, 1 the log.
    void Button_SwitchTab(int32_t tab);

    bool changeGameStateOnClose() const { return changeGameStateOnClose_; }

protected:
    // Binds the input, which the layout sets after the window is made.
    void Start() override;
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Routine ScrollDownCor();
    void RefreshCharactersLeft();
    void RedrawHudCounter() const;
    engine::SceneObject* MakeRow(const std::string& templateName, engine::ui::RectTransform* container);

    float inputInitialHeight_ = 0.0f;
    std::function<void()> onCloseAction_;
    bool changeGameStateOnClose_ = false;
    engine::Event<const std::string&>::Id submitListener_ = 0;
    engine::RoutineHandle scrollStep_;
};
