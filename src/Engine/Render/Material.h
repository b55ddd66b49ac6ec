#pragma once
#include "Engine/Render/ParameterBlock.h"
#include "Engine/Render/RenderState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Shader;

// A shader with its named parameters and render state. Renderers hold a shared material; asking a
// renderer for its own material copies the shared one once, and writes then touch only the copy.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader, std::string name = {});
    Material(const Material& other); // same shader, parameters and state; an identity of its own
    Material& operator=(const Material&) = delete;

    std::string name;
    RenderState state; // starts as the shader's defaults

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    std::uint64_t id() const { return id_; }

    void SetFloat(std::string_view name, float v) { params_.SetFloat(PropertyToID(name), v); }
    void SetVector(std::string_view name, const glm::vec4& v) { params_.SetVector(PropertyToID(name), v); }
    void SetColor(std::string_view name, const glm::vec4& c) { params_.SetColor(PropertyToID(name), c); }
    void SetMatrix(std::string_view name, const glm::mat4& m) { params_.SetMatrix(PropertyToID(name), m); }
    void SetFloatArray(std::string_view name, std::span<const float> v) { params_.SetFloatArray(PropertyToID(name), v); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) { params_.SetTexture(PropertyToID(name), std::move(t)); }

    float GetFloat(std::string_view name) const { return params_.GetFloat(PropertyToID(name)); }
    glm::vec4 GetVector(std::string_view name) const { return params_.GetVector(PropertyToID(name)); }
    glm::vec4 GetColor(std::string_view name) const { return params_.GetColor(PropertyToID(name)); }
    std::span<const float> GetFloatArray(std::string_view name) const { return params_.GetFloatArray(PropertyToID(name)); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return params_.GetTexture(PropertyToID(name)); }
    bool HasProperty(std::string_view name) const { return params_.Has(PropertyToID(name)); }

    // Id-based access for per-frame writers (ids from PropertyToID, looked up once).
    ParameterBlock& parameters() { return params_; }
    const ParameterBlock& parameters() const { return params_; }

    int passCount() const;
    // Makes the pass current: program (its instanced variant when asked), render state, parameters.
    // False when the shader failed.
    bool SetPass(int pass, bool instanced = false);

private:
    std::shared_ptr<Shader> shader_;
    ParameterBlock params_;
    std::uint64_t id_;
};

} // namespace Engine
