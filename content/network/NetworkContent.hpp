#pragma once

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

class BaseUIManager;
class LobbyController;

namespace content {

// The chat's network template and rows, the server list's and the friends window's rows and texts,
// the lobby's modal panels.
void RegisterNetworkTemplates(engine::App& app);
// The lobby controller's modal panels.
inline constexpr const char* kModalPanelConnection = "ModalPanelConnection";
inline constexpr const char* kModalPanelBlackScreen = "ModalPanelBlackScreen";
void RegisterModalPanelTemplates(engine::App& app);
// Names the panels' templates on the scene's lobby controller.
void SetModalPanels(LobbyController& lobby);
// The chat window, the join-game windows, the join popups and the friends window.
void AddNetworkWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas);
// The HUD's badge of unread chat messages, its right edge `right` units from the HUD's.
void AddChatMessageCounter(BaseUIManager& ui, engine::SceneObject& hud, float right);
// Pieces of the above, one per file.
void RegisterChatTemplates(engine::App& app);
void AddChatWindow(BaseUIManager& ui, engine::ui::RectTransform& canvas);
void RegisterJoinTemplates(engine::App& app);
void AddJoinWindows(BaseUIManager& ui, engine::ui::RectTransform& canvas);
void RegisterFriendTemplates(engine::App& app);
void AddFriendWindow(BaseUIManager& ui, engine::ui::RectTransform& canvas);

}  // namespace content
