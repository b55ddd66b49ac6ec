#include "Engine/Render/Shader.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/DataFolders.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/ParameterBlock.h"
#include "Engine/Render/Texture.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Engine {

// One compiled pass variant, tied to the device generation it was made in. The three last values
// record what its uniforms were last uploaded from, so Upload can skip unchanged ones.
struct Shader::Program {
    std::uint64_t generation = 0;
    GLuint id = 0;
    // A failed build stays in its slot, so it is not compiled and logged again until the slot is
    // released or its generation ends.
    bool failed = false;
    std::vector<Uniform> uniforms;
    std::vector<std::size_t> samplers; // indexes into uniforms
    std::uint64_t lastKey = 0, lastVersion = 0, lastGlobals = 0;
    bool perCopyMatrix = false; // the instanced variant reads a_ObjectToWorld
};

namespace {

// The program last made current in this context: binding it again is skipped.
struct CurrentProgram {
    // The id alone is not enough, since a new context can hand out the same numbers again.
    std::uint64_t generation = 0;
    GLuint id = 0;
};
CurrentProgram& Current() {
    static CurrentProgram current;
    return current;
}

bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D; }

std::string Trim(std::string s) {
    const auto b = s.find_first_not_of(" \t\r");
    const auto e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

GLuint CompileStage(GLenum stage, const std::string& src, const std::string& name, int pass) {
    GLuint s = glCreateShader(stage);
    const char* text = src.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error("Shader '" + name + "' pass " + std::to_string(pass) +
                   (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") + " stage: " + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// These matrices change per object while the material's block may stay the same, so the upload
// cache cannot cover them.
bool PerDraw(int id) {
    static const int objectToWorld = PropertyToID("_ObjectToWorld");
    static const int normalMatrix = PropertyToID("_NormalMatrix");
    return id == objectToWorld || id == normalMatrix;
}

void UploadValue(const Shader::Uniform& u, const ShaderParam* p) {
    // A parameter without a value uploads as zeros; sixteen of them cover the largest type here, a
    // mat4.
    static const float zeros[16] = {};
    const float* v = p ? &p->vector.x : zeros;
    switch (u.type) {
    case GL_FLOAT:
        if (p && (p->type == ParamType::FloatArray || p->type == ParamType::VectorArray)) {
            // The shorter length counts: for a float[4], eight values upload four, and three
            // values leave the last element as it was.
            const int n = std::min<int>(u.size, static_cast<int>(p->floats.size()));
            if (n > 0) glUniform1fv(u.location, n, p->floats.data());
        } else {
            glUniform1f(u.location, v[0]);
        }
        break;
    case GL_FLOAT_VEC2: glUniform2fv(u.location, 1, v); break;
    case GL_FLOAT_VEC3: glUniform3fv(u.location, 1, v); break;
    case GL_FLOAT_VEC4:
        // A float array fills a vec4 array four values per entry: 512 floats fit in 128 vectors,
        // within every GL ES uniform budget.
        if (p && (p->type == ParamType::VectorArray || p->type == ParamType::FloatArray)) {
            // Only whole vectors are sent: 10 floats fill at most two entries and the last two
            // floats are dropped.
            const int n = std::min<int>(u.size, static_cast<int>(p->floats.size() / 4));
            if (n > 0) glUniform4fv(u.location, n, p->floats.data());
        } else {
            glUniform4fv(u.location, 1, v);
        }
        break;
    case GL_FLOAT_MAT4: glUniformMatrix4fv(u.location, 1, GL_FALSE, p ? glm::value_ptr(p->matrix) : zeros); break;
    case GL_INT:
    // Integers and booleans are stored as floats and cut toward zero, so 2.7 arrives as 2.
    case GL_BOOL: glUniform1i(u.location, static_cast<int>(v[0])); break;
    default: break;
    }
}

// `#include "file.glsl"` lines pull in shared code from the shaders folder.
std::string ReadWithIncludes(const std::string& file, int depth) {
    const std::string path = (DataFolders::Assets() / "shaders" / file).string();
    std::ifstream in(path);
    if (!in) throw std::runtime_error("Shader: no shader file " + path);
    // The top file has depth 0, so nesting down to depth 8 is read. A file that includes itself
    // ends here instead of recursing forever.
    if (depth > 8) throw std::runtime_error("Shader: includes nested too deeply in " + path);
    std::string out, line;
    while (std::getline(in, line)) {
        const std::string trimmed = Trim(line);
        if (trimmed.rfind("#include", 0) == 0) {
            const auto open = trimmed.find('"');
            const auto close = trimmed.rfind('"');
            if (open == std::string::npos || close <= open) throw std::runtime_error("Shader: bad include in " + path);
            // The included text goes in whole, its own includes already resolved. Nothing tracks
            // earlier includes, so a file named twice appears twice.
            out += ReadWithIncludes(trimmed.substr(open + 1, close - open - 1), depth + 1);
        } else {
            out += line;
            out += '\n';
        }
    }
    return out;
}

} // namespace

Shader::Shader(std::string name, std::string source)
    : name_(std::move(name)), source_(std::move(source)), defaults_(std::make_unique<ParameterBlock>()) {
    std::istringstream in(source_);
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        if (line.rfind("#pragma", 0) != 0) continue;
        std::istringstream words(line.substr(7));
        std::string key, value;
        words >> key >> value;
        if (key == "passes") passCount_ = std::max(1, std::stoi(value));
        else if (key == "queue") state_.renderQueue = std::stoi(value);
        else if (key == "default") {
            glm::vec4 v(0.0f);
            std::string component;
            // Components left out stay 0: `_Color 1 0.5` gives (1, 0.5, 0, 0).
            for (int i = 0; i < 4 && words >> component; ++i) v[i] = std::stof(component);
            defaults_->SetVector(PropertyToID(value), v);
        }
        else if (key == "zwrite") state_.zWrite = value == "on";
        else if (key == "ztest") state_.zTest = value == "on";
        else if (key == "cull") state_.cull = value == "off" ? CullMode::Off : value == "front" ? CullMode::Front : CullMode::Back;
        else if (key == "blend")
            state_.blend = value == "alpha" ? BlendMode::Alpha
                         : value == "additive" ? BlendMode::Additive
                         : value == "premultiplied" ? BlendMode::Premultiplied
                                                    : BlendMode::Off;
    }
    // Two slots per pass, plain then instanced: pass 1 uses slots 2 and 3.
    programs_.resize(static_cast<std::size_t>(passCount_) * 2);
}

Shader::~Shader() {
    Release();
    // The hook captures this shader's pointer, so it must not outlive the shader.
    if (releaseHook_) GraphicsDevice::RemoveReleaseHook(releaseHook_);
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    // The cache holds a reference of its own, so a shader found here outlives its users. A failed
    // load throws before anything is stored, and the next call tries again.
    static std::map<std::string, std::shared_ptr<Shader>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto shader = std::make_shared<Shader>(name, ReadWithIncludes(name + ".glsl", 0));
    cache.emplace(name, shader);
    return shader;
}

std::string Shader::StageSource(std::string_view source, bool gles, bool vertex, int pass, bool instanced) {
    // GLSL requires the version line ahead of everything else, so the defines can only follow it.
    std::string out = gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
    out += vertex ? "#define VERTEX 1\n" : "#define FRAGMENT 1\n";
    if (instanced) out += "#define INSTANCED 1\n";
    // The line directive makes compiler messages count from the start of the given source instead
    // of from this header.
    out += "#define PASS " + std::to_string(pass) + "\n#line 1\n";
    // Our own pragmas are blanked (keeping line numbers), GL would warn about them.
    std::size_t start = 0;
    // Using <= handles a last line without a newline, since start then moves past the end. A
    // source that ends in a newline gets one extra empty line.
    while (start <= source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string_view::npos) end = source.size();
        std::string_view line = source.substr(start, end - start);
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line.substr(first).rfind("#pragma", 0) != 0) out += line;
        out += '\n';
        start = end + 1;
    }
    return out;
}

// Returns the ready program, or nullptr for a pass out of range or a failed build. The pointer
// holds only until the slot is rebuilt or released.
Shader::Program* Shader::Compiled(int pass, bool instanced) {
    if (pass < 0 || pass >= passCount_) return nullptr;
    std::unique_ptr<Program>& slot = programs_[static_cast<std::size_t>(pass) * 2 + (instanced ? 1 : 0)];
    if (slot && GraphicsDevice::IsLive(slot->generation)) return slot->failed ? nullptr : slot.get();
    // An outdated slot is replaced without deleting its GL program, because the old id means
    // nothing in the present generation.
    slot = std::make_unique<Program>();
    slot->generation = GraphicsDevice::Generation();
    if (!releaseHook_) releaseHook_ = GraphicsDevice::AddReleaseHook([this] { Release(); });

    const bool gles = GraphicsDevice::Api() == GraphicsApi::OpenGLES30;
    GLuint vs = CompileStage(GL_VERTEX_SHADER, StageSource(source_, gles, true, pass, instanced), name_, pass);
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, StageSource(source_, gles, false, pass, instanced), name_, pass);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        slot->failed = true;
        return nullptr;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    // Attribute slots shared by every mesh.
    glBindAttribLocation(prog, 0, "a_Position");
    glBindAttribLocation(prog, 1, "a_Normal");
    glBindAttribLocation(prog, 2, "a_UV");
    glBindAttribLocation(prog, 3, "a_Color");
    glBindAttribLocation(prog, 4, "a_Tangent");
    glBindAttribLocation(prog, kObjectToWorldAttribute, "a_ObjectToWorld");
    // Attribute bindings take effect only at link time, so they have to be set before this call.
    glLinkProgram(prog);
    // The program keeps its attached stages; GL frees them once the program is deleted too.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetProgramInfoLog(prog, sizeof log, nullptr, log);
        Log::Error("Shader '" + name_ + "' pass " + std::to_string(pass) + " link: " + log);
        glDeleteProgram(prog);
        slot->failed = true;
        return nullptr;
    }
    slot->id = prog;
    // The location is -1 when the source does not read the attribute, so such a pass is not
    // reported as able to draw instanced.
    slot->perCopyMatrix = instanced && glGetAttribLocation(prog, "a_ObjectToWorld") == kObjectToWorldAttribute;
    // The sampler units below are set with glUniform1i, which writes to the program in use. The
    // record is updated along with the bind so that Use stays right.
    glUseProgram(prog);
    Current() = {GraphicsDevice::Generation(), prog};
    GLint count = 0;
    glGetProgramiv(prog, GL_ACTIVE_UNIFORMS, &count);
    // Samplers get units 0, 1, 2 and so on in the order GL lists them. The numbers stay fixed for
    // the program's life, so Upload only has to bind textures.
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char buf[256];
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(prog, i, sizeof buf, &len, &size, &type, buf);
        std::string uname(buf, len);
        // GL reports an array under its first element: `_Points[0]` becomes `_Points`, the name a
        // parameter is set by.
        if (auto bracket = uname.find('['); bracket != std::string::npos) uname.resize(bracket);
        const GLint loc = glGetUniformLocation(prog, uname.c_str());
        // Members of uniform blocks are listed as active but have no location.
        if (loc < 0) continue;
        Uniform u{PropertyToID(uname), loc, type, size, -1};
        if (IsSampler(type)) {
            u.unit = unit++;
            glUniform1i(loc, u.unit);
            // An index rather than a pointer, because the vector still grows and may move. It is
            // taken before the push below, so it names the entry about to be added.
            slot->samplers.push_back(slot->uniforms.size());
        }
        slot->uniforms.push_back(u);
    }
    return slot.get();
}

bool Shader::Use(int pass, bool instanced) {
    Program* p = Compiled(pass, instanced);
    if (!p) return false;
    CurrentProgram& current = Current();
    if (current.id != p->id || current.generation != GraphicsDevice::Generation()) {
        glUseProgram(p->id);
        current = {GraphicsDevice::Generation(), p->id};
    }
    return true;
}

void Shader::ForgetCurrentProgram() { Current() = {}; }

bool Shader::SupportsInstancing(int pass) {
    Program* p = Compiled(pass, true);
    return p && p->perCopyMatrix;
}

const std::vector<Shader::Uniform>& Shader::Uniforms(int pass, bool instanced) {
    // Static, so the returned reference stays valid when the pass has no program.
    static const std::vector<Uniform> none;
    Program* p = Compiled(pass, instanced);
    return p ? p->uniforms : none;
}

int Shader::Location(int pass, int propertyId, bool instanced) {
    Program* p = Compiled(pass, instanced);
    if (!p) return -1;
    for (const Uniform& u : p->uniforms)
        if (u.id == propertyId) return u.location;
    return -1;
}

ParameterBlock& Shader::Globals() {
    static ParameterBlock globals;
    return globals;
}

void Shader::Upload(int pass, const ParameterBlock& block, std::uint64_t blockKey, bool instanced) {
    Program* p = Compiled(pass, instanced);
    if (!p) return;
    const ParameterBlock& globals = Globals();
    auto lookup = [&](int id) {
        const ShaderParam* v = block.Find(id);
        if (!v) v = globals.Find(id);
        return v ? v : defaults_->Find(id);
    };
    // The defaults need no version here, since only the constructor changes them.
    const bool cached = p->lastKey == blockKey && p->lastVersion == block.version() && p->lastGlobals == globals.version();
    if (!cached) {
        for (const Uniform& u : p->uniforms)
            if (u.unit < 0 && !PerDraw(u.id)) UploadValue(u, lookup(u.id));
        p->lastKey = blockKey;
        p->lastVersion = block.version();
        p->lastGlobals = globals.version();
    }
    // Uniform values stay with the program, but texture units belong to the context and other
    // draws may have changed them, so samplers are bound on each call.
    for (std::size_t index : p->samplers) {
        const Uniform& u = p->uniforms[index];
        const ShaderParam* v = lookup(u.id);
        Texture* t = v && v->texture ? v->texture.get() : Texture::White().get();
        t->Bind(u.unit);
    }
}

void Shader::Release() {
    for (auto& p : programs_) {
        if (p && GraphicsDevice::IsLive(p->generation) && p->id) {
            // GL may give a deleted program's id to a new one, and a stale record would then make
            // Use skip a bind it needs.
            if (Current().id == p->id) ForgetCurrentProgram();
            glDeleteProgram(p->id);
        }
        p.reset();
    }
}

} // namespace Engine
