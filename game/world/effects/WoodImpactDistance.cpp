/*
 * Applies `radius` at once through SetRadius, or in LateUpdate when the field was written
 * directly; `applied_` starts empty, so even an initial 0 gets applied.
 */
#include "game/world/effects/WoodImpactDistance.hpp"

void WoodImpactDistance::SetRadius(float r) {
    radius = r;
    Refresh();
}

void WoodImpactDistance::LateUpdate() {
    if (applied_ != radius) Refresh();
}

void WoodImpactDistance::Refresh() {
    applied_ = radius;
    if (cocretTr) cocretTr->SetLocalPosition(engine::Vector3{0.0f, 0.0f, radius});
    if (radiusPs) radiusPs->shape().radius = radius;
}
