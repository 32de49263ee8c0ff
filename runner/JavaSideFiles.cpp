/*
 * Copies the files below the glue's storage path into the shot folder's staging paths under the
 * same relative names, then writes the Java side's journal beside them. A file is passed to
 * addFile only after its copy or write has succeeded. The first failure ends the staging, and
 * files added before it stay added.
 */
#include "JavaSideFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "ShotFolder.h"
#include "android/PlatformGlue.h"
#include "android/StandInApp.h"

namespace fs = std::filesystem;

namespace {

// Every file below `storage`, by its path relative to it, in a stable order.
std::vector<std::string> filesBelow(const std::string& storage) {
    std::vector<std::string> files;
    std::error_code failure;
    // With the error code, a storage folder that does not exist gives an empty list instead of an
    // exception.
    for (fs::recursive_directory_iterator entry(storage, failure), end; !failure && entry != end;
         entry.increment(failure)) {
        if (entry->is_regular_file()) files.push_back(fs::relative(entry->path(), storage).generic_string());
    }
    // Directory iteration has no defined order.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

bool JavaSideFiles::stage(const android::PlatformGlue& glue, ShotFolder& shots, std::string& problem) {
    const android::StandInApp* java = glue.getJavaApp();
    if (!java) return true;
    for (const std::string& file : filesBelow(glue.getStoragePath())) {
        std::error_code failure;
        fs::copy_file(fs::path(glue.getStoragePath()) / file, shots.stagingPathForFile(file),
                      fs::copy_options::overwrite_existing, failure);
        if (failure) {
            problem = "cannot keep the saved picture " + file + ": " + failure.message();
            return false;
        }
        shots.addFile(file);
    }
    std::ofstream record(shots.stagingPathForFile(kCallRecordName));
    for (const std::string& call : java->journal()) record << call << "\n";
    // Closing before the test flushes the buffered lines, so a write that fails at that point is
    // still noticed.
    record.close();
    if (!record) {
        problem = std::string("cannot write the Java side's call record ") + kCallRecordName;
        return false;
    }
    shots.addFile(kCallRecordName);
    return true;
}
