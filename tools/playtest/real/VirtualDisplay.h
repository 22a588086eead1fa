// An X display that nobody sees.
#pragma once

#include "playtest/Process.h"

namespace saltmarrow {

class VirtualDisplay {
public:
    VirtualDisplay()
        : server({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 1280x720x24 2>/dev/null"}),
          address(":" + server.awaitLine("")) {}

    const std::string& name() const { return address; }

private:
    Process server;
    std::string address;
};

} // namespace saltmarrow
