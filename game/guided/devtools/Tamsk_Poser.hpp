#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"

namespace engine {
class Transform;
}

// One recorded bone of a pose.
struct Path1 {
    std::string name;
    engine::Vector3 localPosition{0.0f};
    engine::Vector3 localEuler{0.0f};
    engine::Vector3 localScale{1.0f};
};

// One pose: its shown name (index, "_" and `_name`) and its bones.
struct PathContainer {
    std::string name;
    std::string _name;
    std::vector<Path1> paths;
};

// A pose recorder for a character rig, run whenever its fields change: with `writePose` it records
// the rig below `hips` into the selected pose, with `setPose` it puts the selected pose on the rig;
// each waits for `yes`, `no` cancels, and `info` tells what it waits for.
class Tamsk_Poser : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> hips;
    std::vector<PathContainer> Poses;
    int32_t selectedPose = 0;
    bool writePose = false;
    bool setPose = false;
    bool yes = false;
    bool no = false;
    std::string info;

    // Applies the fields as they are now.
    void OnFieldsChanged();

private:
    void NamePoses();
    bool SelectedInList() const;
    void Record(PathContainer& pose) const;
    void Apply(const PathContainer& pose) const;
    void Idle();
};
