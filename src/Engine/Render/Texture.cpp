/*
 * Holds a 2D texture's pixels on the CPU and makes its GL object the first time it is bound or its
 * id is asked for. The CPU copy is kept after the upload, so the object can be built again when
 * its device generation is no longer live. Changes to the filter and wrap modes reach GL at the
 * next Bind.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Render/GraphicsDevice.h"

#include <epoxy/gl.h>
#include <stb_image.h>

#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {

struct GlFormat {
    GLint internal;
    GLenum format;
    GLenum type;
    int bytesPerPixel;
};

GlFormat ToGl(TextureFormat f) {
    switch (f) {
    case TextureFormat::RGBA16F: return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8};
    case TextureFormat::R8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1};
    case TextureFormat::RGBA8: break;
    }
    return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
}

std::shared_ptr<Texture> Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto t = std::make_shared<Texture>(1, 1, TextureFormat::RGBA8);
    const std::uint8_t px[4] = {r, g, b, 255};
    t->SetPixels(px);
    return t;
}

} // namespace

Texture::Texture(int width, int height, TextureFormat format) : width_(width), height_(height), format_(format) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("Texture: size must be positive");
}

Texture::~Texture() { ReleaseGpu(); }

void Texture::SetPixels(std::span<const std::uint8_t> pixels) {
    // A 2x2 texture needs 16 bytes as RGBA8 and 4 as R8.
    const std::size_t expected = static_cast<std::size_t>(width_) * height_ * ToGl(format_).bytesPerPixel;
    if (format_ == TextureFormat::RGBA16F || pixels.size() != expected)
        throw std::invalid_argument("Texture::SetPixels: pixel data does not match the texture's size and format");
    pixels_ = std::make_unique<std::uint8_t[]>(expected);
    std::memcpy(pixels_.get(), pixels.data(), expected);
    pixelBytes_ = expected;
    // Without a GL object the stored copy is enough, since CreateGpu uploads it later.
    if (Live()) {
        glBindTexture(GL_TEXTURE_2D, id_);
        const GlFormat gl = ToGl(format_);
        // GL's default alignment of 4 would misread R8 rows whose width is not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, gl.format, gl.type, pixels_.get());
        // The upload above changes only level 0, so the smaller levels must be rebuilt.
        if (mipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
    }
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // Puts the bottom row first, as SetPixels expects. The setting is global in stb_image and
    // stays on afterwards.
    stbi_set_flip_vertically_on_load(1);
    std::uint8_t* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) throw std::runtime_error("Texture::Load: cannot read '" + path + "'");
    auto t = std::make_shared<Texture>(w, h, TextureFormat::RGBA8);
    t->SetPixels({data, static_cast<std::size_t>(w) * h * 4});
    stbi_image_free(data);
    t->filterMode = FilterMode::Trilinear;
    return t;
}

std::shared_ptr<Texture> Texture::White() {
    static const std::shared_ptr<Texture> white = Solid(255, 255, 255);
    return white;
}

std::shared_ptr<Texture> Texture::Black() {
    static const std::shared_ptr<Texture> black = Solid(0, 0, 0);
    return black;
}

bool Texture::Live() const { return GraphicsDevice::IsLive(generation_); }

void Texture::CreateGpu() {
    glGenTextures(1, &id_);
    generation_ = GraphicsDevice::Generation();
    glBindTexture(GL_TEXTURE_2D, id_);
    const GlFormat gl = ToGl(format_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // With no CPU pixels the pointer is null, and GL reserves storage with undefined contents.
    glTexImage2D(GL_TEXTURE_2D, 0, gl.internal, width_, height_, 0, gl.format, gl.type, pixels_.get());
    mipmaps_ = false;
    sampling_dirty_ = true;
}

// Works on whatever texture is bound to the active unit, so it has to follow a bind.
void Texture::ApplySampling() {
    if (!sampling_dirty_ && appliedFilter_ == filterMode && appliedWrap_ == wrapMode) return;
    // Trilinear without CPU pixels falls back to linear, as a mipmap filter needs levels that were
    // never generated.
    const bool wantMips = filterMode == FilterMode::Trilinear && pixelBytes_ > 0;
    if (wantMips && !mipmaps_) {
        glGenerateMipmap(GL_TEXTURE_2D);
        mipmaps_ = true;
    }
    const GLint mag = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint min = filterMode == FilterMode::Point ? GL_NEAREST : (wantMips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    const GLint wrap = wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    appliedFilter_ = filterMode;
    appliedWrap_ = wrapMode;
    sampling_dirty_ = false;
}

unsigned Texture::glId() {
    if (!Live()) CreateGpu();
    return id_;
}

void Texture::Bind(int unit) {
    // The unit is chosen first, because glId may create the texture and bind it on the active
    // unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, glId());
    ApplySampling();
}

void Texture::ReleaseGpu() {
    // An id from a dead generation is only forgotten, as the same number may now name another
    // texture.
    if (Live()) glDeleteTextures(1, &id_);
    id_ = 0;
    generation_ = 0;
}

} // namespace Engine
