/*
 * Fills the app's dialogue system from the JSON files of one folder and builds the scene objects
 * that the captain's talk needs. Files load one at a time, so one that yields no conversation is
 * passed over while the others still register. The talk camera starts switched off, and a trigger
 * component on the trader holds the reference to it.
 */
#include "content/guided/SailmanDialogue.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "content/ContentFolder.hpp"
#include "engine/camera/VirtualCamera.hpp"
#include "engine/core/App.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/dialogue/ConversationFile.hpp"
#include "engine/dialogue/DialogueSystem.hpp"
#include "game/guided/DialogManagerUtils.hpp"
#include "game/guided/TradeDovoDialogTrigger.hpp"

namespace content {

void RegisterDialogues(engine::App& app) {
    const std::filesystem::path folder = ContentFolder(app) / "data" / "dialogue";
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop and a log entry, not
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (error)
        engine::LogError("Dialogue: the folder " + folder.string() + " cannot be read: " + error.message());
    // Directory order is unspecified, so sorting keeps the order of registration the same on every
    // machine.
    std::sort(files.begin(), files.end());
    engine::DialogueSystem& dialogue = app.statics().Get<engine::DialogueSystem>();
    for (const std::filesystem::path& file : files)
        if (std::optional<engine::Conversation> conversation = engine::LoadConversationFile(file))
            dialogue.AddConversation(std::move(*conversation));
}

void AddCaptainDialogCamera(engine::SceneObject& captainObject, engine::SceneObject& trader) {
    constexpr float kDistance = 2.5f;
    // As a child of the captain's transform the camera follows him, and the angles below are
    // relative to his own.
    engine::SceneObject& object = engine::SceneObject::Create("DialogCamera", &captainObject.transform());
    // Looks at the captain from the raft's middle.
    object.transform().SetLocalEulerAngles({10.0f, 90.0f, 0.0f});
    engine::VirtualCamera& camera = object.AddComponent<engine::VirtualCamera>();
    camera.SetPriority(0);
    camera.SetEnabled(false);
    object.AddComponent<engine::VirtualCameraBody>().cameraDistance = kDistance;
    trader.AddComponent<Torvane::DialogSystem::TradeDovoDialogTrigger>().dialogCamera = camera;
}

void AddDialogManager() {
    engine::SceneObject::Create("DialogManagerUtils")
        .AddComponent<Torvane::DialogSystem::DialogManagerUtils>();
}

}  // namespace content
