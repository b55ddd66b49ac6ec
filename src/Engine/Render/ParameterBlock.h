#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Texture;

// Shader parameter names are interned once; lookups then compare integers.
int PropertyToID(std::string_view name);
const std::string& PropertyName(int id);

enum class ParamType { Float, Vector, Color, Matrix, FloatArray, VectorArray, Texture };

struct ShaderParam {
    int id = -1;
    ParamType type = ParamType::Float;
    glm::vec4 vector{0.0f};       // Float uses x
    glm::mat4 matrix{1.0f};
    std::vector<float> floats;    // FloatArray; VectorArray packs four per entry
    std::shared_ptr<Texture> texture;
};

// Named shader parameters (floats, vectors, colours, matrices, arrays, textures) with a version
// that changes on every write, so GPU uploads can be skipped when nothing changed.
class ParameterBlock {
public:
    void SetFloat(int id, float v);
    void SetVector(int id, const glm::vec4& v);
    void SetColor(int id, const glm::vec4& c);
    void SetMatrix(int id, const glm::mat4& m);
    // Copies into the stored array, reusing its storage: writing a spectrum each frame allocates nothing.
    void SetFloatArray(int id, std::span<const float> values);
    void SetVectorArray(int id, std::span<const glm::vec4> values);
    void SetTexture(int id, std::shared_ptr<Texture> texture);

    float GetFloat(int id, float fallback = 0.0f) const;
    glm::vec4 GetVector(int id, const glm::vec4& fallback = glm::vec4(0.0f)) const;
    glm::vec4 GetColor(int id, const glm::vec4& fallback = glm::vec4(1.0f)) const;
    glm::mat4 GetMatrix(int id) const;
    std::span<const float> GetFloatArray(int id) const;
    std::shared_ptr<Texture> GetTexture(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }

    const ShaderParam* Find(int id) const;
    const std::vector<ShaderParam>& params() const { return params_; }
    std::uint64_t version() const { return version_; }

private:
    ShaderParam& Slot(int id, ParamType type);
    std::vector<ShaderParam> params_;
    std::uint64_t version_ = 1;
};

} // namespace Engine
