#pragma once

#include <string>

namespace testing_support {

// "http://127.0.0.1:PORT" where nothing listens: a connection there is refused at once.
std::string UnusedLoopbackAddress();

}  // namespace testing_support
