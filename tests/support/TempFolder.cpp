/*
 * Keeps a uniquely named temporary directory for the object's lifetime and does binary file reads
 * and writes beneath it.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace testsupport {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "icetreats-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so it needs the string's own writable buffer; null on
    // failure becomes an empty path.
    char* made = ::mkdtemp(pattern.data());
    _path = made ? std::string(made) : std::string();
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error_code overload reports failures without throwing filesystem errors out of the
    // destructor.
    if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::write(const std::string& relative, const std::string& contents) const {
    std::filesystem::path file = at(relative);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
    return file.string();
}

std::string TempFolder::read(const std::string& relative) const {
    std::ifstream in(at(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testsupport
