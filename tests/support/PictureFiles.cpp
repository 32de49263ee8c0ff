/*
 * Writes PNG and JPEG files from pixel lists with libpng and libjpeg, and reads picture files back
 * through netpbm's command-line tools. To decode, it picks a tool by the file's extension,
 * collects the tool's output from a pipe and parses that netpbm stream into plain samples. A
 * decoding failure at any of these stages comes back as text in the result's error field.
 */
#include "support/PictureFiles.h"

#include <png.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <jpeglib.h>

namespace testsupport {

void writePng(const std::string& path, int width, int height, PngKind kind, const std::vector<engine::Rgba>& pixels) {
    png_image image;
    // libpng's simplified interface wants the structure zeroed and its version set before any
    // other use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    std::vector<unsigned char> buffer;
    std::vector<unsigned char> colormap;
    // Fills the buffer with interleaved samples. The grey kinds store the red channel alone, so
    // green and blue have no effect on them.
    auto channelsOf = [&](bool grey, bool alpha) {
        for (const engine::Rgba& p : pixels) {
            if (grey) {
                buffer.push_back(p.r);
            } else {
                buffer.insert(buffer.end(), {p.r, p.g, p.b});
            }
            if (alpha) buffer.push_back(p.a);
        }
    };
    switch (kind) {
        case PngKind::Grey:
            image.format = PNG_FORMAT_GRAY;
            channelsOf(true, false);
            break;
        case PngKind::GreyAlpha:
            image.format = PNG_FORMAT_GA;
            channelsOf(true, true);
            break;
        case PngKind::Rgb:
            image.format = PNG_FORMAT_RGB;
            channelsOf(false, false);
            break;
        case PngKind::Rgba:
            image.format = PNG_FORMAT_RGBA;
            channelsOf(false, true);
            break;
        case PngKind::Palette:
        case PngKind::PaletteWithTransparency: {
            bool alpha = kind == PngKind::PaletteWithTransparency;
            image.format = alpha ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGB_COLORMAP;
            std::vector<engine::Rgba> entries;
            // Each pixel is stored as the index of its colour, with entries in the order first
            // met: red, blue, red gives the entries red, blue and the indexes 0, 1, 0. An index is
            // one byte, so a palette picture may have at most 256 distinct colours.
            for (const engine::Rgba& p : pixels) {
                std::size_t index = 0;
                while (index < entries.size() && entries[index] != p) ++index;
                if (index == entries.size()) entries.push_back(p);
                buffer.push_back(static_cast<unsigned char>(index));
            }
            for (const engine::Rgba& e : entries) {
                colormap.insert(colormap.end(), {e.r, e.g, e.b});
                if (alpha) colormap.push_back(e.a);
            }
            image.colormap_entries = static_cast<png_uint_32>(entries.size());
            break;
        }
    }
    // The first 0 asks for no conversion to 8 bits, as the samples are 8-bit already; the second,
    // a row stride of 0, says that rows follow each other without padding. Only the palette kinds
    // pass a colour map.
    png_image_write_to_file(&image, path.c_str(), 0, buffer.data(), 0, colormap.empty() ? nullptr : colormap.data());
    png_image_free(&image);
}

void writeJpeg(const std::string& path, int width, int height, const std::vector<engine::Rgba>& pixels) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler must be in place before jpeg_create_compress, which can itself report an
    // error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so they come after it, and they set a quality of
    // their own, so jpeg_set_quality comes after them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 98, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    // jpeg_write_scanlines moves next_scanline on, which makes it both the loop's counter and the
    // source row: at width 10, row 2 and column 3 read pixel 23.
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x) {
            const engine::Rgba& p = pixels[info.next_scanline * width + x];
            row[x * 3] = p.r;
            row[x * 3 + 1] = p.g;
            row[x * 3 + 2] = p.b;
        }
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    // Finishing writes out the data still buffered, so the file is closed only after it.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
}

namespace {

// Reads a netpbm stream: P5 (grey), P6 (RGB) or P7 (PAM with 3 or 4 channels).
DecodedFile parseNetpbm(const std::string& bytes) {
    DecodedFile out;
    std::istringstream in(bytes);
    std::string magic;
    in >> magic;
    int maxValue = 0, depth = 0;
    if (magic == "P5" || magic == "P6") {
        in >> out.width >> out.height >> maxValue;
        depth = magic == "P5" ? 1 : 3;
        // Exactly one whitespace byte parts the header from the samples. Skipping whitespace with
        // >> instead would also swallow leading samples such as 32, the code of a space.
        in.get();
    } else if (magic == "P7") {
        std::string word;
        // The header is made of keyword and value pairs up to ENDHDR, in any order; a line with
        // another keyword, such as TUPLTYPE, is read to its end and dropped.
        while (in >> word && word != "ENDHDR") {
            if (word == "WIDTH")
                in >> out.width;
            else if (word == "HEIGHT")
                in >> out.height;
            else if (word == "DEPTH")
                in >> depth;
            else if (word == "MAXVAL")
                in >> maxValue;
            else
                std::getline(in, word);
        }
        in.get();
    } else {
        out.error = "not a netpbm stream (" + std::to_string(bytes.size()) + " bytes)";
        return out;
    }
    // A maximum of 255 means one byte per sample, which the reading below relies on. A header
    // number that was missing or unreadable is 0 by now and is turned away here too.
    if (maxValue != 255 || out.width <= 0 || out.height <= 0 || depth < 1 || depth > 4) {
        out.error = "unexpected netpbm header";
        return out;
    }
    std::size_t count = static_cast<std::size_t>(out.width) * out.height;
    std::vector<unsigned char> raw(count * depth);
    in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size()));
    if (static_cast<std::size_t>(in.gcount()) != raw.size()) {
        out.error = "truncated netpbm data";
        return out;
    }
    // Depths 1 and 2 are grey, 2 and 4 end in alpha. Grey is spread over three channels so that
    // callers always get RGB or RGBA: the depth 2 pixel 90, 128 becomes 90, 90, 90, 128.
    bool grey = depth <= 2;
    bool alpha = depth == 2 || depth == 4;
    out.channels = alpha ? 4 : 3;
    out.pixels.reserve(count * out.channels);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = &raw[i * depth];
        if (grey) {
            out.pixels.insert(out.pixels.end(), {p[0], p[0], p[0]});
        } else {
            out.pixels.insert(out.pixels.end(), {p[0], p[1], p[2]});
        }
        if (alpha) out.pixels.push_back(p[depth - 1]);
    }
    return out;
}

}  // namespace

DecodedFile decodeIndependently(const std::string& path) {
    std::string lower = path;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The extension is compared in lower case, so "A.PNG" counts as PNG; every other name goes to
    // the JPEG tool.
    bool png = lower.size() >= 4 && lower.compare(lower.size() - 4, 4, ".png") == 0;
    // pngtopam adds an alpha channel only when asked, so ask only when the file's header
    // (colour type, byte 25) says it has one.
    bool alpha = false;
    if (png) {
        std::ifstream file(path, std::ios::binary);
        char header[26] = {};
        file.read(header, sizeof header);
        // Bit 4 of the colour type marks an alpha channel: types 4 and 6 have it, 0, 2 and 3
        // don't, so a palette file reads back with 3 channels even if its entries are transparent.
        // A file shorter than 26 bytes fails the read and counts as having no alpha.
        alpha = file && (header[25] & 4) != 0;
    }
    std::string tool = png ? (alpha ? "pngtopam -alphapam '" : "pngtopam '") : "jpegtopnm '";
    std::string command = tool + path + "' 2>/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return DecodedFile{0, 0, 0, {}, "cannot run " + command};
    std::string bytes;
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) bytes.append(chunk, got);
    // The output is read to its end first, so the tool never waits on a full pipe. A tool that
    // isn't installed shows up here and not at popen, which only starts the shell.
    int status = ::pclose(pipe);
    if (status != 0) {
        return DecodedFile{0, 0, 0, {}, command + " failed (is netpbm installed? scripts/setup.sh adds it)"};
    }
    return parseNetpbm(bytes);
}

}  // namespace testsupport
