/*
 * Owns one GL texture together with its size, format and filter. Creation from an image and
 * creation of blank storage both end in upload, which does all the GL work and fills in the fields
 * only at its end, so a refused upload leaves the object empty.
 */
#include "engine/render/Texture2D.h"

#include <GLES2/gl2.h>

#include <new>

#include "engine/render/GLContext.h"
#include "engine/render/Image.h"

namespace engine {

Texture2D* Texture2D::createWithImage(const Image* image) {
    return createAutoreleased(new (std::nothrow) Texture2D(),
                              [image](Texture2D* t) { return t->initWithImage(image); });
}

Texture2D* Texture2D::createEmpty(int pixelsWide, int pixelsHigh, PixelFormat format) {
    return createAutoreleased(new (std::nothrow) Texture2D(),
                              [=](Texture2D* t) { return t->initEmpty(pixelsWide, pixelsHigh, format); });
}

bool Texture2D::initWithImage(const Image* image) {
    if (!image || image->getDataLength() == 0) return false;
    // The image's bytes go to GL as they are, so the format must match their 4 or 3 channels.
    PixelFormat format = image->hasAlpha() ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    return upload(image->getWidth(), image->getHeight(), format, image->getData());
}

bool Texture2D::initEmpty(int pixelsWide, int pixelsHigh, PixelFormat format) {
    // Null pixels reserve storage with undefined contents, so it has to be drawn to or cleared
    // before it is sampled.
    return upload(pixelsWide, pixelsHigh, format, nullptr);
}

bool Texture2D::upload(int pixelsWide, int pixelsHigh, PixelFormat format, const unsigned char* pixels) {
    // A second upload into the same object is refused, as it would lose the first name.
    if (pixelsWide <= 0 || pixelsHigh <= 0 || _name != 0) return false;
    if (!GLContext::getInstance()->ensureCurrent()) return false;
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (pixelsWide > maxSize || pixelsHigh > maxSize) return false;

    GLuint name = 0;
    glGenTextures(1, &name);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name);
    // GL's default minifying filter wants mipmaps; without them or this setting the texture would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 needs edge clamping for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLenum glFormat = format == PixelFormat::RGBA8888 ? GL_RGBA : GL_RGB;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glFormat), pixelsWide, pixelsHigh, 0, glFormat, GL_UNSIGNED_BYTE,
                 pixels);
    _name = name;
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _format = format;
    // Matches the GL parameters set above; a filter chosen before the upload does not last.
    _filter = Filter::Linear;
    return true;
}

Texture2D::~Texture2D() {
    if (_name != 0 && GLContext::getInstance()->ensureCurrent()) {
        GLuint name = _name;
        glDeleteTextures(1, &name);
    }
}

void Texture2D::setFilter(Filter filter) {
    _filter = filter;
    if (_name == 0 || !GLContext::getInstance()->ensureCurrent()) return;
    GLint mode = filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
    // Binding replaces whatever texture unit 0 held, so a draw must bind its own afterwards.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

}  // namespace engine
