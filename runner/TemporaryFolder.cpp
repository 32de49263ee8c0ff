/*
 * Makes a uniquely named folder with mkdtemp and deletes its whole tree in the destructor,
 * ignoring errors there.
 */
#include "TemporaryFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace {

std::string systemTemporaryFolder() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

}  // namespace

TemporaryFolder::TemporaryFolder(const std::string& parent, const std::string& prefix) {
    std::string pattern = (std::filesystem::path(parent) / (prefix + "XXXXXX")).string();
    // mkdtemp writes the real name over the X's in `pattern`; on failure _path stays empty and the
    // destructor removes nothing.
    if (::mkdtemp(pattern.data())) _path = pattern;
}

TemporaryFolder::TemporaryFolder(const std::string& prefix) : TemporaryFolder(systemTemporaryFolder(), prefix) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}
