/*
 * Gives tests a behaviour that appends its moments to a journal the test owns, so recorders
 * sharing one journal reveal the order across components and objects.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.hpp"

namespace testing_support {

// A behaviour that writes "label.Moment" for every moment it receives.
class Recorder : public engine::Behaviour {
public:
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    // Both hooks are optional and run after their moment is noted, so whatever they cause comes
    // later in the journal.
    std::function<void()> onAwake;
    std::function<void()> onUpdate;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const char* moment) { journal_.push_back(label_ + "." + moment); }

    // Held by reference: the vector must outlive the last moment, closing ones included.
    std::vector<std::string>& journal_;
    std::string label_;
};

}  // namespace testing_support
