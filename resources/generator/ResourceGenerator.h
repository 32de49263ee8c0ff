#pragma once

#include "Colour.h"
#include "resources/ResourceManifest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace resources {

// Writes the whole placeholder resource set that a manifest describes into one folder.
class ResourceGenerator {
public:
    struct Sources {
        std::string fontFile;         // the TrueType font copied for the "copy" look
        std::string fontLicenceFile;  // its licence, shipped beside the copy
    };

    struct Report {
        int fileCount = 0;
        std::uintmax_t byteCount = 0;
    };

    ResourceGenerator(const ResourceManifest& manifest, Sources sources);

    // Empties `outputFolder` (only when it is missing, empty or a tree this generator wrote) and
    // writes every file of the manifest into it, several at a time. The same manifest always gives
    // the same bytes. False with `error` filled at the first file that cannot be made.
    bool generate(const std::string& outputFolder, Report& report, std::string& error);

    // The file the generator leaves at the top of its tree, telling readers where it came from.
    static constexpr const char* kTreeNoteName = "README.txt";
    // The licence copy beside the font.
    static std::string licenceNameFor(const std::string& fontName);

private:
    // Everything a file needs, settled one after the other before the files are written in
    // parallel, so that hashed colours do not depend on the order the threads run in.
    struct Job {
        const ResourceEntry* entry = nullptr;
        Colour colour;
    };

    bool prepare(std::vector<Job>& jobs, std::string& error);
    bool write(const Job& job, const std::string& outputFolder, std::string& error) const;
    static bool clearFolder(const std::string& folder, std::string& error);

    const ResourceManifest& _manifest;
    Sources _sources;
};

}  // namespace resources
