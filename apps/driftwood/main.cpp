/*
 * Parses the arguments after the program name and returns the exit code: 2 with the usage text on
 * a parse error, 0 after help or version, else RunGame's result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "Options.hpp"
#include "Runner.hpp"

int main(int argc, char** argv) {
    const auto parsed = driftwood::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "driftwood: " << parsed.error << "\n\n" << driftwood::Usage();
        return 2;
    }
    if (parsed.options.help) {
        std::cout << driftwood::Usage();
        return 0;
    }
    if (parsed.options.version) {
        std::cout << driftwood::VersionText();
        return 0;
    }
    return driftwood::RunGame(parsed.options);
}
