#pragma once

#include <functional>
#include <string>

// The callbacks an ad wrapper passes each of its kind's Java events to, before its listener.
// Public, assigned directly by the wrapper's user; all empty at first.
struct AdsEventCallbacks {
    std::function<void()> loadedCallback;
    std::function<void(const std::string& message)> loadFailedCallback;
    std::function<void()> clickedCallback;
    std::function<void()> expandedCallback;
    std::function<void()> collapsedCallback;

    // Each runs its callback when it is set, from a copy, so that a callback may replace itself.
    void runLoaded() const { run(loadedCallback); }
    void runLoadFailed(const std::string& message) const {
        if (auto callback = loadFailedCallback) callback(message);
    }
    void runClicked() const { run(clickedCallback); }
    void runExpanded() const { run(expandedCallback); }
    void runCollapsed() const { run(collapsedCallback); }

private:
    static void run(const std::function<void()>& callback) {
        if (auto copy = callback) copy();
    }
};

namespace AdsEvents {

template <typename T>
struct Same {
    using type = T;
};

// Passes one Java event of a kind on: first the wrapper's callback (`run`, one of the run
// operations above), then, when the wrapper has a listener, the listener's operation `hear`, both
// with the same arguments.
template <typename Wrapper, typename Delegate, typename... Args>
void passOn(Wrapper& ads, void (AdsEventCallbacks::*run)(Args...) const, void (Delegate::*hear)(Args...),
            typename Same<Args>::type... args) {
    (ads.*run)(args...);
    if (ads.delegate) (ads.delegate->*hear)(args...);
}

}  // namespace AdsEvents
