/*
 * Decodes PNG data from memory into 8-bit RGB or RGBA pixels and encodes such pixels to a PNG file
 * through libpng. The outer functions create and destroy the library structs and own the buffers
 * and the file; the row functions do the work that a library error may cut short with a jump.
 * Palette, grey and 16-bit pictures are converted while reading, so callers get three or four
 * channels. A failed decode leaves an empty picture, and a failed encode removes its file.
 */
#include "render/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

namespace {

struct MemoryReader {
    const unsigned char* data;
    std::size_t length;
    std::size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Subtracting avoids overflow in a sum, and cannot wrap because offset never passes length.
    // With 100 bytes and offset 90, a request for 20 exceeds the 10 left. png_error() does not
    // return, so the copy below is not reached.
    if (count > reader->length - reader->offset) png_error(png, "truncated PNG");
    std::memcpy(out, reader->data + reader->offset, count);
    reader->offset += count;
}

// libpng reports errors through longjmp; the warnings about odd chunks are not ours to print.
void ignoreWarning(png_structp, png_const_charp) {}

// Kept free of objects with destructors: libpng may longjmp back into it.
bool decodeRows(png_structp png, png_infop info, MemoryReader* reader, DecodedPicture* out,
                std::vector<png_bytep>* rows) {
    // Has to be set before the first library call that can fail, since errors return to this
    // point.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, reader, readFromMemory);
    png_read_info(png, info);

    png_byte colorType = png_get_color_type(png, info);
    // Transparency may also come from a separate chunk, as in palette pictures; png_set_expand()
    // turns that into a real alpha channel.
    bool hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS);
    png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, transparency chunk to alpha
    png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
    // Applies the requested conversions to info. The channel count and row size below describe the
    // converted rows only after this call.
    png_read_update_info(png, info);

    out->width = static_cast<int>(png_get_image_width(png, info));
    out->height = static_cast<int>(png_get_image_height(png, info));
    out->channels = png_get_channels(png, info);
    // Confirms that the conversions gave the expected layout: a palette picture with a
    // transparency chunk must have 4 channels now, and one without it 3.
    if (out->channels != (hasAlpha ? 4 : 3)) return false;
    std::size_t rowBytes = png_get_rowbytes(png, info);
    // The rows must be packed without padding, as the offsets into the pixel buffer assume.
    if (rowBytes != static_cast<std::size_t>(out->width) * out->channels) return false;
    out->pixels.resize(rowBytes * out->height);
    // libpng wants an array of row pointers; the rows sit back to back in `pixels`.
    rows->resize(out->height);
    for (int y = 0; y < out->height; ++y) (*rows)[y] = out->pixels.data() + rowBytes * y;
    png_read_image(png, rows->data());
    png_read_end(png, nullptr);
    return true;
}

bool encodeRows(png_structp png, png_infop info, std::FILE* file, const DecodedPicture* picture) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    // The header must be complete before png_write_info() writes it; the 8 is the bit depth per
    // channel.
    png_set_IHDR(png, info, picture->width, picture->height, 8,
                 picture->channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::size_t rowBytes = static_cast<std::size_t>(picture->width) * picture->channels;
    for (int y = 0; y < picture->height; ++y) {
        png_write_row(png, const_cast<png_bytep>(picture->pixels.data() + rowBytes * y));
    }
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool PngCodec::isPng(const unsigned char* data, std::size_t length) {
    // The signature check reads 8 bytes, so shorter data is refused first.
    return length >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool PngCodec::decode(const unsigned char* data, std::size_t length, DecodedPicture& out) {
    if (!isPng(data, length)) return false;
    // Without an error handler of its own, libpng jumps to the point set in decodeRows().
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    MemoryReader reader{data, length, 0};
    // Kept here so that a jump out of decodeRows() cannot skip its destructor.
    std::vector<png_bytep> rows;
    bool ok = info && decodeRows(png, info, &reader, &out, &rows);
    // Runs after success and failure alike; info may be null if its creation failed.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!ok) out = DecodedPicture{};
    return ok;
}

bool PngCodec::encode(const DecodedPicture& picture, const std::string& path) {
    if (picture.channels != 3 && picture.channels != 4) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = info && encodeRows(png, info, file, &picture);
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    // Closes the file even when encoding failed, and counts a failed close as a failed save,
    // because buffered bytes may be written only then.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace engine
