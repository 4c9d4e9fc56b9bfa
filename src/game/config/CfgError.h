// The error a damaged table raises while it is read: a missing key, a value that
// is not text, a number that does not parse, an id given twice, a broken file.
#pragma once

#include <stdexcept>
#include <string>

namespace emberdeck {

class CfgError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace emberdeck
