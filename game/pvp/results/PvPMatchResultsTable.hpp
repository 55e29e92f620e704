#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tasks/Routine.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/pvp/finish/PvPMatchPlaces.hpp"
#include "game/ui/WindowPopup.hpp"

// Every player's record: during the match on request, at its end as the final table whose end
// button (or the finish sequence) takes the player back to a party.
class PvPMatchResultsTable : public WindowPopup {
public:
    engine::Ref<engine::ui::CanvasGroup> Frame;
    std::vector<engine::Ref<engine::SceneObject>> DMGroup;
    std::vector<engine::Ref<engine::SceneObject>> TDMGroup;
    std::vector<engine::Ref<engine::SceneObject>> CTFGroup;
    engine::Ref<engine::ui::RectTransform> RowsDM;
    engine::Ref<engine::ui::RectTransform> LeftRowsTDM;
    engine::Ref<engine::ui::RectTransform> RightRowsTDM;
    std::string RowTemplate;  // of a PvPMatchResultsTableRow
    std::vector<engine::Ref<engine::SceneObject>> CloseButtons;
    engine::Ref<engine::SceneObject> EndGameButton;

    MatchPlayerInfo matchPlayerInfo;
    PvPMode pvpMode = PvPMode::DM;
    int32_t winnerTeamId = -1;
    PvPFinishMatchStatus finishMatchStatus = PvPFinishMatchStatus::Draw;
    std::string mvpPlayerUserId;
    bool isMatchOver = false;

    void Init(const MatchRecords& scores, int32_t winner, PvPMode mode, bool matchOver, int32_t localTeamId,
              const MatchPlayerInfo& localRecord, const std::string& mvpUserId, PvPFinishMatchStatus status);
    void SilentClose() { CloseWindow(); }
    // Leaves the match room for the main menu and a party on a new PvP screen.
    void ReturnToPvPManagerUI();
    void Button_EndGame();

private:
    void AddRows(const MatchRecords& records, engine::ui::RectTransform& container);
    engine::Routine ReturnSequence();

    engine::RoutineHandle return_;
};
