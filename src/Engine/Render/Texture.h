#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

enum class TextureFormat { RGBA8, RGBA16F, R8 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp };

// A 2D texture. Pixels live on the CPU until first bound, then on the GPU (re-uploaded after a
// context loss). Render targets derive from it so their colour can be sampled.
class Texture {
public:
    Texture(int width, int height, TextureFormat format);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;

    // Tightly packed rows, bottom row first (GL order); RGBA8 takes 4 bytes per pixel, R8 one.
    void SetPixels(std::span<const std::uint8_t> pixels);

    // Loads PNG/JPEG/TGA through stb_image; throws std::runtime_error when the file cannot be read.
    static std::shared_ptr<Texture> Load(const std::string& path);
    // 1x1 fallbacks bound to samplers no material sets.
    static std::shared_ptr<Texture> White();
    static std::shared_ptr<Texture> Black();

    // Binds to texture unit `unit`; uploads first when needed.
    void Bind(int unit);
    unsigned glId(); // uploads when needed

protected:
    virtual void CreateGpu(); // allocates storage (and uploads the CPU pixels, if any)
    void ApplySampling();
    void ReleaseGpu();
    bool Live() const;

    int width_;
    int height_;
    TextureFormat format_;
    std::uint64_t generation_ = 0;
    unsigned id_ = 0;

private:
    std::unique_ptr<std::uint8_t[]> pixels_;
    std::size_t pixelBytes_ = 0;
    bool mipmaps_ = false;
    bool sampling_dirty_ = true;
    FilterMode appliedFilter_ = FilterMode::Bilinear;
    WrapMode appliedWrap_ = WrapMode::Repeat;
};

// While it lives, reads of `texture` take the nearest texel. For a texture read pixel for pixel (a
// full-screen pass into a target of its own size) that is the value a bilinear read at the texel's
// centre gives, at a quarter of the reads.
class PointSampled {
public:
    explicit PointSampled(Texture& texture) : texture_(texture), previous_(texture.filterMode) {
        texture.filterMode = FilterMode::Point;
    }
    ~PointSampled() { texture_.filterMode = previous_; }
    PointSampled(const PointSampled&) = delete;
    PointSampled& operator=(const PointSampled&) = delete;

private:
    Texture& texture_;
    FilterMode previous_;
};

// A handle to a texture someone else owns, for binding it to a material during one draw.
inline std::shared_ptr<Texture> Borrow(Texture& texture) { return {&texture, [](Texture*) {}}; }

} // namespace Engine
