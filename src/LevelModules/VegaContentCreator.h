#pragma once
#include "Engine/Core/Templates.h"
#include "LevelModules/LevelContentGeneratorBase.h"
#include "MathUtils/Vector3d.h"

#include <cstdint>

namespace Korvane::LevelModules {

// The Vega theme's content: the beat walk's crystals and pillars, a glowing arc over the road on
// the loudest beats and obelisks scattered beside it on loud ones, then the end wall.
class VegaContentCreator : public LevelContentGeneratorBase {
public:
    static constexpr float kArcShare = 0.6f;     // of the beat map's largest value
    static constexpr float kObeliskShare = 0.4f;
    static constexpr float kArcLead = 8.0f;
    static constexpr float kArcTail = 2.0f;
    static constexpr float kObeliskLead = 10.0f;
    static constexpr float kObeliskTail = 2.5f;
    static constexpr int kObeliskTries = 15;
    static constexpr std::uint32_t kClearanceLayers = 31; // layers 0 to 4
    static constexpr double kOutOfSightY = -999999.0;

    // Set by the template or scene that builds it.
    Engine::TemplateRef arc_prefab, obelisk0_prefab, obelisk1_prefab;
    MathUtils::Vector3d obeliskVolume{0, 0, 0}; // half-extents of the scatter volume around the track point
    float obeliskMinDistance = 0;

    void PreGenerateContent() override;

private:
    void CreateArc(float t, float t_sec);
    void CreateObelisk(float t, float t_sec);
    // Turns the obelisk until its box is clear of the corridor around the track point, or hides it.
    void ClearTheTrack(LevelContents::LevelContentObj& obelisk, float t);
};

} // namespace Korvane::LevelModules
