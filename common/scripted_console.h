#pragma once

#include <sstream>
#include <string>

#include "common/console.h"

namespace common {

// A console on in-memory streams for tests: the script holds one answer per line.
struct ScriptedConsole {
    explicit ScriptedConsole(const std::string& script)
        : in(script), device(in), con(device, out, err) {}
    std::string output() const { return out.str(); }
    std::string errors() const { return err.str(); }

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    StreamInput device;
    Console con;
};

}  // namespace common
