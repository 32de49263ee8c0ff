#pragma once

#include <string>

namespace testsupport {

// A fresh folder under the system's temporary folder, removed with everything in it
// when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return _path; }
    // The absolute path of `relative` inside the folder (not created).
    std::string at(const std::string& relative) const { return _path + "/" + relative; }
    // Writes `contents` to `relative`, creating the folders on the way; returns the path.
    std::string write(const std::string& relative, const std::string& contents) const;
    // The contents of `relative`; empty when it cannot be read.
    std::string read(const std::string& relative) const;

private:
    std::string _path;
};

}  // namespace testsupport
