/*
 * Simulates particles on the CPU and draws them as a single mesh of camera-facing quads. Update
 * runs Simulate, which ages and moves what exists, removes the expired and then emits by rate
 * through Emit and SpawnOne. Draw rebuilds the vertex arrays from particles_ and hands them to
 * mesh_. Positions are in world space from the moment of spawning, so moving the object later
 * leaves existing particles where they are.
 */
#include "Engine/Render/ParticleSystem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"

#include <algorithm>

namespace Engine {

ParticleSystem::ParticleSystem() : mesh_(std::make_unique<Mesh>("particles")) { mesh_->MarkDynamic(); }
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Awake() {
    particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Calling Play while already playing leaves the clock alone; a start from stopped resets it.
    if (!playing_) time_ = 0.0f;
    playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitAccumulator_ = 0.0f;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) SpawnOne();
}

void ParticleSystem::SpawnOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const Transform& t = transform();
    glm::vec3 local(0.0f);
    if (shape == ParticleShape::Box)
        local = {Random::Range(-0.5f, 0.5f) * boxSize.x, Random::Range(-0.5f, 0.5f) * boxSize.y,
                 Random::Range(-0.5f, 0.5f) * boxSize.z};
    else if (shape == ParticleShape::Line)
        local = {Random::Range(-0.5f, 0.5f) * length, 0.0f, 0.0f};
    else
        local = {0.0f, 0.0f, Random::Range(0.0f, 1.0f) * length};
    glm::vec3 dir = shape == ParticleShape::Ray ? t.up() : t.forward();
    if (randomDirection > 0.0f) {
        const glm::vec3 r(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f));
        // At randomDirection 1 the jitter reaches 2 per axis against a unit direction. The tiny
        // offset avoids normalising a zero vector when the two cancel exactly.
        dir = glm::normalize(dir + r * (randomDirection * 2.0f) + glm::vec3(1e-6f));
    }
    // The lifetime floor keeps Draw's age / lifetime from dividing by zero.
    particles_.push_back({t.TransformPoint(local), dir * (startSpeed * startSpeedMultiplier), startColor, startSize,
                          0.0f, std::max(startLifetime, 1e-3f)});
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before emission, so their places are free again under maxParticles.
    // This runs while stopped too, letting the remaining ones finish.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    time_ += dt;
    if (!looping && time_ >= duration) {
        Stop();
        return;
    }
    emitAccumulator_ += rateOverTime * rateOverTimeMultiplier * dt;
    // The fraction carries over: at 10 per second and dt 0.016 a step adds 0.16, so the seventh
    // reaches 1.12, emits one and keeps 0.12.
    const int due = static_cast<int>(emitAccumulator_);
    emitAccumulator_ -= static_cast<float>(due);
    Emit(due);
}

void ParticleSystem::Update() { Simulate(static_cast<float>(Time::deltaTime())); }

bool ParticleSystem::GetWorldBounds(Bounds& out) {
    if (particles_.empty() || !sharedMaterial()) return false;
    out = {particles_[0].position, particles_[0].position};
    float size = 0.0f;
    for (const Particle& p : particles_) {
        out.Encapsulate(p.position);
        size = std::max(size, p.size);
    }
    // A quad's corner lies about 0.71 of its size from the centre, so padding by the largest size
    // covers it from any view.
    out.min -= glm::vec3(size);
    out.max += glm::vec3(size);
    return true;
}

void ParticleSystem::Draw(const RenderView& view) {
    const std::size_t n = particles_.size();
    if (n == 0 || !sharedMaterial()) return;
    vertices_.resize(n * 4);
    colors_.resize(n * 4);
    uv_.resize(n * 4);
    triangles_.resize(n * 6);
    for (std::size_t i = 0; i < n; ++i) {
        const Particle& p = particles_[i];
        const float life = p.age / p.lifetime;
        // Full strength lasts from 10% of life to two thirds: at 0.05 the factor is 0.5, at 0.9 it
        // is 0.3.
        const float fade = std::clamp(life * 10.0f, 0.0f, 1.0f) * std::clamp((1.0f - life) * 3.0f, 0.0f, 1.0f);
        const glm::vec3 r = view.right * (p.size * 0.5f), u = view.up * (p.size * 0.5f);
        glm::vec4 c = p.color;
        c.a *= fade;
        const std::size_t v = i * 4;
        vertices_[v] = p.position - r - u;
        vertices_[v + 1] = p.position - r + u;
        vertices_[v + 2] = p.position + r + u;
        vertices_[v + 3] = p.position + r - u;
        uv_[v] = {0, 0};
        uv_[v + 1] = {0, 1};
        uv_[v + 2] = {1, 1};
        uv_[v + 3] = {1, 0};
        colors_[v] = colors_[v + 1] = colors_[v + 2] = colors_[v + 3] = c;
        const int b = static_cast<int>(v);
        int* tri = &triangles_[i * 6];
        // Clockwise on screen, matching the front face RenderState sets; the second quad uses 4,
        // 5, 6 and 4, 6, 7.
        tri[0] = b; tri[1] = b + 1; tri[2] = b + 2;
        tri[3] = b; tri[4] = b + 2; tri[5] = b + 3;
    }
    mesh_->Clear();
    mesh_->SetVertices(vertices_);
    mesh_->SetColors(colors_);
    mesh_->SetUV(uv_);
    mesh_->SetTriangles(triangles_);
    Graphics::DrawMesh(*mesh_, glm::mat4(1.0f), *sharedMaterial());
}

} // namespace Engine
