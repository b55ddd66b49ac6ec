/*
 * Cuts the track into segments and builds them as the music advances. PreGenerateSegments stores
 * the sample arrays and plans one timed action per segment; TryCreateNext lets the timeline run
 * the next one, which calls CreateSegment and schedules the object's destruction. The actions read
 * the stored arrays and keep a plain pointer to the mesh creator, so both this object and that
 * creator must live until the actions have run.
 */
#include "LevelModules/TrackSegmentCreator.h"

#include "Constants/PrefsConstants.h"
#include "CoordinatesAnchor/CoordsTr.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Random.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshFilter.h"
#include "LevelModules/ITrackMeshCreator.h"
#include "LevelModules/TrackSegment.h"
#include "Managers/QualityManager.h"
#include "SoundUtils/ISpectrumObserver.h"
#include "SoundUtils/SpectrumFlow.h"

#include <algorithm>
#include <stdexcept>

namespace Korvane::LevelModules {
using Constants::PrefsConstants;
namespace {

// A segment mesh is `rows` rows of the same number of profile points. A coarser level joins every
// `step`-th row (and the last) with the sweep's own triangle pattern.
void AddRowLods(Engine::Mesh& mesh, int rows, std::span<const int> steps) {
    // A single row has nothing to join, and a vertex count that is no multiple of rows does not
    // fit the grid layout; such meshes get no coarser levels.
    if (rows < 2 || mesh.vertexCount() % rows != 0) return;
    const int c = mesh.vertexCount() / rows;
    std::vector<int> triangles;
    for (std::size_t level = 0; level < steps.size(); ++level) {
        // A step of zero or less would keep the row loop from advancing.
        const int step = std::max(1, steps[level]);
        triangles.clear();
        for (int a = 0; a < rows - 1;) {
            // The last stride is shortened to land on the final row, so the segment keeps its full
            // length: 6 rows with step 2 join rows 0, 2, 4 and 5.
            const int b = std::min(a + step, rows - 1);
            for (int k = 0; k + 1 < c; ++k) {
                const int f = a * c + k, g = b * c + k;
                triangles.insert(triangles.end(), {f, g, g + 1, f, g + 1, f + 1});
            }
            a = b;
        }
        // Level 0 is the full mesh, so the first step fills level 1. The levels share its vertices
        // and differ in their triangles alone.
        mesh.SetLodTriangles(static_cast<int>(level) + 1, triangles);
    }
}

} // namespace

TrackSegmentCreator::TrackSegmentCreator() : actionTimeline_(std::make_unique<ActionTimelines::ActionTimeline>()) {}
TrackSegmentCreator::~TrackSegmentCreator() = default;

void TrackSegmentCreator::PreGenerateSegments(std::vector<Vector3d> points, std::vector<Vector3d> normals,
                                              std::vector<Vector3d> tangents, ITrackMeshCreator& meshCreator,
                                              float trackLenInSec) {
    if (maxPointsPerSegment <= 0)
        throw std::invalid_argument("TrackSegmentCreator: maxPointsPerSegment must be positive");
    points_ = std::move(points);
    normals_ = std::move(normals);
    tangents_ = std::move(tangents);
    const int n = static_cast<int>(points_.size());
    const int m = maxPointsPerSegment;
    const float len = trackLenInSec;
    const float delta = delta_sec;
    for (int start = 0; start < n; start += m) {
        // With 250 points and 100 per segment the ranges are 0 to 100, 100 to 200 and 200 to 249.
        const int end = std::clamp(start + m, 0, n - 1); // neighbours share their boundary sample
        const float t_sec = static_cast<float>(start) / static_cast<float>(n) * len;
        const float destrTime = 2.0f * delta + static_cast<float>(start + m) / static_cast<float>(n) * len;
        // The lifetime covers the early start and a late end. With 250 points, 100 per segment,
        // 100 seconds and a delta of 5, the second segment starts at 40, is planned for 35 and
        // lives 90 - 40 = 50 seconds. It goes at 85, which is 5 after its end at 80.
        const float lifetime = destrTime - t_sec;
        ITrackMeshCreator* creator = &meshCreator;
        actionTimeline_->Add(
            [this, creator, start, end, lifetime] {
                TrackSegment* segment = CreateSegment(points_, normals_, tangents_, *creator, start, end);
                Engine::Destroy(segment->gameObject(), lifetime);
            },
            t_sec - delta);
    }
}

// False can come from the random skip alone, so it does not mean that no segment is due.
bool TrackSegmentCreator::TryCreateNext(float t_sec) {
    // Three calls in four do nothing: the creators of a level spread their mesh building over frames.
    if (Engine::Random::Range(0, 4) != 0) return false;
    return actionTimeline_->TryInvokeNext(t_sec);
}

// Read anew for each segment, so a change of quality affects the segments built after it. A value
// that matches none of the three gets the high template.
const Engine::TemplateRef& TrackSegmentCreator::TemplateForQuality() const {
    const std::string& quality = Managers::QualityManager::CurrQuality();
    if (quality == PrefsConstants::prefs_quality_medium) return prefab_medium;
    if (quality == PrefsConstants::prefs_quality_low) return prefab_low;
    if (quality == PrefsConstants::prefs_quality_minimal) return prefab_minimal;
    return prefab_high;
}

TrackSegment* TrackSegmentCreator::CreateSegment(std::span<const Vector3d> points, std::span<const Vector3d> normals,
                                                 std::span<const Vector3d> tangents, ITrackMeshCreator& meshCreator,
                                                 int startIndex, int endIndex) {
    const Engine::TemplateRef& prefab = TemplateForQuality();
    Engine::GameObject* go = prefab.Instantiate();
    TrackSegment* segment = go ? go->GetComponent<TrackSegment>() : nullptr;
    CoordinatesAnchor::CoordsTr* coordsTr = segment ? segment->CoordsGoComponent() : nullptr;
    if (!coordsTr) {
        // Removes the half-made object before throwing, so a bad template leaves nothing in the
        // scene.
        if (go) Engine::DestroyImmediate(*go);
        throw std::runtime_error("TrackSegmentCreator: template '" + prefab.name +
                                 "' has no TrackSegment with a CoordsTr");
    }
    coordsTr->SetCoords(coords_);
    // The object stands at the first sample because TrackMeshGeometry makes its vertices relative
    // to that point.
    coordsTr->SetPosInCoords(points[startIndex]);
    std::shared_ptr<Engine::Mesh> mesh =
        meshCreator.CreateMesh(points, normals, tangents, startIndex, endIndex, true, true);
    // The row count must match the mesh creator's layout of one row per sample, both ends
    // included.
    AddRowLods(*mesh, endIndex - startIndex + 1, lodRowSteps);
    if (Engine::MeshFilter* mf = segment->mf.get()) mf->mesh = std::move(mesh);
    segment->SetSpectrumFlowComponent(spectrumFlow.get());
    if (SoundUtils::SpectrumFlow* flow = spectrumFlow.get()) SoundUtils::ISpectrumObserver::ConnectAll(*go, *flow);
    // Raised last, so listeners receive a segment that is already placed, has its mesh and is
    // connected to the spectrum.
    OnSegmentCreated.Invoke(*segment, points[startIndex], points[endIndex]);
    return segment;
}

} // namespace Korvane::LevelModules
