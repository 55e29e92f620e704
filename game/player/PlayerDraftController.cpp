#include "game/player/PlayerDraftController.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "game/player/Player.hpp"

PlayerDraftController* PlayerDraftController::Local() {
    Player* player = Player::Instance();
    return player ? player->GetComponentInChildren<PlayerDraftController>(true) : nullptr;
}

bool PlayerDraftController::IsAlreadyLearned(Torvane::ItemType draft) const {
    return learnedDrafts &&
           std::find(learnedDrafts->begin(), learnedDrafts->end(), draft) != learnedDrafts->end();
}

bool PlayerDraftController::IsAllDraftLearned(const std::vector<Torvane::ItemType>& drafts) const {
    return std::all_of(drafts.begin(), drafts.end(),
                       [&](Torvane::ItemType draft) { return IsAlreadyLearned(draft); });
}
