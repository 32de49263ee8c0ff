// Writes the game's placeholder resource set.
// Usage: resource_generator MANIFEST OUTPUT_FOLDER FONT_FILE FONT_LICENCE_FILE

#include "ResourceGenerator.h"

#include <chrono>
#include <cstdio>

// Exit status 2 means a wrong argument count, 1 a manifest or generation failure with its reason
// on stderr, and 0 success.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s MANIFEST OUTPUT_FOLDER FONT_FILE FONT_LICENCE_FILE\n", argv[0]);
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    std::string error;
    resources::ResourceManifest manifest;
    if (!manifest.load(argv[1], error)) {
        std::fprintf(stderr, "resource_generator: %s\n", error.c_str());
        return 1;
    }
    // Generation needs a load that returned true, since a failed load leaves the entries read
    // before the bad line in the manifest.
    resources::ResourceGenerator generator(manifest, {argv[3], argv[4]});
    resources::ResourceGenerator::Report report;
    if (!generator.generate(argv[2], report, error)) {
        std::fprintf(stderr, "resource_generator: %s\n", error.c_str());
        return 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Megabytes are decimal here: 2,500,000 bytes print as 2.5 MB.
    std::printf("resource_generator: %zu manifest files, %d files in all, %.1f MB, written to %s in %.2f s\n",
                manifest.entries().size(), report.fileCount, report.byteCount / 1e6, argv[2], seconds);
    return 0;
}
