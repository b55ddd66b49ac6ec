/*
 * Generates the round toys by sampling formulas over a grid. Each public method starts an empty
 * Surface, appends one or two shapes through AddSurface, which turns a (u, v) formula into points,
 * normals, uv and triangles, and copies the result out with ToData. The formulas place the lowest
 * point at y = 0, so a toy can be set down and scaled from its origin without leaving the floor.
 */
#include "Content/Levels/Colorful/ColorfulSceneryMeshes.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <functional>
#include <vector>

namespace Korvane::Content {
namespace {

constexpr int kAround = 24;
constexpr int kAlong = 14;

// The first three arrays run in parallel, one entry per vertex; triangles holds three indices into
// them per face.
struct Surface {
    std::vector<glm::vec3> vertices, normals;
    std::vector<glm::vec2> uv;
    std::vector<int> triangles;
};

// A smooth grid surface: `at(u, v)` gives a point and its outward normal for u, v in [0, 1], u
// wrapping around. Triangles face along the normal (the renderer's front is clockwise on screen).
void AddSurface(Surface& s, const std::function<void(float, float, glm::vec3&, glm::vec3&)>& at) {
    // Counting from what is already stored lets shapes be appended: the lollipop's crown starts at
    // 375, after the stick's 25 x 15 points.
    const int first = int(s.vertices.size());
    // Both ends are included, so the columns at u = 0 and u = 1 share positions but not uv.
    // Merged, the last strip would run the texture backwards from 23/24 to 0.
    for (int j = 0; j <= kAlong; ++j)
        for (int i = 0; i <= kAround; ++i) {
            glm::vec3 p, n;
            const float u = float(i) / float(kAround), v = float(j) / float(kAlong);
            at(u, v, p, n);
            s.vertices.push_back(p);
            s.normals.push_back(n);
            s.uv.emplace_back(u, v);
        }
    auto index = [&](int i, int j) { return first + j * (kAround + 1) + i; };
    auto add = [&](int a, int b, int c) {
        // The cross product points to the side the winding faces; if that is against the summed
        // normals, two corners are swapped. A formula may therefore run u and v in either
        // direction.
        const glm::vec3 face = glm::cross(s.vertices[b] - s.vertices[a], s.vertices[c] - s.vertices[a]);
        if (glm::dot(face, s.normals[a] + s.normals[b] + s.normals[c]) < 0.0f) std::swap(b, c);
        s.triangles.insert(s.triangles.end(), {a, b, c});
    };
    for (int j = 0; j < kAlong; ++j)
        for (int i = 0; i < kAround; ++i) {
            add(index(i, j), index(i + 1, j), index(i + 1, j + 1));
            add(index(i, j), index(i + 1, j + 1), index(i, j + 1));
        }
}

void AddBall(Surface& s, glm::vec3 centre, float radius) {
    AddSurface(s, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
        const float a = glm::two_pi<float>() * u, b = glm::pi<float>() * v;
        // v climbs from the bottom pole to the top one. The vector has length one, so it serves as
        // the normal and, times the radius, as the offset from the centre.
        n = {std::sin(b) * std::cos(a), -std::cos(b), std::sin(b) * std::sin(a)};
        p = centre + n * radius;
    });
}

MeshUtils::MeshData_f ToData(const Surface& s) {
    MeshUtils::MeshData_f md;
    md.vertices = s.vertices;
    md.normals = s.normals;
    md.uv = s.uv;
    md.triangles = s.triangles;
    return md;
}

} // namespace

MeshUtils::MeshData_f ColorfulSceneryMeshes::Ball(float radius) {
    Surface s;
    AddBall(s, {0, radius, 0}, radius);
    return ToData(s);
}

MeshUtils::MeshData_f ColorfulSceneryMeshes::Donut(float radius, float tube) {
    Surface s;
    AddSurface(s, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
        const float a = glm::two_pi<float>() * u, b = glm::two_pi<float>() * v;
        const glm::vec3 ring(std::cos(a), std::sin(a), 0.0f);
        n = ring * std::cos(b) + glm::vec3(0, 0, std::sin(b));
        // For Donut(11, 4) the centre lies at y = 15, so the lowest point is 15 - 11 - 4 = 0.
        p = glm::vec3(0, radius + tube, 0) + ring * radius + n * tube;
    });
    return ToData(s);
}

MeshUtils::MeshData_f ColorfulSceneryMeshes::Lollipop(float height, float crown) {
    Surface s;
    const float stick = crown * 0.12f;
    AddSurface(s, [&](float u, float v, glm::vec3& p, glm::vec3& n) {
        const float a = glm::two_pi<float>() * u;
        n = {std::cos(a), 0.0f, std::sin(a)};
        // The stick is an open tube that ends at the crown's centre, where the ball hides its top.
        // For Lollipop(34, 9) it runs from 0 to 25 and the crown reaches 34; the height must
        // exceed twice the crown for any stick to show.
        p = n * stick + glm::vec3(0, v * (height - crown), 0);
    });
    AddBall(s, {0, height - crown, 0}, crown);
    return ToData(s);
}

} // namespace Korvane::Content
