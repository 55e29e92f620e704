/*
 * Writes scale, position or angles outright instead of adding to the current ones, the last two
 * from fresh random draws on each enable.
 */
#include "game/utils/movers/z_Placers.hpp"

#include "engine/core/App.hpp"
#include "game/utils/extensions/z_TransformExtension.hpp"
#include "game/utils/extensions/z_VectorExtension.hpp"

void z_SetScale::Apply() {
    if (local)
        transform().SetLocalScale(scale);
    else
        z_TransformExtension::SetGlobalScale(transform(), scale);
}

void z_RandomPositionOnEnable::OnEnable() {
    // Each axis takes its own draw from the shared generator, so every enable also shifts the
    // sequence that its other users see.
    engine::Random& random = engine::SharedRandom();
    const float px = random.Range(min.x, max.x);
    const float py = random.Range(min.y, max.y);
    const float pz = random.Range(min.z, max.z);
    transform().SetPosition({px, py, pz});
}

void z_RandomRotationOnEnable::OnEnable() {
    const float ax = z_VectorExtension::Random(x);
    const float ay = z_VectorExtension::Random(y);
    const float az = z_VectorExtension::Random(z);
    if (local)
        transform().SetLocalEulerAngles({ax, ay, az});
    else
        transform().SetEulerAngles({ax, ay, az});
}
