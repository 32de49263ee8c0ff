/*
 * Reads each manifest file whole into memory and hands its bytes to a structural check chosen by
 * the entry's kind. The checks answer with a string: empty means no problem, and other text
 * becomes the `what` of a ResourceProblem. The byte readers do not look at the length themselves,
 * so their callers must prove it first. Ends of chunks and tables are added up in 64 bits, so a
 * huge length field cannot wrap round and seem to fit.
 */
#include "resources/ResourceCheck.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace resources {

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<unsigned char>;

// Most significant byte first, so 00 00 01 02 gives 258. The caller must have checked that at + 4
// does not pass the end.
std::uint32_t bigEndian32(const Bytes& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           std::uint32_t{bytes[at + 3]};
}

std::uint32_t bigEndian16(const Bytes& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 8 | std::uint32_t{bytes[at + 1]};
}

// Compares as unsigned bytes: where char is signed, '\x89' is -119 and would never equal the byte
// 137.
bool startsWith(const Bytes& bytes, const std::string& prefix) {
    auto same = [](char a, unsigned char b) { return static_cast<unsigned char>(a) == b; };
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin(), same);
}

// A PNG is its signature, then chunks (length, type, data, check) from the header chunk to the end chunk.
std::string pngProblem(const Bytes& bytes) {
    if (!startsWith(bytes, "\x89PNG\r\n\x1a\n")) return "not a PNG: its signature is missing";
    std::uint64_t at = 8;
    for (bool first = true; at + 8 <= bytes.size(); first = false) {
        const std::string type(bytes.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               bytes.begin() + static_cast<std::ptrdiff_t>(at + 8));
        if (first && type != "IHDR") return "not a PNG: it does not start with its header chunk";
        // The 12 bytes around the data are length, type and check, four each. A header chunk at 8
        // with 13 data bytes ends at 33, where the next chunk starts.
        const std::uint64_t end = at + 12 + bigEndian32(bytes, at);
        if (end > bytes.size()) return "cut short: its " + type + " chunk runs past the end of the file";
        // Bytes after the end chunk are not looked at.
        if (type == "IEND") return "";
        at = end;
    }
    return "cut short: it stops before its end chunk";
}

// A JPEG starts with its start-of-image marker and ends with its end-of-image marker.
std::string jpegProblem(const Bytes& bytes) {
    if (!startsWith(bytes, "\xff\xd8\xff")) return "not a JPEG: its start marker is missing";
    // Five bytes are the least that hold the three at the start and the two at the end without
    // sharing; FF D8 FF D9 would otherwise pass.
    if (bytes.size() < 5 || bytes[bytes.size() - 2] != 0xff || bytes.back() != 0xd9) {
        return "cut short: it does not end with its end marker";
    }
    return "";
}

// An MP3 starts with a tag or with the sync bits of its first frame.
std::string mp3Problem(const Bytes& bytes) {
    // The sync is eleven set bits: the whole first byte and the top three of the second. FF FB
    // passes, since FB & E0 is E0.
    const bool frameFirst = bytes.size() >= 2 && bytes[0] == 0xff && (bytes[1] & 0xe0) == 0xe0;
    if (!startsWith(bytes, "ID3") && !frameFirst) return "not an MP3: neither a tag nor a frame at its start";
    return "";
}

// A property list is a plist element, closed at the end of the file.
std::string plistProblem(const Bytes& bytes) {
    std::string text(bytes.begin(), bytes.end());
    if (text.find("<plist") == std::string::npos) return "not a property list: it has no plist element";
    // Blanks and line ends after the closing tag are allowed, so the comparison is made against
    // the last eight characters before them.
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    const std::string closing = "</plist>";
    if (last == std::string::npos || last + 1 < closing.size() ||
        text.compare(last + 1 - closing.size(), closing.size(), closing) != 0) {
        return "cut short: it does not end with </plist>";
    }
    return "";
}

// A font is a table directory whose tables all lie inside the file.
std::string fontProblem(const Bytes& bytes) {
    if (bytes.size() < 12) return "cut short: its table directory is missing";
    const std::uint32_t version = bigEndian32(bytes, 0);
    if (version != 0x00010000 && !startsWith(bytes, "true") && !startsWith(bytes, "OTTO")) {
        return "not a font: its version is unknown";
    }
    const std::uint64_t tables = bigEndian16(bytes, 4);
    // The directory is a 12-byte header and 16 bytes for each table, so ten tables need 172 bytes.
    // This must hold before the loop reads any record.
    if (12 + 16 * tables > bytes.size()) return "cut short: its table directory runs past the end of the file";
    for (std::uint64_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + 16 * i;
        // A record holds tag, checksum, offset and length, so the table ends at the sum of the
        // fields at 8 and 12.
        const std::uint64_t end = std::uint64_t{bigEndian32(bytes, record + 8)} + bigEndian32(bytes, record + 12);
        if (end > bytes.size()) {
            return "cut short: its " + std::string(bytes.begin() + record, bytes.begin() + record + 4) +
                   " table runs past the end of the file";
        }
    }
    return "";
}

// What keeps a file of that kind from being loaded, or "" when it is whole.
std::string wholeFileProblem(const std::string& kind, const Bytes& bytes) {
    if (bytes.empty()) return "empty";
    if (kind == "png") return pngProblem(bytes);
    if (kind == "jpg") return jpegProblem(bytes);
    if (kind == "mp3") return mp3Problem(bytes);
    if (kind == "plist") return plistProblem(bytes);
    if (kind == "ttf") return fontProblem(bytes);
    // A kind without a check of its own passes as long as the file is not empty.
    return "";
}

std::string fileProblem(const ResourceEntry& entry, const fs::path& path) {
    std::error_code failure;
    // This follows symbolic links, so a link to a regular file is accepted and a dangling one
    // counts as missing.
    const fs::file_status status = fs::status(path, failure);
    if (!fs::exists(status)) return "missing";
    if (!fs::is_regular_file(status)) return "not a file";
    std::ifstream in(path, std::ios::binary);
    Bytes bytes(fs::file_size(path, failure));
    // A read that gets fewer bytes than the size fails the stream. An empty file gets through here
    // and is reported as "empty" by the next step.
    if (failure || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        return "cannot be read";
    }
    return wholeFileProblem(entry.kind, bytes);
}

}  // namespace

std::string ResourceProblem::toString() const { return relativePath + ": " + what; }

std::vector<ResourceProblem> checkResourceRoot(const ResourceManifest& manifest, const std::string& root) {
    std::vector<ResourceProblem> problems;
    // A bad file does not stop the walk, and each entry adds at most one problem, the first its
    // check meets.
    for (const ResourceEntry& entry : manifest.entries()) {
        const std::string relativePath = entry.relativePath();
        std::string what = fileProblem(entry, fs::path(root) / relativePath);
        if (!what.empty()) problems.push_back({relativePath, what});
    }
    return problems;
}

}  // namespace resources
