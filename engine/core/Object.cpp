/*
 * Takes an instance id from the current App, which must exist first, and ends the shared life
 * record on destruction so that each Ref reads as absent.
 */
#include "engine/core/Object.hpp"

#include "engine/core/App.hpp"

namespace engine {

Object::Object(std::string name) : name_(std::move(name)), instanceId_(App::Current().NextInstanceId()) {}

Object::~Object() {
    life_->alive = false;
}

}  // namespace engine
