#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widget.h"
#include "support/EngineFixture.h"

// A running scene, and touchable widgets that write "<name> Began/Moved/Ended/Canceled" into the
// journal.
class WidgetTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
    }

    static const char* eventName(engine::Widget::TouchEventType type) {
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

    // Makes the widget write its touch events under `name`.
    void record(engine::Widget* widget, const std::string& name) {
        widget->setName(name);
        widget->setTouchCallback([this](engine::Widget* sender, engine::Widget::TouchEventType type) {
            journal.add(sender->getName() + " " + eventName(type));
        });
    }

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
