#pragma once

#include <string>
#include <utility>
#include <vector>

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

}  // namespace testsupport
