/*
 * Runs the bolt as a routine that redraws the line with a new random path on each pass. OnEnable
 * calls Play, which draws the number of passes and starts Flicker; Flicker takes its points from
 * Trajectory and toggles line and light together through ShowBolt.
 */
#include "game/world/sky/g51_lightning.hpp"

#include <algorithm>

#include "engine/core/App.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Rounding.hpp"
#include "engine/tasks/Waits.hpp"

void g51_lightning::OnEnable() {
    Play();
}

void g51_lightning::Play() {
    // A flicker still running would fight the new one over the same line.
    StopAllRoutines();
    const float drawn = engine::SharedRandom().Range(countInApear.x, countInApear.y);
    StartRoutine(Flicker(static_cast<int32_t>(engine::RoundToEven(drawn))));
}

// A count of zero or less skips the passes and leaves the bolt hidden, though the particles still
// play.
engine::Routine g51_lightning::Flicker(int32_t count) {
    if (line) line->SetWidthMultiplier(1.0f);
    if (cloudQuad) {
        cloudQuad->Play();
        cloudQuad->transform().SetPosition(transform().position() +
                                           engine::Vector3{0.0f, cloudQuadHeight, 0.0f});
    }
    if (ImPatParticle) ImPatParticle->Play();
    for (int32_t i = 0; i < count; ++i) {
        if (line) line->SetPositions(Trajectory(line->positionCount()));
        ShowBolt(true);
        co_await engine::WaitForSeconds(framerate);
        // The width set here applies to the following pass: with count 5 the passes use 1, 0, 0.2,
        // 0.4 and 0.6.
        if (line) line->SetWidthMultiplier(static_cast<float>(i) / static_cast<float>(count));
    }
    if (line) line->SetWidthMultiplier(1.0f);
    ShowBolt(false);
}

void g51_lightning::ShowBolt(bool shown) {
    if (line) line->SetEnabled(shown);
    if (light) light->SetActive(shown);
}

// Works in three sweeps: random even points, odd points between them, then smoothing. A negative
// count yields an empty list.
std::vector<engine::Vector3> g51_lightning::Trajectory(int32_t count) const {
    std::vector<engine::Vector3> points(static_cast<size_t>(std::max(count, 0)));
    const size_t n = points.size();
    engine::Random& random = engine::SharedRandom();
    engine::Vector3 running{0.0f};
    for (size_t k = 0; k < n; k += 2) {
        points[k] = running;
        const float segment = random.Range(hsegment.x, hsegment.y);
        // The random factor spans 0.5 to 1.5, so a segment of 1 rises by 0.5 to 1.5.
        running.y += segment * (1.0f + (2.0f * random.Value() - 1.0f) * 0.5f);
        running.x += noizeForce * (2.0f * random.Value() - 1.0f);
        running.z += noizeForce * (2.0f * random.Value() - 1.0f);
    }
    // With an even number of points the last one has no successor and repeats its predecessor.
    for (size_t k = 1; k < n; k += 2)
        points[k] = k + 1 < n ? (points[k - 1] + points[k + 1]) * 0.5f : points[k - 1];
    const float keep = std::clamp(smoothFactor, 0.0f, 1.0f);
    // Pulls inner even points towards the middle of their odd neighbours; 1 keeps the full jag, 0
    // flattens it. The neighbours don't change here, and the first point stays at the origin.
    for (size_t k = 2; k + 1 < n; k += 2) {
        const engine::Vector3 middle = (points[k - 1] + points[k + 1]) * 0.5f;
        points[k] = middle + keep * (points[k] - middle);
    }
    return points;
}
