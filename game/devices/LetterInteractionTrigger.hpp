#pragma once

#include <string>

#include "engine/core/Component.hpp"

struct SBILetter;

// A letter's reading and editing part: its text and the user id of the one player who may edit it
// (nobody while the id is empty).
class LetterInteractionTrigger : public engine::Behaviour {
public:
    const std::string& Text() const { return text_; }
    const std::string& CreatorUserId() const { return creatorUserId_; }
    bool CanEdit(const std::string& userId) const {
        return !creatorUserId_.empty() && userId == creatorUserId_;
    }

    // Takes the record's text and creator; a record without them leaves both empty.
    void Load(const SBILetter& record);
    // No text and no creator, as a letter new from its template.
    void Clear();
    // A new text, refreshed at once into every letter record of the world document.
    void ChangeText(const std::string& text);

private:
    std::string text_;
    std::string creatorUserId_;
};
