#pragma once

#include <string>

namespace android {
class PlatformGlue;
}  // namespace android

class ShotFolder;

// What the app's Java side keeps of a road, staged into the shot folder beside the shots: the
// pictures the game saved or shared, as they lie in the device's external storage
// ("Chilly/NAME.jpg", "tmp/NAME.png"), and "java-calls.txt", every call the game made into
// Java, one a line, oldest first.
class JavaSideFiles {
public:
    // The name of the call record in the out folder.
    static constexpr const char* kCallRecordName = "java-calls.txt";

    JavaSideFiles() = delete;

    // Stages both; nothing without the Java side. False, with `problem` saying why, when a file
    // cannot be staged.
    static bool stage(const android::PlatformGlue& glue, ShotFolder& shots, std::string& problem);
};
