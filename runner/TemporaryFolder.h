#pragma once

#include <string>

// A fresh folder, removed with everything in it when the object goes.
class TemporaryFolder {
public:
    // Made under `parent` with a name starting with `prefix`; path() is empty when that failed.
    TemporaryFolder(const std::string& parent, const std::string& prefix);
    // Made under the system's temporary folder ($TMPDIR, else /tmp).
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return _path; }

private:
    std::string _path;
};
