#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace engine {
class App;
class SceneObject;
}  // namespace engine

namespace content::looks {

enum class Shape { Box, Cylinder, Sphere, Capsule, Cone };
// Matte takes the sun, Glow ignores it (fire, lamps), Clear lets the world show through.
enum class Finish { Matte, Glow, Clear };

// One primitive of a look: its size (the shape's scale), its place and turn (degrees) in the
// object's space, and its colour.
struct Part {
    Shape shape = Shape::Box;
    engine::Vector3 size{1.0f};
    engine::Vector3 offset{0.0f};
    engine::Vector3 euler{0.0f};
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Finish finish = Finish::Matte;
    // When set, the part takes the box of the box collider on the child of that name, `size`
    // scaling it and `offset` moving it.
    std::string fitTo{};
};

// What an object or a family of objects looks like. A key ending in '*' names a family: every
// key that starts with the text before the '*' and has no row of its own. A row without parts
// stands for something that is meant to show nothing.
struct Look {
    std::string key;
    std::vector<Part> parts;
};

// The look table, authored in LookTable.cpp.
const std::vector<Look>& LookTable();

// The row of `key`: its own, else the longest family row that starts it; null without either.
const Look* FindLook(std::string_view key);

// Gives `object` the look's parts as children that draw with shared meshes and materials, unless
// it already draws a mesh of its own. An object whose skinned renderer has no mesh gets the parts
// merged into one mesh bound to that renderer's object instead.
void Dress(engine::SceneObject& object, const Look& look);

// Dresses every object under `root` (itself included, inactive ones too) whose "family/name" key
// has a row of its own.
void DressTree(engine::SceneObject& root, std::string_view family);

// Templates built from now on are dressed by their names.
void RegisterLooks(engine::App& app);

}  // namespace content::looks
