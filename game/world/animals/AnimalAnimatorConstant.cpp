/*
 * Hashes the animator parameter names once at start-up, so that the behaviour code passes integers
 * instead of strings. Each string must match the animator's parameter name exactly, including
 * case. Initialisers of globals in other source files must not rely on these values, as the order
 * between files isn't fixed.
 */
#include "game/world/animals/AnimalAnimatorConstant.hpp"

#include "engine/anim/Animator.hpp"

const int32_t AnimalAnimatorConstant::Angry = engine::Animator::StringToHash("Angry");
const int32_t AnimalAnimatorConstant::DirMoveX = engine::Animator::StringToHash("DirMoveX");
const int32_t AnimalAnimatorConstant::DirMoveY = engine::Animator::StringToHash("DirMoveY");
const int32_t AnimalAnimatorConstant::Primary_Attack = engine::Animator::StringToHash("Primary_Attack");
const int32_t AnimalAnimatorConstant::Primary_Attack_Type =
    engine::Animator::StringToHash("Primary_Attack_Type");
const int32_t AnimalAnimatorConstant::Secondary_Attack_Prepare =
    engine::Animator::StringToHash("Secondary_Attack_Prepare");
const int32_t AnimalAnimatorConstant::Secondary_Attack_Run =
    engine::Animator::StringToHash("Secondary_Attack_Run");
const int32_t AnimalAnimatorConstant::DeathType = engine::Animator::StringToHash("DeathType");
const int32_t AnimalAnimatorConstant::Dead = engine::Animator::StringToHash("Dead");
