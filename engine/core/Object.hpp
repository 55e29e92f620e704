#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Shared with every reference to an object; outlives the object so references never dangle.
struct ObjectLife {
    bool alive = true;
};

// Thrown when code dereferences an absent (empty or destroyed) reference.
class MissingReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int32_t GetInstanceID() const { return instanceId_; }
    bool IsDestroyed() const { return !life_->alive; }
    const std::shared_ptr<ObjectLife>& life() const { return life_; }

protected:
    // Called by the owner when the object stops existing for everyone.
    void MarkDestroyed() { life_->alive = false; }

private:
    std::string name_;
    int32_t instanceId_;
    std::shared_ptr<ObjectLife> life_ = std::make_shared<ObjectLife>();
};

// A reference that reads as absent when empty or when the object was destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? object->life() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    explicit operator bool() const { return life_ && life_->alive; }
    T* get() const { return *this ? object_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    // Two absent references are equal, as are two references to the same live object.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator==(const T* other) const { return get() == other; }

    void Reset() { *this = Ref(); }

private:
    T& Checked() const {
        if (!*this)
            throw MissingReferenceError("The object of type " + std::string(typeid(T).name()) +
                                        " has been destroyed or was never set");
        return *object_;
    }

    T* object_ = nullptr;
    std::shared_ptr<const ObjectLife> life_;
};

// Null test that treats empty and destroyed objects alike.
template <class T>
bool IsAlive(const T* object) {
    return object && !object->IsDestroyed();
}

}  // namespace engine
