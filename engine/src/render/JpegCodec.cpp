/*
 * Decodes JPEG data from memory into RGB pixels and encodes pixels to a JPEG file through libjpeg.
 * Errors in the library jump back here instead of ending the process, its default. The outer
 * functions own the library structs, the buffers and the file, while the row functions do the work
 * that a jump may cut short, so cleanup runs on success and failure alike. A failed decode leaves
 * an empty picture, and a failed encode removes its file.
 */
#include "render/JpegCodec.h"

// libjpeg's header needs FILE and size_t declared before it.
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace engine {

namespace {

// The libjpeg part must stay the first member: the library hands back a pointer to it, which
// exitWithJump() casts to the whole struct.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg requires that this handler does not return to it.
void exitWithJump(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }
void ignoreMessage(j_common_ptr) {}

// Kept free of objects with destructors: errors longjmp back into it.
bool decodeRows(jpeg_decompress_struct* info, ErrorManager* errors, const unsigned char* data, std::size_t length,
                DecodedPicture* out) {
    // Returns 0 when set up and 1 when an error jumps back. It has to come before the first
    // library call, or the handler would have nowhere to jump to.
    if (setjmp(errors->jump)) return false;
    jpeg_create_decompress(info);
    jpeg_mem_src(info, data, static_cast<unsigned long>(length));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK) return false;
    // Reading the header chooses a default output format, so this must follow it and precede the
    // start of decompression.
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    out->width = static_cast<int>(info->output_width);
    out->height = static_cast<int>(info->output_height);
    out->channels = 3;
    std::size_t rowBytes = static_cast<std::size_t>(out->width) * 3;
    out->pixels.resize(rowBytes * out->height);
    // Each read advances output_scanline, which both picks the next row's place and ends the loop.
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = out->pixels.data() + rowBytes * info->output_scanline;
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

bool encodeRows(jpeg_compress_struct* info, ErrorManager* errors, std::FILE* file, const DecodedPicture* picture,
                int quality, std::vector<unsigned char>* row) {
    if (setjmp(errors->jump)) return false;
    jpeg_create_compress(info);
    jpeg_stdio_dest(info, file);
    info->image_width = static_cast<JDIMENSION>(picture->width);
    info->image_height = static_cast<JDIMENSION>(picture->height);
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; quality comes after,
    // because the defaults would overwrite it.
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    jpeg_start_compress(info, TRUE);
    row->resize(static_cast<std::size_t>(picture->width) * 3);
    std::size_t stride = static_cast<std::size_t>(picture->width) * picture->channels;
    while (info->next_scanline < info->image_height) {
        const unsigned char* source = picture->pixels.data() + stride * info->next_scanline;
        for (int x = 0; x < picture->width; ++x) {
            // Packs pixels to three bytes. With four channels, pixel 2 is read from bytes 8 to 10
            // and written to bytes 6 to 8.
            for (int c = 0; c < 3; ++c) (*row)[x * 3 + c] = source[x * picture->channels + c];
        }
        JSAMPROW rowPointer = row->data();
        jpeg_write_scanlines(info, &rowPointer, 1);
    }
    jpeg_finish_compress(info);
    return true;
}

}  // namespace

bool JpegCodec::isJpeg(const unsigned char* data, std::size_t length) {
    // The length test comes first, so short or empty data is not read.
    return length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool JpegCodec::decode(const unsigned char* data, std::size_t length, DecodedPicture& out) {
    if (!isJpeg(data, length)) return false;
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    // Fills in all the standard handlers, so the two replacements have to follow it.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = exitWithJump;
    errors.base.output_message = ignoreMessage;
    bool ok = decodeRows(&info, &errors, data, length, &out);
    // Also valid when creation itself failed, because the struct started zeroed.
    jpeg_destroy_decompress(&info);
    if (!ok) out = DecodedPicture{};
    return ok;
}

bool JpegCodec::encode(const DecodedPicture& picture, const std::string& path, int quality) {
    if (picture.channels != 3 && picture.channels != 4) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = exitWithJump;
    errors.base.output_message = ignoreMessage;
    // Lives here rather than in encodeRows() so that a jump cannot skip its destructor.
    std::vector<unsigned char> row;
    bool ok = encodeRows(&info, &errors, file, &picture, quality, &row);
    jpeg_destroy_compress(&info);
    // Closing comes first in the expression so that it happens even after a failed encode. It can
    // also fail itself, when the last buffered bytes cannot be written.
    ok = std::fclose(file) == 0 && ok;
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace engine
