#include "App/ProcessExit.h"

#include <cstdlib>
#include <utility>

namespace {

ProcessExit::Handler& installedHandler() {
    static ProcessExit::Handler handler;
    return handler;
}

}  // namespace

void ProcessExit::exit(int status) {
    // A copy, so that the handler may replace itself while it runs.
    if (const Handler handler = installedHandler()) {
        handler(status);
        return;
    }
    std::exit(status);
}

void ProcessExit::setHandler(Handler handler) { installedHandler() = std::move(handler); }
