#pragma once
#include "PlayerInfo/RunRecording.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Korvane::Characters {

// Sees or sets a car's steering target once a frame, just before the body slides towards it, so a
// recording holds exactly what the car used whatever order the controls ran in.
class ISteeringTap {
public:
    virtual ~ISteeringTap() = default;
    // `clockPcm`: the race's clock this frame (the smoothed audio position in samples).
    virtual void OnSteer(std::int32_t clockPcm, float& target) = 0;
};

// The race's clock as steering is keyed by it: never backwards, and frames on a standing clock
// told apart by a repeat count.
class SteeringClock {
public:
    PlayerInfo::SteeringChange Next(std::int32_t clockPcm);

private:
    std::uint32_t clock_ = 0;
    std::uint32_t repeat_ = 0;
    bool started_ = false;
};

// Keeps each change of the target (from 0, the car's start).
class SteeringRecorder : public ISteeringTap {
public:
    void OnSteer(std::int32_t clockPcm, float& target) override;
    const std::vector<PlayerInfo::SteeringChange>& Changes() const { return changes_; }

private:
    SteeringClock clock_;
    float last_ = 0;
    std::vector<PlayerInfo::SteeringChange> changes_;
};

// Sets the target from a recording: every change due by this frame's moment, the last one winning.
// In a race whose frames fall where the recording's did, each change lands on its own frame.
class SteeringReplay : public ISteeringTap {
public:
    explicit SteeringReplay(std::vector<PlayerInfo::SteeringChange> changes) : changes_(std::move(changes)) {}
    void OnSteer(std::int32_t clockPcm, float& target) override;

private:
    SteeringClock clock_;
    std::vector<PlayerInfo::SteeringChange> changes_;
    std::size_t next_ = 0;
    float current_ = 0;
};

} // namespace Korvane::Characters
