/*
 * Turns the current call stack into text, one line a frame: the raw symbol lines are fetched
 * together, then demangled one by one, and a line that cannot be demangled is kept as it came.
 */
#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// backtrace_symbols gives "binary(mangled+0x12) [0xaddr]"; demangle the part between '(' and '+'.
std::string Demangle(const char* symbol) {
    std::string line = symbol;
    const auto open = line.find('(');
    const auto plus = line.find('+', open == std::string::npos ? 0 : open);
    // A frame without a function name, such as "app(+0x12) [0x1]", has '+' right after '(' and is
    // returned whole.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return line;
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !demangled) return line;
    return std::string(demangled.get()) + " " + line.substr(0, open);
}

}  // namespace

std::string CurrentStackTrace(int skipFrames) {
    void* frames[64];
    const int count = backtrace(frames, 64);
    // The strings lie inside the one block that backtrace_symbols allocates, so a single free
    // releases them. It is null when that allocation fails.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string trace;
    for (int i = skipFrames; i < count; ++i) {
        trace += "  at ";
        trace += symbols ? Demangle(symbols.get()[i]) : std::string("?");
        trace += '\n';
    }
    return trace;
}

}  // namespace engine
