#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Vector.hpp"
#include "engine/net/NetValue.hpp"
#include "engine/net/ViewStream.hpp"

namespace engine {
class NetworkView;
class Transform;
}  // namespace engine

// How one number travels; the value is multiplied by the multiplier before it is encoded.
enum class ParamSyncType : uint8_t {
    Default = 0,         // a 32-bit float, little-endian
    SignedUnitByte = 1,  // v * 100 + 128 in one byte: -1.28 to 1.27 in hundredths
    Byte = 2,            // v in one byte, 0 to 255
    Short = 3,           // v in two bytes, little-endian, signed
};

// Which axes of a vector travel, each in its own encoding.
struct Vector3SyncParams {
    bool IsLocal = false;
    bool X = false;
    ParamSyncType XType = ParamSyncType::Default;
    bool Y = false;
    ParamSyncType YType = ParamSyncType::Default;
    bool Z = false;
    ParamSyncType ZType = ParamSyncType::Default;
    float Multiplier = 1.0f;
};

// A rotation as its Euler angles (taking precedence), as its four components, or not at all.
struct QuaternionSyncParams {
    bool IsLocal = false;
    bool Quaternion = false;
    bool AsEulerAngles = false;
    bool EulerX = false;
    ParamSyncType EulerXType = ParamSyncType::Default;
    bool EulerY = false;
    ParamSyncType EulerYType = ParamSyncType::Default;
    bool EulerZ = false;
    ParamSyncType EulerZType = ParamSyncType::Default;
    float Multiplier = 1.0f;
};

// Streams a pose as one compact byte array laid out by the object's settings: the position, the
// movement since the last update and the rotation. Copies glide towards the received pose, pushed
// ahead by the update's age.
class AdvancedTransformNetView : public engine::Behaviour, public engine::StreamObserver {
public:
    static constexpr int HalfByte = 128;

    engine::Ref<engine::Transform> Transform;  // the object's own when unset
    Vector3SyncParams PositionSync;
    Vector3SyncParams DirectionSync;
    QuaternionSyncParams RotationSync;
    bool firstTake = false;

    static void FloatToBytes(float value, ParamSyncType type, float multiplier, engine::Bytes& bytes);
    // One value at the offset, which moves past it; nothing when the bytes end first.
    static std::optional<float> BytesToFloat(const engine::Bytes& bytes, size_t& offset, ParamSyncType type,
                                             float divisor);
    static void CompressV3(const engine::Vector3& vector, const Vector3SyncParams& params,
                           engine::Bytes& bytes);
    static void CompressQuaternion(const engine::Quaternion& rotation, const QuaternionSyncParams& params,
                                   engine::Bytes& bytes);
    // Overwrite the enabled axes from the bytes; false when the bytes end first.
    static bool DecompressV3(engine::Vector3& vector, size_t& offset, const Vector3SyncParams& params,
                             const engine::Bytes& bytes);
    static bool DecompressQuaternion(engine::Quaternion& rotation, size_t& offset,
                                     const QuaternionSyncParams& params, const engine::Bytes& bytes);

    void OnSerializeView(engine::ViewStream& stream, const engine::MessageInfo& info) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector3 PositionOf(bool local) const;
    void SetPositionOf(bool local, const engine::Vector3& position);
    engine::Quaternion RotationOf(bool local) const;
    void SetRotationOf(bool local, const engine::Quaternion& rotation);
    void Write(engine::ViewStream& stream);
    void Read(engine::ViewStream& stream, const engine::MessageInfo& info);
    bool IsMine() const;

    engine::Ref<engine::NetworkView> view_;
    engine::Vector3 direction_{0.0f};
    float distance_ = 0.0f;
    float angle_ = 0.0f;
    engine::Vector3 networkPosition_{0.0f};
    engine::Quaternion networkRotation_ = engine::kIdentityRotation;
    float maxDelta_ = 0.1f;
};
