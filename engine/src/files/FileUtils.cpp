#include "engine/files/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Joins with exactly one "/" whether or not `folder` ends in one.
std::string join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string currentDirectory() {
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string(".");
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() { reset(); }

void FileUtils::reset() {
    _resourceRoot = currentDirectory();
    _searchPaths.clear();
}

void FileUtils::setResourceRoot(const std::string& absoluteFolder) { _resourceRoot = absoluteFolder; }

void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths) { _searchPaths = searchPaths; }

std::string FileUtils::fullPathFor(const std::string& name) const {
    if (name.empty()) return {};
    if (isAbsolute(name)) return isRegularFile(name) ? name : std::string();
    for (const std::string& entry : _searchPaths) {
        std::string folder = isAbsolute(entry) ? entry : join(_resourceRoot, entry);
        std::string candidate = join(folder, name);
        if (isRegularFile(candidate)) return candidate;
    }
    std::string atRoot = join(_resourceRoot, name);
    return isRegularFile(atRoot) ? atRoot : std::string();
}

bool FileUtils::fileExists(const std::string& path) const { return !fullPathFor(path).empty(); }

bool FileUtils::directoryExists(const std::string& absolutePath) const {
    struct stat info {};
    return ::stat(absolutePath.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<unsigned char> FileUtils::getData(const std::string& path) const {
    std::string full = fullPathFor(path);
    if (full.empty()) return {};
    std::ifstream in(full, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FileUtils::getWritablePath() const {
    if (_writablePath.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = join(tmp && *tmp ? tmp : "/tmp", "engine-writable-XXXXXX");
        if (::mkdtemp(pattern.data())) _writablePath = pattern + "/";
    }
    return _writablePath;
}

void FileUtils::setWritablePath(const std::string& folder) {
    _writablePath = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

}  // namespace engine
