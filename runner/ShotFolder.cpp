/*
 * Holds finished files back until all of them can be delivered. open() makes the staging folder,
 * callers write to the staging paths and record each file in _files, and commit() checks every
 * target before it renames the files in recorded order. open() comes first, because the staging
 * paths and the renames build on its folder. What was not moved is deleted along with _staging.
 */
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
    // A trailing slash leaves the last part empty: "/a/shots/" has no filename and its parent_path
    // is "/a/shots", so it takes a second step up to reach "/a", where "/a/shots" needs one.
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

std::string ShotFolder::stagingPathForFile(const std::string& relativePath) const {
    const fs::path path = fs::path(_staging ? _staging->path() : "") / relativePath;
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    return path.string();
}

std::string ShotFolder::targetFor(const std::string& relativePath) const {
    return (fs::path(_outFolder) / relativePath).string();
}

std::string ShotFolder::checkTarget(const std::string& relativePath) const {
    const std::string target = targetFor(relativePath);
    std::error_code failure;
    // Looks at a link itself, not at what it points to: a link to a folder passes, since the
    // rename replaces the link. A target that does not exist yet is no obstacle, so that error is
    // let through.
    const fs::file_status status = fs::symlink_status(target, failure);
    if (failure && failure != std::errc::no_such_file_or_directory) {
        return "cannot look at " + target + ": " + failure.message();
    }
    // A rename replaces a file or a link but not a folder.
    if (fs::is_directory(status)) return "cannot move the file into " + target + ": a folder of that name is there";
    return "";
}

std::vector<std::string> ShotFolder::commit(std::string& error) {
    std::vector<std::string> written;
    std::error_code failure;
    fs::create_directories(_outFolder, failure);
    if (failure) {
        error = "cannot make " + _outFolder + ": " + failure.message();
        return written;
    }
    // Checked before the first move, so that a file that cannot go in leaves every older one as it was.
    for (const std::string& file : _files) {
        error = checkTarget(file);
        if (!error.empty()) return written;
    }
    for (std::size_t i = 0; i < _files.size(); ++i) {
        const std::string target = targetFor(_files[i]);
        fs::create_directories(fs::path(target).parent_path(), failure);
        if (!failure) fs::rename(fs::path(_staging ? _staging->path() : "") / _files[i], target, failure);
        // Files before i stay moved: if the second of three fails, `written` holds the first and
        // `error` names the second and third.
        if (failure) {
            error = "cannot move the file into " + target + ": " + failure.message() + "; not written:";
            for (std::size_t rest = i; rest < _files.size(); ++rest) error += " " + _files[rest];
            return written;
        }
        written.push_back(target);
    }
    return written;
}
