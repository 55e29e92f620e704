/*
 * Fills the machine facts of an Application from uname, /proc/cpuinfo, the thread library and
 * sysconf; a system name or memory size that cannot be read leaves its field as it was.
 */
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Application.hpp"

namespace engine {
namespace {

// The first "model name" of /proc/cpuinfo; empty where there is none.
std::string ProcessorModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);) {
        if (!line.starts_with("model name")) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) break;
        // Skips the blanks after the colon, so "model name : X1" gives "X1".
        const size_t start = line.find_first_not_of(' ', colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

}  // namespace

void ReadSystemFacts(Application& application) {
    utsname system{};
    if (uname(&system) == 0)
        application.operatingSystem =
            std::string(system.sysname) + " " + system.release + " " + system.machine;
    application.processorType = ProcessorModel();
    application.processorCount = static_cast<int>(std::thread::hardware_concurrency());
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 for a value it cannot tell. The product is formed in long long: 4194304
    // pages of 4096 bytes come to 16384.
    if (pages > 0 && pageSize > 0)
        application.systemMemorySize =
            static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

}  // namespace engine
