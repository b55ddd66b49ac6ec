/*
 * Builds the two bulb arcs as mesh data: a frame, a separate mesh of coloured bulbs, and the
 * points where fireworks start. Most polylines go both to Wire for the strand and to
 * BulbStrings::Along for the bulbs, which keeps the two on the same curve. BulbStrings sorts bulbs
 * by colour as they are added, and Build joins them into one mesh, so it has to come after the
 * last Along.
 */
#include "Content/Levels/Fireworks/FireworksSceneryMeshes.h"

#include "Content/Meshes/LowPolyMesh.h"
#include "MeshUtils/MeshHelper_f.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>

namespace Korvane::Content {
namespace {

// Reach from a bulb's centre to its side tips. It has to stay above kPoleRadius, or the bulbs
// centred on the gate's poles would sink into them; 0.75 against 0.55 leaves 0.2 showing.
constexpr float kBulbSize = 0.75f;
constexpr float kWireRadius = 0.18f;
constexpr float kPoleRadius = 0.55f;
// Warm white, red, green, blue, gold: the festival run every string repeats.
constexpr std::array<glm::vec4, 5> kBulbColours = {glm::vec4(1.0f, 0.82f, 0.55f, 1), glm::vec4(1.0f, 0.14f, 0.1f, 1),
                                                   glm::vec4(0.2f, 1.0f, 0.32f, 1), glm::vec4(0.22f, 0.42f, 1.0f, 1),
                                                   glm::vec4(1.0f, 0.66f, 0.08f, 1)};

// Bulbs of every colour, collected per colour and joined with their vertex colours at the end.
class BulbStrings {
public:
    void Bulb(glm::vec3 at) {
        // The counter runs on from one string to the next, so the colour order depends on the
        // order of the Along calls. The sixth bulb, index 5, is warm white again.
        LowPolyMesh& mesh = byColour_[next_++ % byColour_.size()];
        // An octahedron: eight facets catch the bloom from any side.
        const glm::vec3 axes[] = {{kBulbSize, 0, 0}, {0, kBulbSize * 1.3f, 0}, {0, 0, kBulbSize}};
        // One facet per combination of signs. Each sign flip reverses the winding of the three
        // corners, and the centre passed last is a point behind every facet.
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                for (int sz : {-1, 1})
                    mesh.Triangle(at + axes[0] * float(sx), at + axes[1] * float(sy), at + axes[2] * float(sz), at);
    }
    // Bulbs evenly along a polyline, the first on its first point.
    void Along(const std::vector<glm::vec3>& points, float spacing) {
        // Distance from the start of the current segment to the next bulb, which keeps the spacing
        // even across corners. With segments 3 long and spacing 2, bulbs fall at 0 and 2, carry
        // becomes 1, and the next bulb sits 1 into the second segment. The spacing must be
        // positive, or the inner loop would not end.
        float carry = 0;
        // Comparing i + 1 keeps an empty list out of the loop, where size() - 1 would wrap around.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const float length = glm::distance(points[i], points[i + 1]);
            float s = carry;
            // A segment of zero length never enters this loop, so the division by length is sound.
            for (; s < length; s += spacing) Bulb(points[i] + (points[i + 1] - points[i]) * (s / length));
            carry = s - length;
        }
        if (carry > spacing * 0.5f) Bulb(points.back());
    }
    MeshUtils::MeshData_f Build() const {
        std::vector<MeshUtils::MeshData_f> parts;
        for (std::size_t c = 0; c < byColour_.size(); ++c) {
            // Fewer than five bulbs leave some colours without geometry; those add no part.
            if (byColour_[c].empty()) continue;
            MeshUtils::MeshData_f part = byColour_[c].ToMeshData();
            // One colour value per vertex, and c picks the same slot in both arrays, so their
            // order must agree.
            part.colors = std::vector<glm::vec4>(part.vertices->size(), kBulbColours[c]);
            parts.push_back(std::move(part));
        }
        std::vector<int> indexes;
        return MeshUtils::MeshHelper_f::Combine(parts, indexes);
    }

private:
    std::array<LowPolyMesh, kBulbColours.size()> byColour_;
    std::size_t next_ = 0;
};

// A thin wire along the polyline.
void Wire(LowPolyMesh& frame, const std::vector<glm::vec3>& points, float radius) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Each segment becomes a cylinder given by its centre, unit direction and half length.
        // Neighbouring points must differ, since a zero vector cannot be normalised.
        const glm::vec3 mid = (points[i] + points[i + 1]) * 0.5f;
        frame.Cylinder(mid, glm::normalize(points[i + 1] - points[i]), radius, glm::distance(points[i], points[i + 1]) * 0.5f, 4);
    }
}

// Returns points + 1 positions, from the right foot at +x over the top to the left foot; points
// must be at least 1.
std::vector<glm::vec3> HalfCircle(float radius, int points) {
    std::vector<glm::vec3> out;
    for (int i = 0; i <= points; ++i) {
        const float a = glm::pi<float>() * float(i) / float(points);
        out.emplace_back(radius * std::cos(a), radius * std::sin(a), 0.0f);
    }
    return out;
}

// A hanging string between two points, sagging by `sag` in the middle.
std::vector<glm::vec3> Garland(glm::vec3 from, glm::vec3 to, float sag, int points) {
    std::vector<glm::vec3> out;
    for (int i = 0; i <= points; ++i) {
        // The sag term 4s(1 - s) is 0 at both ends and 1 in the middle, so the string meets its
        // end points exactly. With a sag of 10 it hangs 7.5 lower a quarter of the way along.
        const float s = float(i) / float(points);
        out.push_back(from + (to - from) * s - glm::vec3(0, sag * 4.0f * s * (1.0f - s), 0));
    }
    return out;
}

void Pole(LowPolyMesh& frame, float x, float height) {
    // Centre and half length are chosen so that the pole runs from 4 below the ground up to
    // height: for 27 that is a centre of 11.5 and a half length of 15.5.
    frame.Cylinder({x, height * 0.5f - 2.0f, 0}, {0, 1, 0}, kPoleRadius, height * 0.5f + 2.0f, 6);
    frame.Box({x, height + 0.6f, 0}, {1.1f, 0.6f, 1.1f}); // a cap the top bulb sits on
}

} // namespace

FireworksSceneryMeshes::Arc FireworksSceneryMeshes::RoundArch() {
    LowPolyMesh frame;
    BulbStrings bulbs;
    const auto outer = HalfCircle(kArchRadius, 40);
    const auto inner = HalfCircle(kArchRadius - 3.0f, 36);
    Wire(frame, outer, kWireRadius * 2.0f);
    Wire(frame, inner, kWireRadius);
    Pole(frame, -kArchRadius, 1.5f);
    Pole(frame, kArchRadius, 1.5f);
    bulbs.Along(outer, 2.4f);
    bulbs.Along(inner, 2.2f);
    // The side points lie about 31.2 from the centre, just outside the outer ring of radius 30;
    // the top one is 2 above the crown.
    return {frame.ToMeshData(), bulbs.Build(), {{0, kArchRadius + 2.0f, 0}, {-20, 24, 0}, {20, 24, 0}}};
}

FireworksSceneryMeshes::Arc FireworksSceneryMeshes::GarlandGate() {
    LowPolyMesh frame;
    BulbStrings bulbs;
    const float w = kGateHalfWidth, h = kGateHeight;
    Pole(frame, -w, h);
    Pole(frame, w, h);
    const std::vector<glm::vec3> bar = {{-w, h, 0}, {w, h, 0}};
    Wire(frame, bar, kWireRadius * 2.5f);
    bulbs.Along(bar, 2.0f);
    for (float sag : {5.0f, 10.0f, 15.0f}) {
        // Hung half a unit below the bar, the garlands reach down to 21.5, 16.5 and 11.5 over the
        // middle of the road.
        const auto garland = Garland({-w, h - 0.5f, 0}, {w, h - 0.5f, 0}, sag, 24);
        Wire(frame, garland, kWireRadius);
        bulbs.Along(garland, 2.6f);
    }
    // Bulbs climbing each pole.
    bulbs.Along({{-w, 1.0f, 0}, {-w, h - 1.0f, 0}}, 2.2f);
    bulbs.Along({{w, 1.0f, 0}, {w, h - 1.0f, 0}}, 2.2f);
    return {frame.ToMeshData(), bulbs.Build(), {{-w, h + 3.0f, 0}, {w, h + 3.0f, 0}, {0, h + 6.0f, 0}}};
}

} // namespace Korvane::Content
