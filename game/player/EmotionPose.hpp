/*
 * Keeps the pose names and numbers in a single macro list, from which the enum is generated and
 * the pose count is then taken.
 */
#pragma once

#include <cstdint>

#include "engine/core/Enum.hpp"

namespace Torvane {

// The photo-mode poses in cycling order; the body animator's "Emotion" takes the number.
#define DRIFTWOOD_EMOTION_POSES(X)                                                                          \
    X(Pose, 0)                                                                                              \
    X(Combat, 1) X(Hi, 2) X(Like, 3) X(Lotus, 4) X(Proud, 5) X(Sitt, 6) X(Pose_4, 7) X(Pose_5, 8)           \
        X(Pose_6, 9) X(Pose_7, 10) X(Pose_8, 11) X(Pose_9, 12) X(Pose_10, 13) X(Pose_11, 14) X(Pose_12, 15) \
            X(Pose_Crossbow_1, 16) X(Pose_Crossbow_2, 17) X(Pose_Katana_1, 18) X(Pose_Katana_2, 19)         \
                X(Pose_Katana_3, 20)
// The numbers run from 0 to 20 without a gap, so the count below becomes 21 and a valid pose
// number is one below it.
DRIFTWOOD_ENUM(EmotionPose, int32_t, DRIFTWOOD_EMOTION_POSES)
#undef DRIFTWOOD_EMOTION_POSES

inline constexpr int32_t kEmotionPoseCount = static_cast<int32_t>(engine::EnumEntries<EmotionPose>().size());

}  // namespace Torvane
