#include "game/player/PlayerDraftController.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "game/player/Player.hpp"

PlayerDraftController* PlayerDraftController::Local() {
    Player* player = Player::Instance();
    return player ? player->GetComponentInChildren<PlayerDraftController>(true) : nullptr;
}

const CharacterStats* PlayerDraftController::Stats() const {
    const Player* player = GetComponentInParent<Player>(true);
    return player && player->Stats ? player->Stats.get() : nullptr;
}

bool PlayerDraftController::IsAlreadyLearned(Torvane::ItemType draft) const {
    const CharacterStats* stats = Stats();
    const auto& drafts = stats ? stats->learnedDrafts : nullptr;
    return drafts && std::find(drafts->begin(), drafts->end(), draft) != drafts->end();
}

bool PlayerDraftController::IsAllDraftLearned(const std::vector<Torvane::ItemType>& drafts) const {
    return std::all_of(drafts.begin(), drafts.end(),
                       [&](Torvane::ItemType draft) { return IsAlreadyLearned(draft); });
}
