#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/tasks/Routine.hpp"
#include "game/devices/InteractionObject.hpp"
#include "game/ui/windows/GiftWindows.hpp"

// A letter lying in a quest scene: reading it opens the letter window with its localized text. Its
// first reading on a peer removes its compass marker and counts one letter in the island's journal;
// the scene hears every closing through `onCloseLetterEvent`.
class QuestLetterInteractionObject : public InteractionObject {
public:
    engine::Ref<engine::MeshFilter> MeshFilter;
    std::shared_ptr<engine::Mesh> meshType1;
    std::shared_ptr<engine::Mesh> meshType2;
    std::string letterLocalizedKey;
    engine::Event<> onCloseLetterEvent;
    LetterType currentLetterType = LetterType::Letter1;
    std::string fullTextDescription;
    bool _isReaded = false;

    void Interact(Player& instigator, bool forceAction) override;
    // A compass marker of the letter kind that follows the letter; an existing one is reused.
    void AddCompasTarget();
    // The letter window closed: the scene hears it and play goes on a frame later.
    engine::Routine CloseLetterCor();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateText();
    void ShowLook();
    void RemoveMarkerCompas();
};
