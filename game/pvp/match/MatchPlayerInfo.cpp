/*
 * Carries one player's match record over the network and rates it. OnSerialize and OnDeserialize
 * have to handle the same fields in the same order and types, so a new field goes into both.
 */
#include "game/pvp/match/MatchPlayerInfo.hpp"

#include <sstream>

#include "engine/net/ViewStream.hpp"

void MatchPlayerInfo::OnSerialize(engine::ViewStream& stream) const {
    stream.SendNext(TeamId);
    stream.SendNext(Kills);
    stream.SendNext(Deaths);
    stream.SendNext(DamageDone);
    stream.SendNext(DamageTaken);
    stream.SendNext(CapturedFlags);
    stream.SendNext(ReturnedFlags);
    stream.SendNext(Assistance);
    stream.SendNext(LastKillTime);
}

namespace {

template <class T>
bool ReadInto(engine::ViewStream& stream, T& field) {
    const auto value = stream.ReceiveNext<T>();
    if (value) field = *value;
    return value.has_value();
}

}  // namespace

bool MatchPlayerInfo::OnDeserialize(engine::ViewStream& stream) {
    // The && chain reads from left to right and stops at the first failure, leaving that field and
    // the later ones unchanged.
    return ReadInto(stream, TeamId) && ReadInto(stream, Kills) && ReadInto(stream, Deaths) &&
           ReadInto(stream, DamageDone) && ReadInto(stream, DamageTaken) && ReadInto(stream, CapturedFlags) &&
           ReadInto(stream, ReturnedFlags) && ReadInto(stream, Assistance) && ReadInto(stream, LastKillTime);
}

float MatchPlayerInfo::GetMVPScore(PvPMode mode) const {
    // Outside capture the flag kills count twice, 25 points each. Damage 2.0, 3 kills, 1 death and
    // 2 assists give 0.2 + 45 - 5 + 2 + 30 = 72.2.
    const int32_t mainScore = mode == PvPMode::CTF ? CapturedFlags : Kills;
    return 0.1f * DamageDone + 15.0f * static_cast<float>(Kills) - 5.0f * static_cast<float>(Deaths) +
           static_cast<float>(Assistance) + 10.0f * static_cast<float>(mainScore);
}

std::string MatchPlayerInfo::ToString() const {
    std::ostringstream text;
    text << TeamId << ' ' << Kills << '/' << Deaths << ' ' << DamageDone << '/' << DamageTaken << ' '
         << CapturedFlags << '/' << ReturnedFlags << ' ' << Assistance;
    return text.str();
}
