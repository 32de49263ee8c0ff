#pragma once

#include <string>
#include <vector>

namespace engine {

// File lookup through search paths, and the writable folder.
// A bare name is looked up in each search path in order, then in the resource root
// itself; the first existing file wins. Entries and names may hold spaces; case matters.
class FileUtils {
public:
    static FileUtils* getInstance();

    // The folder that relative search paths are relative to. The default is the
    // current directory.
    void setResourceRoot(const std::string& absoluteFolder);
    const std::string& getResourceRoot() const { return _resourceRoot; }

    // Replaces the whole list. Relative entries are relative to the resource root;
    // absolute ones are used as they are. The default list is empty.
    void setSearchPaths(const std::vector<std::string>& searchPaths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // The absolute path of the first match, or "" when nothing matches. Absolute
    // names are passed through when the file exists.
    std::string fullPathFor(const std::string& name) const;

    // True for an existing regular file; a relative path is looked up like fullPathFor.
    bool fileExists(const std::string& path) const;
    // True when the absolute path is an existing directory.
    bool directoryExists(const std::string& absolutePath) const;

    // The file's bytes; empty when it cannot be read.
    std::vector<unsigned char> getData(const std::string& path) const;

    // A folder the game may write to, ending in "/". The default is a fresh temporary folder.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& folder);

    // Back to the defaults: no search paths, the current directory as root.
    void reset();

private:
    FileUtils();
    std::string _resourceRoot;
    std::vector<std::string> _searchPaths;
    mutable std::string _writablePath;
};

}  // namespace engine
