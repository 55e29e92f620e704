/*
 * Opens the result popup with the score panel and the title that fit the match. Both score panels
 * are filled for the mode, but only the one for team or solo play is left active.
 */
#include "game/pvp/finish/PvPFinishMatchWindow.hpp"

#include "game/pvp/results/PvPScorePanel.hpp"

void PvPFinishMatchWindow::Init(PvPFinishMatchStatus status, PvPMode mode) {
    for (const auto& [panel, shown] :
         {std::pair{PvPScorePanelDM, !IsTeamMode(mode)}, std::pair{PvPScorePanelTDM, IsTeamMode(mode)}}) {
        if (!panel) continue;
        panel->Init(mode, 0);
        panel->gameObject().SetActive(shown);
    }
    for (const auto& [title, of] : {std::pair{TitleVictory, PvPFinishMatchStatus::Victory},
                                    std::pair{TitleDefeat, PvPFinishMatchStatus::Defeat},
                                    std::pair{TitleDraw, PvPFinishMatchStatus::Draw}})
        if (title) title->SetActive(status == of);
    OpenWindow();
}
