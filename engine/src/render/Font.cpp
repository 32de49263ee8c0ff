#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"

namespace engine {

namespace {

FT_Library library() {
    // One library for the process; fonts live as long, so it is never freed.
    static FT_Library instance = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) return static_cast<FT_Library>(nullptr);
        return made;
    }();
    return instance;
}

std::map<std::string, RefPtr<Font>>& loadedFonts() {
    static auto* fonts = new std::map<std::string, RefPtr<Font>>();
    return *fonts;
}

FT_Face faceOf(void* face) { return static_cast<FT_Face>(face); }

}  // namespace

Font* Font::load(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathFor(file);
    if (path.empty() && !file.empty() && file.front() != '/') path = files->fullPathFor("fonts/" + file);
    if (path.empty()) {
        log("font file not found: \"%s\"", file.c_str());
        return nullptr;
    }
    auto found = loadedFonts().find(path);
    if (found != loadedFonts().end()) return found->second.get();
    auto* font = new Font();
    if (!font->init(path)) {
        font->release();
        log("font file cannot be read: \"%s\"", path.c_str());
        return nullptr;
    }
    loadedFonts().emplace(path, font);
    font->release();  // the list of loaded fonts holds it from here on
    return font;
}

bool Font::init(const std::string& path) {
    if (!library()) return false;
    _fileData = FileUtils::getInstance()->getData(path);
    if (_fileData.empty()) return false;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library(), _fileData.data(), static_cast<FT_Long>(_fileData.size()), 0, &face) != 0) {
        return false;
    }
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return false;
    }
    _face = face;
    _path = path;
    return true;
}

Font::~Font() {
    if (_face) FT_Done_Face(faceOf(_face));
}

void Font::selectSize(int pixelSize) {
    if (_selectedSize == pixelSize) return;
    FT_Set_Pixel_Sizes(faceOf(_face), 0, static_cast<FT_UInt>(pixelSize));
    _selectedSize = pixelSize;
}

const Font::Glyph& Font::getGlyph(char32_t character, int pixelSize) {
    auto key = std::make_pair(pixelSize, character);
    auto found = _glyphs.find(key);
    if (found != _glyphs.end()) return found->second;

    Glyph glyph;
    selectSize(pixelSize);
    FT_Face face = faceOf(_face);
    if (FT_Load_Char(face, character, FT_LOAD_RENDER) == 0) {
        FT_GlyphSlot slot = face->glyph;
        glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(slot->bitmap.width);
        glyph.height = static_cast<int>(slot->bitmap.rows);
        glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * glyph.height);
        for (int y = 0; y < glyph.height; ++y) {
            const unsigned char* row = slot->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * slot->bitmap.pitch;
            for (int x = 0; x < glyph.width; ++x)
                glyph.coverage[static_cast<std::size_t>(y) * glyph.width + x] = row[x];
        }
    }
    return _glyphs.emplace(key, std::move(glyph)).first->second;
}

float Font::getKerning(char32_t left, char32_t right, int pixelSize) {
    FT_Face face = faceOf(_face);
    if (!FT_HAS_KERNING(face)) return 0;
    selectSize(pixelSize);
    FT_Vector delta{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_DEFAULT, &delta);
    return static_cast<float>(delta.x) / 64.0f;
}

float Font::getLineHeight(int pixelSize) {
    selectSize(pixelSize);
    return static_cast<float>(faceOf(_face)->size->metrics.height) / 64.0f;
}

float Font::getAscender(int pixelSize) {
    selectSize(pixelSize);
    return static_cast<float>(faceOf(_face)->size->metrics.ascender) / 64.0f;
}

}  // namespace engine
