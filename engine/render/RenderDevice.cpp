/*
 * Holds a non-owning device pointer per app, null until SetCurrent is called; the device must
 * outlive its time as current.
 */
#include "engine/render/RenderDevice.hpp"

#include "engine/core/App.hpp"

namespace engine {
namespace {

struct CurrentDevice {
    RenderDevice* device = nullptr;
};

}  // namespace

RenderDevice* RenderDevice::current() {
    return AppStatic<CurrentDevice>::Get().device;
}

void RenderDevice::SetCurrent(RenderDevice* device) {
    AppStatic<CurrentDevice>::Get().device = device;
}

}  // namespace engine
