#pragma once

#include <stdexcept>

// An operation this object does not offer.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
