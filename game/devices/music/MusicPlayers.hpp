#pragma once

#include <string>

#include "game/devices/music/MusicPlayerPiece.hpp"

namespace Torvane::Building {

// The boombox plays the music event its template names.
class BoomboxBaseBuilding
    : public MusicPlayerPiece<Enums::BuildItemId::Boombox, SBIBoombox, &SavingDataLists::boomboxes> {
public:
    std::string musicEventRef;

protected:
    std::string MusicEventPath() const override { return musicEventRef; }
    void FillOwnFields(SBIBoombox& record) override { record.isPlaying = isPlaying; }
};

// The gramophone always plays the forties record; a new one's record starts silent.
class GramaphoneBaseBuilding
    : public MusicPlayerPiece<Enums::BuildItemId::Gramophone, SBIGramaphone, &SavingDataLists::gramaphones> {
protected:
    std::string MusicEventPath() const override;
};

}  // namespace Torvane::Building
