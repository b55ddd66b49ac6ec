#pragma once
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Component.h"

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

// Plays named states, each a clip at a speed, on its object's hierarchy. The pose is applied after
// every object's Update, so a state played during Update shows in the same frame.
class Animator : public Component {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // A stable hash of a state's name (FNV-1a), so callers can look a state up once and keep the number.
    static int StringToHash(std::string_view name);

    void AddState(std::string_view name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    bool HasState(int stateHash) const;

    // Switches to the state and, unless kKeepTime, jumps to `normalizedTime` (0 its start, 1 its end; a
    // looping clip wraps). An unknown state changes nothing. A single layer: `layer` is accepted for
    // callers that name one and otherwise ignored.
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);

    int currentStateHash() const { return current_ ? current_->hash : 0; }
    float normalizedTime() const { return normalizedTime_; }

    void LateUpdate() override;

private:
    struct State {
        int hash;
        std::shared_ptr<const AnimationClip> clip;
        float speed;
    };
    const State* Find(int stateHash) const;

    std::vector<State> states_;
    const State* current_ = nullptr;
    float normalizedTime_ = 0.0f;
};

} // namespace Engine
