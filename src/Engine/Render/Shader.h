#pragma once
#include "Engine/Render/RenderState.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ParameterBlock;

// One GLSL source for desktop GL 3.3 core and GL ES 3.0. The file holds both stages, inside
// `#ifdef VERTEX` and `#ifdef FRAGMENT`; the version line, precision and `#define PASS n` are
// injected. Each pass has a second, instanced variant (`#define INSTANCED 1`) whose object matrix
// is the per-copy attribute `a_ObjectToWorld` (common.glsl declares it). `#pragma` lines give the pass count and the default render state:
//   #pragma passes 3 | blend off|alpha|additive|premultiplied | cull back|front|off
//   #pragma zwrite on|off | ztest on|off | queue 3000
// and `#pragma default _Color 1 1 1 1` the value of a parameter no material sets.
class Shader {
public:
    struct Uniform {
        int id;          // interned property id
        int location;
        unsigned type;   // GL type enum
        int size;        // array length
        int unit;        // texture unit for samplers, else -1
    };

    Shader(std::string name, std::string source);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // `<assets>/shaders/<name>.glsl`, cached by name; throws std::runtime_error when missing.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // The full source a stage is compiled from (exposed for tests).
    static std::string StageSource(std::string_view source, bool gles, bool vertex, int pass, bool instanced = false);

    const std::string& name() const { return name_; }
    int passCount() const { return passCount_; }
    const RenderState& defaultState() const { return state_; }

    // GPU side (needs a live context). Use compiles on first call; a compile or link failure is
    // logged once and the pass then reports false.
    bool Use(int pass, bool instanced = false);
    const std::vector<Uniform>& Uniforms(int pass, bool instanced = false);
    int Location(int pass, int propertyId, bool instanced = false);
    // The pass's instanced variant compiles and reads its matrix from the per-copy attribute.
    bool SupportsInstancing(int pass);
    // Forget which program is current: the next Use binds it again (after GL code of others).
    static void ForgetCurrentProgram();

    // Values set for every shader (time, fog, camera, light); a material's own value wins.
    static ParameterBlock& Globals();

    const ParameterBlock& defaults() const { return *defaults_; }

    // Uploads the values of `block` (else the globals, else the shader's defaults, else zero; samplers fall back to white) for
    // the uniforms the pass declares, except the per-draw `_ObjectToWorld` and `_NormalMatrix`.
    // `blockKey` names the block (a material's id): an upload of the same block and versions as
    // last time only rebinds its textures.
    void Upload(int pass, const ParameterBlock& block, std::uint64_t blockKey, bool instanced = false);

private:
    struct Program;
    Program* Compiled(int pass, bool instanced);
    void Release();

    std::string name_;
    std::string source_;
    int passCount_ = 1;
    RenderState state_;
    std::unique_ptr<ParameterBlock> defaults_;
    std::vector<std::unique_ptr<Program>> programs_;
    int releaseHook_ = 0;
};

} // namespace Engine
