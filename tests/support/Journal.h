#pragma once

#include <string>
#include <utility>
#include <vector>

#include <new>

#include "engine/base/Ref.h"

namespace testsupport {

// An ordered list of what happened, for tests that check the order of callbacks.
class Journal {
public:
    void add(std::string entry) { _entries.push_back(std::move(entry)); }
    const std::vector<std::string>& entries() const { return _entries; }
    void clear() { _entries.clear(); }
    // The entries that start with `prefix`, in order.
    std::vector<std::string> startingWith(const std::string& prefix) const {
        std::vector<std::string> matching;
        for (const auto& e : _entries) {
            if (e.compare(0, prefix.size(), prefix) == 0) matching.push_back(e);
        }
        return matching;
    }

private:
    std::vector<std::string> _entries;
};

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
