// The error every failure the user is told about raises, from the engine up: what() is the
// message shown. Plain C++, so that the engine raises the same type the windows catch.
#pragma once

#include <stdexcept>

namespace gridlark {

/// The error every engine failure raises; what() is the message shown to the user (UTF-8).
class EGridLarkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace gridlark
