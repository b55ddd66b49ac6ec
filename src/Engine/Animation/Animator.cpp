/*
 * Keeps a list of states under hashed names, tracks which one plays and how far it is, and poses
 * the object's hierarchy from that state's clip. The playing position counts clip lengths, not
 * seconds. AddState and Play choose the state; LateUpdate samples it first and advances it
 * afterwards, so a jump shows its exact position.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

void Animator::AddState(std::string_view name, std::shared_ptr<const AnimationClip> clip, float speed) {
    const int hash = StringToHash(name);
    // Read before the erase and push_back below, which can leave current_ pointing at moved or
    // freed storage.
    const int current = currentStateHash();
    std::erase_if(states_, [hash](const State& s) { return s.hash == hash; });
    states_.push_back({hash, std::move(clip), speed});
    // The vector may have moved: find the playing state again; the first state added plays by default.
    current_ = current_ ? Find(current) : &states_.front();
}

const Animator::State* Animator::Find(int stateHash) const {
    auto it = std::find_if(states_.begin(), states_.end(), [stateHash](const State& s) { return s.hash == stateHash; });
    return it == states_.end() ? nullptr : &*it;
}

bool Animator::HasState(int stateHash) const { return Find(stateHash) != nullptr; }

void Animator::Play(int stateHash, int /*layer*/, float normalizedTime) {
    const State* state = Find(stateHash);
    if (!state) return;
    // Playing the current state again without a time lets it run on; switching starts the new one
    // at 0.
    if (state != current_) normalizedTime_ = 0.0f;
    current_ = state;
    if (normalizedTime != kKeepTime && std::isfinite(normalizedTime)) normalizedTime_ = normalizedTime;
}

void Animator::LateUpdate() {
    if (!current_ || !current_->clip) return;
    const AnimationClip& clip = *current_->clip;
    // At 2.25 a looping clip is sampled at 0.25, while one that does not loop holds its end at 1.
    const float t = clip.loop ? normalizedTime_ - std::floor(normalizedTime_) : std::clamp(normalizedTime_, 0.0f, 1.0f);
    clip.SampleAnimation(transform(), t * clip.length);
    if (clip.length > 0.0f)
        normalizedTime_ += static_cast<float>(Time::deltaTime()) * current_->speed / clip.length;
}

} // namespace Engine
