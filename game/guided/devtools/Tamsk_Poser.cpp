/*
 * Works as a small ask-then-confirm machine over plain fields: a field change renames the poses,
 * then handles cancelling, recording or applying, in that order of priority. A request stays
 * pending, with its question in `info`, until a later change brings `yes`. Finished and cancelled
 * requests end in Idle, which drops the flags so that the next change starts afresh. Recording and
 * applying match bones by object name alone.
 */
#include "game/guided/devtools/Tamsk_Poser.hpp"

#include <functional>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace {

constexpr const char* kPastTheList = "АЛЯРМА! ПРЕВЫШЕНА ДЛИННА СПИСКА!";
constexpr const char* kAskOverwrite = "ПЕРЕЗАПИСАТЬ ПОЗУ?\nимя позы: ";
constexpr const char* kAskApply = "УСТАНОВИТЬ ПОЗУ?\nимя позы: ";
constexpr const char* kWaiting = "Жду приказаний!\nвыбрана поза: ";
constexpr const char* kAppended = " ну кажись сохранил";
constexpr const char* kApplied = " поза установлена";

// The transform and every one below it, depth first.
void EachDepthFirst(engine::Transform& root, const std::function<void(engine::Transform&)>& visit) {
    visit(root);
    for (engine::Transform* child : root.children()) EachDepthFirst(*child, visit);
}

}  // namespace

void Tamsk_Poser::OnFieldsChanged() {
    // Runs first so the prompts show names that fit the current indices: index 2 with `_name`
    // "sit" reads "2_sit".
    NamePoses();
    if (no) {
        Idle();
        return;
    }
    if (writePose) {
        if (!SelectedInList()) {
            info = kPastTheList;
            // Here a confirmed recording appends a pose instead of overwriting one.
            if (!yes) return;
            Record(Poses.emplace_back());
            // The new pose has no shown name yet; added to a list of three, it becomes "3_".
            NamePoses();
            Idle();
            // Must follow Idle, which writes its own text to `info`.
            info = kAppended;
            return;
        }
        PathContainer& pose = Poses[static_cast<size_t>(selectedPose)];
        info = kAskOverwrite + pose.name;
        if (!yes) return;
        Record(pose);
        Idle();
        return;
    }
    if (setPose) {
        if (!SelectedInList()) {
            info = kPastTheList;
            return;
        }
        const PathContainer& pose = Poses[static_cast<size_t>(selectedPose)];
        info = kAskApply + pose.name;
        if (!yes) return;
        Apply(pose);
        Idle();
        info = pose.name + kApplied;
        return;
    }
    Idle();
}

void Tamsk_Poser::NamePoses() {
    for (size_t i = 0; i < Poses.size(); ++i) Poses[i].name = std::to_string(i) + "_" + Poses[i]._name;
}

bool Tamsk_Poser::SelectedInList() const {
    return selectedPose >= 0 && static_cast<size_t>(selectedPose) < Poses.size();
}

void Tamsk_Poser::Record(PathContainer& pose) const {
    // The old bones go before `hips` is checked, so recording without a rig leaves the pose empty.
    pose.paths.clear();
    if (!hips) return;
    EachDepthFirst(*hips, [&pose](engine::Transform& bone) {
        pose.paths.push_back(
            {bone.gameObject().name(), bone.localPosition(), bone.localEulerAngles(), bone.localScale()});
    });
}

void Tamsk_Poser::Apply(const PathContainer& pose) const {
    if (!hips) return;
    for (const Path1& path : pose.paths) {
        engine::Transform* bone = nullptr;
        if (hips->gameObject().name() == path.name) {
            bone = hips.get();
        } else {
            // The walk does not stop at a match, so among bones sharing a name the last in
            // depth-first order is posed, unless the root itself has that name.
            EachDepthFirst(*hips, [&bone, &path](engine::Transform& candidate) {
                if (candidate.gameObject().name() == path.name) bone = &candidate;
            });
        }
        // A recorded bone that the rig lacks is skipped and the others still apply.
        if (!bone) continue;
        bone->SetLocalPosition(path.localPosition);
        bone->SetLocalEulerAngles(path.localEuler);
    }
}

void Tamsk_Poser::Idle() {
    writePose = setPose = yes = no = false;
    info = kWaiting + (SelectedInList() ? Poses[static_cast<size_t>(selectedPose)].name : std::string());
}
