#pragma once

#include <functional>

// How the game leaves the process when the player quits. On a device the process ends there and
// then; a host that must outlive the game (the runner, a test) installs its own handler, and the
// game carries on from the call as if nothing happened.
class ProcessExit {
public:
    using Handler = std::function<void(int status)>;

    ProcessExit() = delete;

    // Ends the process with `status` through the handler: std::exit(status) unless one is installed.
    static void exit(int status);
    // Installs `handler` in place of std::exit; an empty one brings std::exit back.
    static void setHandler(Handler handler);
};
