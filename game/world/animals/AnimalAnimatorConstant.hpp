/*
 * Shares one set of parameter hashes between the actions, decisions and death code, so that all of
 * them address the same animator values.
 */
#pragma once

#include <cstdint>

// The hashes of the land animals' animator parameters.
struct AnimalAnimatorConstant {
    static const int32_t Angry;
    static const int32_t DirMoveX;
    static const int32_t DirMoveY;
    static const int32_t Primary_Attack;
    static const int32_t Primary_Attack_Type;
    static const int32_t Secondary_Attack_Prepare;
    static const int32_t Secondary_Attack_Run;
    static const int32_t DeathType;
    static const int32_t Dead;
};
