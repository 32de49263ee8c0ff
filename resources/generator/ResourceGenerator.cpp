/*
 * Builds a folder of placeholder files from a manifest. generate first settles the colours one by
 * one in prepare, then empties the target, leaves its note there and lets a pool of threads take
 * jobs from a shared counter. Each job goes through write, which picks a picture, sound, particle
 * or font writer by the entry's kind. The threads share the job list read-only; the counter is
 * atomic and the error text is guarded by a mutex. The report is counted from the disk once the
 * threads have ended.
 */
#include "ResourceGenerator.h"

#include "Canvas.h"
#include "ImageFiles.h"
#include "Palette.h"
#include "ParticleList.h"
#include "Shapes.h"
#include "SoundFiles.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace resources {

namespace {

// The label on a button picture: its file name without folder and extension.
std::string labelFor(const std::string& name) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is kept:
    // "ui/btn_next.png" and "btn_next.png" both give "btn_next".
    std::string base = name.substr(name.find_last_of('/') + 1);
    return base.substr(0, base.find_last_of('.'));
}

// Gives 0 when there is no colon or no digits after it; write rejects anything below 1, so 0
// serves as the failure value.
int frameCountOf(const std::string& look) {
    std::size_t colon = look.find(':');
    return colon == std::string::npos ? 0 : std::atoi(look.c_str() + colon + 1);
}

bool isSoundLook(const std::string& look) { return look.rfind("silence:", 0) == 0 || look.rfind("loop:", 0) == 0; }

const char* const kTreeNote =
    "The game's placeholder resource set, written by the build from resources/manifest.tsv.\n"
    "It is rebuilt whenever the manifest or its generator changes: changes made here are lost.\n";

}  // namespace

// The manifest is held by reference, so it has to outlive the generator.
ResourceGenerator::ResourceGenerator(const ResourceManifest& manifest, Sources sources)
    : _manifest(manifest), _sources(std::move(sources)) {}

std::string ResourceGenerator::licenceNameFor(const std::string& fontName) {
    return fontName.substr(0, fontName.find_last_of('.')) + "-LICENSE.txt";
}

bool ResourceGenerator::prepare(std::vector<Job>& jobs, std::string& error) {
    Palette palette;
    for (const ResourceEntry& entry : _manifest.entries()) {
        Job job;
        // Jobs keep this pointer after the loop, so entries() has to give access to the manifest's
        // own list and the list must not change while generate runs.
        job.entry = &entry;
        if (entry.kind == "png" || entry.kind == "jpg") {
            if (!palette.resolve(entry.colour, entry.name, job.colour, error)) {
                error = entry.name + ": " + error;
                return false;
            }
        }
        jobs.push_back(job);
    }
    return true;
}

bool ResourceGenerator::write(const Job& job, const std::string& outputFolder, std::string& error) const {
    const ResourceEntry& entry = *job.entry;
    const std::string path = (fs::path(outputFolder) / entry.relativePath()).string();
    std::error_code ignored;
    // Several workers may ask for the same folder at once; finding it already there is not an
    // error for this call.
    fs::create_directories(fs::path(path).parent_path(), ignored);

    if (entry.kind == "png" || entry.kind == "jpg") {
        Look look;
        if (!Look::parse(entry.look, look, error)) return false;
        if (entry.width <= 0 || entry.height <= 0) {
            error = "a picture needs a size";
            return false;
        }
        Canvas canvas(entry.width, entry.height);
        // The label text is passed even when the look asks for no label, because the "dots" shape
        // takes its seed from it.
        if (!drawLook(canvas, look, job.colour, labelFor(entry.name), error)) return false;
        return entry.kind == "png" ? writePng(canvas, path, error) : writeJpeg(canvas, path, error);
    }
    if (entry.kind == "mp3") {
        if (!isSoundLook(entry.look) || frameCountOf(entry.look) <= 0) {
            error = "a sound needs silence:N or loop:N";
            return false;
        }
        return writeSilentMp3(path, frameCountOf(entry.look), error);
    }
    if (entry.kind == "plist") return writeParticleList(path, entry.look, error);
    if (entry.kind == "ttf") {
        const fs::path licence = fs::path(path).parent_path() / licenceNameFor(entry.name);
        if (!fs::copy_file(_sources.fontFile, path, fs::copy_options::overwrite_existing, ignored) ||
            !fs::copy_file(_sources.fontLicenceFile, licence, fs::copy_options::overwrite_existing, ignored)) {
            error = "cannot copy " + _sources.fontFile + " and " + _sources.fontLicenceFile;
            return false;
        }
        return true;
    }
    error = "unknown kind \"" + entry.kind + "\"";
    return false;
}

bool ResourceGenerator::clearFolder(const std::string& folder, std::string& error) {
    std::error_code failure;
    if (!fs::exists(folder)) return true;
    bool empty = fs::is_directory(folder) && fs::is_empty(folder);
    bool ours = fs::exists(fs::path(folder) / kTreeNoteName);
    // A non-empty folder is deleted only if it holds the note file. A path that names a regular
    // file is neither empty nor ours, so it is refused as well.
    if (!empty && !ours) {
        error = folder + " is not empty and was not written by this generator; leaving it alone";
        return false;
    }
    fs::remove_all(folder, failure);
    if (failure) {
        error = folder + ": cannot be emptied: " + failure.message();
        return false;
    }
    return true;
}

bool ResourceGenerator::generate(const std::string& outputFolder, Report& report, std::string& error) {
    std::vector<Job> jobs;
    // The order matters: a colour that cannot be resolved stops the run before the old tree is
    // deleted.
    if (!prepare(jobs, error) || !clearFolder(outputFolder, error)) return false;
    std::error_code failure;
    fs::create_directories(outputFolder, failure);
    // Written before the jobs start, so a tree left half-finished by a failed run is still
    // recognised by clearFolder next time.
    std::ofstream(fs::path(outputFolder) / kTreeNoteName) << kTreeNote;

    std::atomic<std::size_t> nextJob{0};
    std::mutex errorLock;
    std::string firstError;
    auto worker = [&]() {
        // The atomic increment hands each index to one worker. A failed job does not stop the
        // others; the first failure to reach the lock is the one reported.
        for (std::size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
            std::string jobError;
            if (write(jobs[i], outputFolder, jobError)) continue;
            std::lock_guard<std::mutex> lock(errorLock);
            if (firstError.empty()) firstError = jobs[i].entry->name + ": " + jobError;
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the lower bound keeps one
    // worker running.
    unsigned threadCount = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; ++t) threads.emplace_back(worker);
    for (std::thread& thread : threads) thread.join();
    if (!firstError.empty()) {
        error = firstError;
        return false;
    }

    report = Report{};
    // The count covers what is on disk, so the note and the font licences are included along with
    // the manifest's own files.
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(outputFolder)) {
        if (!file.is_regular_file()) continue;
        ++report.fileCount;
        report.byteCount += file.file_size();
    }
    return true;
}

}  // namespace resources
