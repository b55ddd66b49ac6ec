/*
 * Joins a shader with a parameter block and a render state, and applies all three for a draw. The
 * constructor rejects a null shader, which is why the other methods use it without a check.
 */
#include "Engine/Render/Material.h"

#include "Engine/Render/Shader.h"

#include <atomic>
#include <stdexcept>

namespace Engine {
namespace {

std::uint64_t NextMaterialId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

Material::Material(std::shared_ptr<Shader> shader, std::string materialName)
    : name(std::move(materialName)), shader_(std::move(shader)), id_(NextMaterialId()) {
    if (!shader_) throw std::invalid_argument("Material: a shader is required");
    state = shader_->defaultState();
    if (name.empty()) name = shader_->name();
}

// The copy takes a fresh id, so Upload is given a different one for each material.
Material::Material(const Material& other)
    : name(other.name), state(other.state), shader_(other.shader_), params_(other.params_), id_(NextMaterialId()) {}

int Material::passCount() const { return shader_->passCount(); }

bool Material::SetPass(int pass, bool instanced) {
    // When the program cannot be used, neither the render state nor the parameters are touched.
    if (!shader_->Use(pass, instanced)) return false;
    state.Apply();
    shader_->Upload(pass, params_, id_, instanced);
    return true;
}

} // namespace Engine
