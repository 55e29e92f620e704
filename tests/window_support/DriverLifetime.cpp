#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

// The software OpenGL driver keeps allocations it never frees; the leak check of sanitizer builds
// leaves them out. (A hook the sanitizer runtime looks for; unused in other builds.)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libEGL_mesa.so\nleak:libglapi.so\n";
}

namespace {

// Keeps the driver's libraries mapped after SDL lets them go, so their frames can still be named
// when the leak check runs at exit. Libraries that are not there are skipped.
class PinDriverLibraries : public testing::Environment {
public:
    void SetUp() override {
        for (const char* library : {"libEGL_mesa.so.0", "libglapi.so.0"}) Pin(library);
        for (const char* folder : {"/usr/lib/x86_64-linux-gnu/dri", "/usr/lib64/dri", "/usr/lib/dri"})
            Pin(std::string(folder) + "/swrast_dri.so");
    }

private:
    static void Pin(const std::string& library) {
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NODELETE);  // never closed: pinned for the run
    }
};

const testing::Environment* const kPinDriverLibraries =
    testing::AddGlobalTestEnvironment(new PinDriverLibraries);

}  // namespace
