#pragma once

// Hears the more-games page: its icons have arrived, it has opened, it has closed. Each does
// nothing unless overridden.
class TavoMoreGameDelegate {
public:
    virtual void downloadImagesFinished() {}
    virtual void moreGameDidAppear() {}
    virtual void moreGameDidDisappear() {}

protected:
    ~TavoMoreGameDelegate() = default;
};
