/*
 * Reads by cursor, copying each value so the list stays whole.
 */
#include "engine/net/ViewStream.hpp"

namespace engine {

NetValue ViewStream::ReceiveNext() {
    if (next_ >= values_.size()) return {};
    return values_[next_++];
}

}  // namespace engine
