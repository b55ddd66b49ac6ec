#pragma once
#include "Engine/Core/Templates.h"
#include "LevelModules/LevelContentGeneratorBase.h"

#include <vector>

namespace Korvane::LevelModules {

// The tunnel themes' content: the beat walk's crystals and pillars, tunnel pieces laid end to end
// along the whole track, then the end wall. Pieces of one kind touch; a change of kind leaves a gap.
class TunnelContentCreator : public LevelContentGeneratorBase {
public:
    static constexpr float kTunnelLead = 5.0f;
    static constexpr float kTunnelTail = 3.0f;

    // Scene values.
    std::vector<Engine::TemplateRef> tunnel_prefabs;
    std::vector<double> TunnelLengths; // one per template: the piece's length along the track
    float Spacer = 50;                 // the gap where the kind changes, in track units

    void PreGenerateContent() override;

private:
    void CreateTunnel();
    void CreateTunnelPiece(int kind, std::size_t point, float t_sec);
};

} // namespace Korvane::LevelModules
