#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"
#include "support/DrawingFixture.h"
#include "support/EngineFixture.h"
#include "support/Journal.h"

inline const char* touchEventName(engine::Widget::TouchEventType type) {
    switch (type) {
        case engine::Widget::TouchEventType::Began:
            return "Began";
        case engine::Widget::TouchEventType::Moved:
            return "Moved";
        case engine::Widget::TouchEventType::Ended:
            return "Ended";
        case engine::Widget::TouchEventType::Canceled:
            return "Canceled";
    }
    return "?";
}

// Makes the widget write "<name> Began/Moved/Ended/Canceled" into the journal.
inline void recordTouches(engine::Widget* widget, const std::string& name, testsupport::Journal& journal) {
    widget->setName(name);
    widget->setTouchCallback([&journal](engine::Widget* sender, engine::Widget::TouchEventType type) {
        journal.add(sender->getName() + " " + touchEventName(type));
    });
}

// A running scene, and touchable widgets that record their touches.
class WidgetTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
    }

    void record(engine::Widget* widget, const std::string& name) { recordTouches(widget, name, journal); }

    // A touch-enabled plain widget of that size whose lower-left corner is at `lowerLeft` in
    // `parent`, recording under `name`.
    engine::Widget* touchable(engine::Node* parent, const std::string& name, const engine::Vec2& lowerLeft,
                              const engine::Size& size) {
        engine::Widget* widget = engine::Widget::create();
        widget->setContentSize(size);
        widget->setAnchorPoint(engine::Vec2::ZERO);
        widget->setPosition(lowerLeft);
        widget->setTouchEnabled(true);
        record(widget, name);
        if (parent) parent->addChild(widget);
        return widget;
    }

    engine::Scene* scene = nullptr;
};

// A running scene drawn into the 80 x 80 view, with flat pictures on the search paths:
// "red.png" 20 x 20, "green.png" 10 x 10 and "blue.png" 30 x 30.
class PictureWidgetTest : public testsupport::DrawingFixture {
protected:
    static constexpr engine::Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
        kBlack{0, 0, 0, 255};

    void SetUp() override {
        DrawingFixture::SetUp();
        addPicture("red.png", 20, 20, [](int, int) { return kRed; });
        addPicture("green.png", 10, 10, [](int, int) { return kGreen; });
        addPicture("blue.png", 30, 30, [](int, int) { return kBlue; });
        scene = runScene();
    }

    void record(engine::Widget* widget, const std::string& name) { recordTouches(widget, name, journal); }

    engine::Scene* scene = nullptr;
};
