#pragma once

#include <cstdint>
#include <string>

#include "engine/tasks/Routine.hpp"
#include "engine/tasks/Waits.hpp"
#include "game/devices/InteractionObject.hpp"

struct SBILetter;

// A letter's reading and editing part: its text and the user id of the one player who may edit it
// (nobody while the id is empty). Reading opens the letter window on the reader's own peer; the
// author's new text goes to the other peers as the use object's state.
class LetterInteractionTrigger : public InteractionObject {
public:
    static constexpr int32_t kTextLimit = 32;

    std::string _text;
    std::string _createdUser;

    const std::string& Text() const { return _text; }
    const std::string& CreatorUserId() const { return _createdUser; }
    bool CanEdit(const std::string& userId) const { return !_createdUser.empty() && userId == _createdUser; }
    bool CanEditText(Player& player) const;

    void Interact(Player& instigator, bool forceAction) override;
    // Opens the text entry on the letter's text.
    void EditLetterTextAction();
    // An accepted text: shown, saved and sent to the other peers.
    void Rename(const std::string& newText);
    // The entry closed without a text: back to the open letter.
    void CancelRename();
    // One frame after the letter window closes, play goes on.
    engine::Routine CloseLetterCor();

    // Takes the record's text and creator; a record without them leaves both empty.
    void Load(const SBILetter& record);
    // No text and no creator, as a letter new from its template.
    void Clear();
    // A new text, refreshed at once into every letter record of the world document.
    void ChangeText(const std::string& text);
    // From another peer: [the new text's UTF-8 bytes].
    void RPC_Interact(const engine::ObjectArray& data) override;
};
