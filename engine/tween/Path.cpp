/*
 * Moves a transform along a curve at a speed that does not depend on how the points are spaced.
 * PathCurve samples the curve once and stores the running length at each sample; At then turns a
 * fraction of the length back into a point. PathTweener builds its curve in Begin, so
 * DurationAtSpeed and Render must come after it.
 */
#include "engine/tween/Path.hpp"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/tween/TweenManager.hpp"

namespace engine {
namespace {

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only bend it. Neighbouring
// segments therefore join without a gap.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

PathCurve::PathCurve(std::vector<Vector3> points, PathType type, int resolution) {
    // At least one step per segment, or no segment would add its end point.
    resolution = std::max(resolution, 1);
    if (points.empty()) points.push_back(Vector3{0.0f});
    samples_.push_back(points.front());
    const size_t count = points.size();
    for (size_t i = 0; i + 1 < count; ++i) {
        const Vector3& p1 = points[i];
        const Vector3& p2 = points[i + 1];
        // End segments continue the curve by mirroring their neighbour.
        const Vector3 p0 = i > 0 ? points[i - 1] : 2.0f * p1 - p2;
        const Vector3 p3 = i + 2 < count ? points[i + 2] : 2.0f * p2 - p1;
        // Starting at step 1 avoids storing shared points twice: 3 points at resolution 10 give 1
        // + 2 * 10 = 21 samples.
        for (int step = 1; step <= resolution; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(resolution);
            samples_.push_back(type == PathType::Linear ? p1 + (p2 - p1) * t : CatmullRom(p0, p1, p2, p3, t));
        }
    }
    lengths_.push_back(0.0f);
    for (size_t i = 1; i < samples_.size(); ++i)
        lengths_.push_back(lengths_.back() + glm::length(samples_[i] - samples_[i - 1]));
}

Vector3 PathCurve::At(float t) const {
    if (samples_.size() == 1 || length() <= 0.0f) return samples_.back();
    const float distance = std::clamp(t, 0.0f, 1.0f) * length();
    // Finds the first sample at or beyond the distance. With running lengths 0, 2 and 6, t = 0.5
    // gives distance 3, so i = 2 and local = (3 - 2) / 4 = 0.25.
    const auto upper = std::lower_bound(lengths_.begin(), lengths_.end(), distance);
    const size_t i =
        std::clamp<size_t>(static_cast<size_t>(upper - lengths_.begin()), 1, samples_.size() - 1);
    const float span = lengths_[i] - lengths_[i - 1];
    // The span is 0 when the first two samples coincide and the distance is 0; this avoids
    // dividing 0 by 0.
    const float local = span > 0.0f ? (distance - lengths_[i - 1]) / span : 1.0f;
    return samples_[i - 1] + (samples_[i] - samples_[i - 1]) * local;
}

namespace {

class PathTweener final : public TweenCore {
public:
    PathTweener(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                int resolution)
        : TweenCore(duration),
          transform_(transform),
          waypoints_(std::move(waypoints)),
          type_(type),
          resolution_(resolution) {}

private:
    void Begin() override {
        // The path starts at the position the transform has when Begin runs, not when DOPath was
        // called.
        std::vector<Vector3> points{transform_.position()};
        points.insert(points.end(), waypoints_.begin(), waypoints_.end());
        curve_.emplace(std::move(points), type_, resolution_);
    }
    float DurationAtSpeed(float speed) const override {
        return speed > 0.0f ? curve_->length() / speed : 0.0f;
    }
    void Render(float position, int32_t loop) override {
        float t = duration_ > 0.0f ? position / duration_ : 1.0f;
        // Odd yoyo loops run backwards: a quarter of the way into loop 1, t is 0.75.
        if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
        // At clamps its argument, so an ease that overshoots stops at the ends of the path.
        transform_.SetPosition(curve_->At(Evaluate(ease, t)));
    }

    // Held by reference, so the transform must outlive every Begin and Render.
    Transform& transform_;
    std::vector<Vector3> waypoints_;
    PathType type_;
    int resolution_;
    std::optional<PathCurve> curve_;
};

}  // namespace

Tween DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
             int resolution) {
    Tween tween = TweenManager::Current().Add(
        std::make_shared<PathTweener>(transform, std::move(waypoints), duration, type, resolution));
    tween.SetTarget(transform);
    return tween;
}

}  // namespace engine
