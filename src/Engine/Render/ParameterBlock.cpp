/*
 * Maps property names to small integer ids shared by the whole process, and stores shader
 * parameters under those ids. The name table is guarded by a mutex, while a ParameterBlock has no
 * lock of its own. Setters go through Slot, which finds or adds the entry and raises the version;
 * getters go through Find and return a fallback or empty value when the id is absent.
 */
#include "Engine/Render/ParameterBlock.h"

#include "Engine/Render/Texture.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>

namespace Engine {
namespace {

struct PropertyTable {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    // Adding to the end of a deque does not move its elements, so PropertyName can return a
    // reference that outlives the lock.
    std::deque<std::string> names; // stable references
};

PropertyTable& Properties() {
    static PropertyTable table;
    return table;
}

} // namespace

int PropertyToID(std::string_view name) {
    PropertyTable& t = Properties();
    std::lock_guard lock(t.mutex);
    auto it = t.ids.find(std::string(name));
    if (it != t.ids.end()) return it->second;
    // Ids are positions in `names`: the first name gets 0, the next 1. Names are not removed, so
    // an id stays valid for the whole run.
    const int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(t.names.back(), id);
    return id;
}

const std::string& PropertyName(int id) {
    PropertyTable& t = Properties();
    std::lock_guard lock(t.mutex);
    static const std::string unknown;
    return id >= 0 && id < static_cast<int>(t.names.size()) ? t.names[id] : unknown;
}

const ShaderParam* ParameterBlock::Find(int id) const {
    // A linear search, so its cost grows with the number of parameters in the block.
    for (const ShaderParam& p : params_)
        if (p.id == id) return &p;
    return nullptr;
}

ShaderParam& ParameterBlock::Slot(int id, ParamType type) {
    // Raised on each write, even when the value stays the same.
    ++version_;
    for (ShaderParam& p : params_)
        if (p.id == id) {
            // Writing under an existing id may change its type, but the entry stays in place and
            // there is one per id.
            p.type = type;
            return p;
        }
    ShaderParam& p = params_.emplace_back();
    p.id = id;
    p.type = type;
    return p;
}

// The value sits in x with the rest zero, so GetVector on a float of 2 returns (2, 0, 0, 0).
void ParameterBlock::SetFloat(int id, float v) { Slot(id, ParamType::Float).vector = glm::vec4(v, 0, 0, 0); }
void ParameterBlock::SetVector(int id, const glm::vec4& v) { Slot(id, ParamType::Vector).vector = v; }
void ParameterBlock::SetColor(int id, const glm::vec4& c) { Slot(id, ParamType::Color).vector = c; }
void ParameterBlock::SetMatrix(int id, const glm::mat4& m) { Slot(id, ParamType::Matrix).matrix = m; }

void ParameterBlock::SetFloatArray(int id, std::span<const float> values) {
    Slot(id, ParamType::FloatArray).floats.assign(values.begin(), values.end());
}

void ParameterBlock::SetVectorArray(int id, std::span<const glm::vec4> values) {
    auto& f = Slot(id, ParamType::VectorArray).floats;
    // Vectors are stored flat: two of them take 8 floats, and the y of the second is at index 5.
    f.resize(values.size() * 4);
    for (std::size_t i = 0; i < values.size(); ++i)
        for (int c = 0; c < 4; ++c) f[i * 4 + c] = values[i][c];
}

void ParameterBlock::SetTexture(int id, std::shared_ptr<Texture> texture) {
    Slot(id, ParamType::Texture).texture = std::move(texture);
}

float ParameterBlock::GetFloat(int id, float fallback) const {
    const ShaderParam* p = Find(id);
    // Getters match by id alone and do not check the stored type.
    return p ? p->vector.x : fallback;
}

glm::vec4 ParameterBlock::GetVector(int id, const glm::vec4& fallback) const {
    const ShaderParam* p = Find(id);
    return p ? p->vector : fallback;
}

glm::vec4 ParameterBlock::GetColor(int id, const glm::vec4& fallback) const { return GetVector(id, fallback); }

glm::mat4 ParameterBlock::GetMatrix(int id) const {
    const ShaderParam* p = Find(id);
    return p ? p->matrix : glm::mat4(1.0f);
}

std::span<const float> ParameterBlock::GetFloatArray(int id) const {
    const ShaderParam* p = Find(id);
    // The span views the block's own storage, so it should not be kept across a later write to the
    // block.
    return p ? std::span<const float>(p->floats) : std::span<const float>();
}

std::shared_ptr<Texture> ParameterBlock::GetTexture(int id) const {
    const ShaderParam* p = Find(id);
    return p ? p->texture : nullptr;
}

} // namespace Engine
