// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace rowstaking {

/// A run-time failure inside a procedure. The description says what failed and where
/// ("Type mismatch in the offset field on line 12: 'abc'"); the procedure that catches it
/// wraps it into its own message ("Program Error : " + description + " occured in ...").
class ProgramError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace rowstaking
