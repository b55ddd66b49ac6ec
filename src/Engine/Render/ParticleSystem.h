#pragma once
#include "Engine/Render/Renderer.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Engine {

class Mesh;

enum class ParticleShape {
    Box,  // inside a box of `boxSize` around the object, moving along its forward
    Line, // on a segment of `length` along the object's x axis, centred, moving along its forward
    Ray,  // on a segment of `length` from the object along its forward, moving along its up
};

// Particles simulated on the CPU in world space and drawn as camera-facing quads in one draw.
// They fade in and out over their lifetime.
class ParticleSystem : public Renderer {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.0f;
    int maxParticles = 1000;

    float startLifetime = 2.0f;
    float startSpeed = 5.0f;
    float startSpeedMultiplier = 1.0f;
    float startSize = 0.2f;
    glm::vec4 startColor{1.0f};
    glm::vec3 gravity{0.0f};

    float rateOverTime = 10.0f;
    float rateOverTimeMultiplier = 1.0f;

    ParticleShape shape = ParticleShape::Box;
    glm::vec3 boxSize{1.0f};
    float length = 1.0f;
    float randomDirection = 0.0f; // 0: straight along forward, 1: any direction

    void Play();
    void Stop(bool clear = false); // stops emitting; existing particles live out their time
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Advances the simulation by `dt` seconds (Update calls it with the frame time).
    void Simulate(float dt);

    void Awake() override;
    void Update() override;
    bool GetWorldBounds(Bounds& out) override;
    void Draw(const RenderView& view) override;

private:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        glm::vec4 color;
        float size;
        float age;
        float lifetime;
    };
    void SpawnOne();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0.0f;
    float emitAccumulator_ = 0.0f;
    std::unique_ptr<Mesh> mesh_;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec4> colors_;
    std::vector<glm::vec2> uv_;
    std::vector<int> triangles_;
};

} // namespace Engine
