#pragma once

#include <string>
#include <vector>

#include "engine/anim/StateMachineBehaviour.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/utils/assets/z_ScriptableSingleton.hpp"
#include "game/utils/components/z_ObjectOnSceneReference.hpp"

// Components and assets that only carry notes or flags for the editor; in a running game they do
// nothing.

class z_Note : public engine::Behaviour {
public:
    std::string note;
};

class z_NoteAnimator : public engine::StateMachineBehaviour {
public:
    std::string note;
};

class z_NoteAsset : public engine::Object {
public:
    using engine::Object::Object;
    std::string note;
};

class z_NoteTodo : public engine::Behaviour {
public:
    std::vector<std::string> todo{std::string()};
};

class ObjectAnimatorSetFrame : public engine::Behaviour {};

// The editor does not save this object with its scene.
class z_DoNotSaveInEditorOnScene : public engine::Behaviour {};

// A click in the editor does not select this object's children.
class z_DoNotSelectChildren : public engine::Behaviour {};

// The editor selects this object when one of its children is clicked.
class z_SelectionBase : public engine::Behaviour {};

// Base of data assets that the editor shows with an icon.
class z_AssetWithIcon : public engine::Object {
public:
    using engine::Object::Object;
};

// A sibling index with switches for edit mode and play mode.
class z_SaveSibling : public engine::Behaviour {
public:
    int32_t index = 0;
    bool inEditor = true;
    bool inPlaymode = true;
};

// Settings for renaming children in the editor.
class z_AutoChildrenName : public engine::Behaviour {
public:
    bool autoApply = false;
    std::string ifStartWith = "asd3aasdad33";
    std::string prefix = "Child ";
};

// The scenes of a build.
class z_SceneBuildList : public engine::Object {
public:
    using engine::Object::Object;
    std::vector<z_SceneReference> scenes;
};

// The project's tutorial scenes.
class z_ProjectTutorialSettings : public z_ScriptableSingleton<z_ProjectTutorialSettings> {
public:
    std::vector<z_SceneReference> scenes;
};
