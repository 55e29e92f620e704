/*
 * Clears the trigger and flag that drive the animator, then sets the Player found on a parent to
 * Stay; without one, only the animator changes.
 */
#include "game/player/movement/ClimbDovoEndStateBehavior.hpp"

#include "engine/anim/Animator.hpp"
#include "game/player/Player.hpp"

void ClimbDovoEndStateBehavior::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                            int32_t) {
    animator.ResetTrigger("SwimingClimbDovo");
    animator.SetBool("Swiming", false);
    if (Player* player = animator.GetComponentInParent<Player>(true))
        player->SetCurrentState(PlayerState::Stay);
}
