#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

class Collider;

// Whether an overlap query reports trigger colliders.
enum class QueryTriggerInteraction { Collide, Ignore };

// The physics world as game code sees it: overlap queries and the world's gravity. Bodies are
// stepped in the fixed update; colliders follow their transforms.
class Physics {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr int kLayerCount = 32;

    // The mask of one layer (0..31); 0 for a layer outside that range.
    static constexpr std::uint32_t LayerBit(int layer) {
        return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u;
    }

    // Colliders overlapping (or touching) the capsule whose cap centres are point0 and point1, on the
    // layers of layerMask, in the order the colliders were created. The pointers stay valid until
    // the frame's destruction phase.
    static std::vector<Collider*> OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                                                 std::uint32_t layerMask = AllLayers,
                                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // The same into `results` (cleared first), so a per-frame caller allocates nothing.
    static void OverlapCapsule(const glm::vec3& point0, const glm::vec3& point1, float radius,
                               std::vector<Collider*>& results, std::uint32_t layerMask = AllLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // Colliders overlapping the box of `halfExtents` centred on `center` and turned by `orientation`.
    static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::quat& orientation, std::uint32_t layerMask = AllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static void OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& orientation,
                           std::vector<Collider*>& results, std::uint32_t layerMask = AllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& gravity);
};

} // namespace Engine
