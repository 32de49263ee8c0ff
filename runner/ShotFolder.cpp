#include "ShotFolder.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

ShotFolder::ShotFolder(std::string outFolder) : _outFolder(std::move(outFolder)) {}

ShotFolder::~ShotFolder() = default;

bool ShotFolder::open(std::string& error) {
    // Beside the out folder, so that moving a shot in is a rename on the same file system.
    const fs::path out = fs::absolute(fs::path(_outFolder)).lexically_normal();
    const fs::path parent = out.has_filename() ? out.parent_path() : out.parent_path().parent_path();
    std::error_code failure;
    fs::create_directories(parent, failure);
    if (failure) {
        error = "cannot make " + parent.string() + ": " + failure.message();
        return false;
    }
    _staging = std::make_unique<TemporaryFolder>(parent.string(), ".icetreats-shots-");
    if (_staging->path().empty()) {
        error = "cannot write into " + parent.string() + " (for --out " + _outFolder + ")";
        return false;
    }
    return true;
}

std::string ShotFolder::stagingPathFor(const std::string& name) const {
    return (fs::path(_staging ? _staging->path() : "") / (name + ".png")).string();
}

std::vector<std::string> ShotFolder::commit(std::string& error) {
    std::vector<std::string> written;
    std::error_code failure;
    fs::create_directories(_outFolder, failure);
    if (failure) {
        error = "cannot make " + _outFolder + ": " + failure.message();
        return written;
    }
    for (const std::string& name : _names) {
        const fs::path target = fs::path(_outFolder) / (name + ".png");
        fs::rename(stagingPathFor(name), target, failure);
        if (failure) {
            error = "cannot move the shot into " + target.string() + ": " + failure.message();
            return written;
        }
        written.push_back(target.string());
    }
    return written;
}
