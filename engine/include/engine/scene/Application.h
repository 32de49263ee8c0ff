#pragma once

namespace engine {

// The game's application object. The game makes exactly one subclass instance (the base
// constructor makes it "the" instance) and never deletes it. The platform glue calls the hooks;
// the engine itself never does.
class Application {
public:
    // The instance made last, or null when there is none.
    static Application* getInstance();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // The engine is ready: set up the view, the search paths and the first scene. Returns true
    // when the launch went well.
    virtual bool onLaunchFinished() = 0;
    // The application went to the background.
    virtual void onEnterBackground() = 0;
    // The application came back to the foreground.
    virtual void onEnterForeground() = 0;

protected:
    Application();
};

}  // namespace engine
