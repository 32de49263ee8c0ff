#pragma once

#include <new>
#include <string>

#include "engine/base/Ref.h"
#include "support/Journal.h"

namespace testsupport {

// Any node type (Node, Scene, Layer, or a game class) that writes its life cycle into a journal:
// "<name> enter", "<name> transition finished", "<name> exit", "<name> cleanup", "<name> destroyed".
template <typename Base>
class Recording : public Base {
public:
    // A set-up node of type Base named `label`, handed out autoreleased.
    static Recording* create(Journal& journal, const std::string& label) {
        return engine::createAutoreleased(new (std::nothrow) Recording(journal, label),
                                          [](Recording* node) { return node->init(); });
    }

    Recording(Journal& journal, const std::string& label) : _journal(journal), _label(label) {}
    ~Recording() override { _journal.add(_label + " destroyed"); }

    void onEnter() override {
        Base::onEnter();
        _journal.add(_label + " enter");
    }
    void onEntryTransitionFinished() override {
        Base::onEntryTransitionFinished();
        _journal.add(_label + " transition finished");
    }
    void onExit() override {
        Base::onExit();
        _journal.add(_label + " exit");
    }
    void cleanup() override {
        Base::cleanup();
        _journal.add(_label + " cleanup");
    }

private:
    Journal& _journal;
    std::string _label;
};

}  // namespace testsupport
