/*
 * Mixes playing sounds to stereo and keeps sounds, channel slots, groups and FFT units in tables
 * reached through integer handles. With a device, its callback locks the system and runs Mix;
 * without one, the frame hook's AdvanceVirtual moves positions through Skip, and Render runs Mix
 * on request. A mutex per system guards the tables against the audio thread, while a process-wide
 * registry with its own mutex lists the live systems. The frame hook takes the registry's lock
 * first and a system's second, so code holding a system's lock must not reach for the registry.
 */
#include "Engine/Audio/System.h"

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/StreamFrames.h"
#include "Engine/Audio/Voice.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine::Audio {
namespace {

constexpr std::uint32_t kMasterGroup = 1;
constexpr int kMaxSlots = 256; // channel ids carry the slot in their low byte
constexpr int kVirtualRate = 48000;
// Frames per Mix call in Render, so a long span is rendered in pieces and does not grow `scratch`
// to its full length.
constexpr int kBlock = 4096;

// PlaySound sets `id` and `voice` together and Free resets both, which is why code that has
// checked the id, or come through Find, dereferences `voice` without a test.
struct ChannelSlot {
    std::uint32_t id = 0; // 0: free
    std::optional<Voice> voice;
    std::uint32_t sound = 0;
    std::uint32_t group = kMasterGroup;
    // A running number from Impl::starts, not a time; the smallest marks the channel to take over
    // when no slot is free.
    std::uint64_t startedAt = 0;
    bool paused = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    float frequency = 0;
    // Unit ids in chain order. Each listed unit names this channel in DspState::channel; AddDsp,
    // Detach and Free keep the two sides in step.
    std::vector<std::uint32_t> dsps;
};

// A sound in memory, or one played from its file.
struct SoundState {
    DecodedLength info;
    // Null for a sound played from its file; Source and Lock test this to choose between shared
    // samples and `path`.
    std::shared_ptr<const DecodedAudio> memory;
    std::string path;
};

// Groups do not nest: a channel is affected by its own group and the master, nothing in between.
struct GroupState {
    std::string name;
    bool paused = false;
    bool mute = false;
    float volume = 1;
};

struct DspState {
    FftAnalyzer fft;
    // The full channel id, not the slot index, so a link to a channel that has ended cannot match
    // the slot's next user. 0 means unattached.
    std::uint32_t channel = 0;
};

struct Registry {
    std::mutex mutex;
    std::vector<System*> systems;
    std::optional<Output> defaultOutput;
};

// A function-local static is built on first use, so the default output can be set before the first
// system exists.
Registry& Systems() {
    static Registry registry;
    return registry;
}

// The frame loop's begin-frame hook drives every virtual clock with the frame's unscaled time.
void HookFrameLoop() {
    // One subscription serves the whole process. The callback captures nothing and walks the
    // registry on each frame, so systems can come and go without subscribing again; holding the
    // lock throughout makes a destructor wait until the walk is over.
    static std::once_flag once;
    std::call_once(once, [] {
        World::Get().onBeginFrame.Subscribe([] {
            auto& r = Systems();
            std::lock_guard lock(r.mutex);
            for (System* s : r.systems) s->AdvanceVirtual(Time::unscaledDeltaTime());
        });
    });
}

} // namespace

// Apart from Add, which locks for itself, these methods expect the caller to hold `mutex`. It is
// not recursive, so Add must be called without it.
struct System::Impl {
    mutable std::mutex mutex;
    Output output = Output::Virtual;
    bool deviceMissing = false;
    int rate = kVirtualRate;
    int maxChannels = 0;
    std::vector<ChannelSlot> slots;
    std::unordered_map<std::uint32_t, SoundState> sounds;
    // The master entry is made in the constructor and Release refuses to erase it, so
    // `groups.at(kMasterGroup)` in Paused and Gain finds it.
    std::unordered_map<std::uint32_t, GroupState> groups;
    std::unordered_map<std::uint32_t, std::unique_ptr<DspState>> dsps;
    std::uint32_t nextSound = 1;
    std::uint32_t nextGroup = kMasterGroup + 1;
    std::uint32_t nextDsp = 1;
    std::uint32_t generation = 0;
    std::uint64_t starts = 0;
    // The part of a frame left over between AdvanceVirtual calls.
    double virtualCarry = 0;
    // Holds one channel's block at a time, interleaved in the source's own channel count; the next
    // RenderToUnits overwrites it.
    std::vector<float> scratch;
    std::unique_ptr<AudioDevice> device;

    // The low byte picks the slot, then the whole id must match. Handle 0x503 looks in slot 3;
    // once that slot is reused as 0x603, the old handle finds nothing.
    ChannelSlot* Find(Channel c) {
        if (!c) return nullptr;
        std::size_t index = c.id & 0xFF;
        if (index >= slots.size() || slots[index].id != c.id) return nullptr;
        return &slots[index];
    }
    const ChannelSlot* Find(Channel c) const { return const_cast<Impl*>(this)->Find(c); }
    GroupState* Find(ChannelGroup g) {
        auto it = groups.find(g.id);
        return it == groups.end() ? nullptr : &it->second;
    }
    const GroupState* Find(ChannelGroup g) const { return const_cast<Impl*>(this)->Find(g); }
    DspState* Find(Dsp d) {
        auto it = dsps.find(d.id);
        return it == dsps.end() ? nullptr : it->second.get();
    }
    const DspState* Find(Dsp d) const { return const_cast<Impl*>(this)->Find(d); }
    const SoundState* Find(Sound s) const {
        auto it = sounds.find(s.id);
        return it == sounds.end() ? nullptr : &it->second;
    }

    // Makes a new source per play, so channels playing the same sound read independently;
    // in-memory samples are shared, while a streamed sound gets a worker for each channel.
    std::shared_ptr<FrameSource> Source(const SoundState& sound) const {
        if (sound.memory) return std::make_shared<MemoryFrames>(sound.memory);
        // The virtual clock waits for the decoder, so its positions never depend on the worker's speed.
        return std::make_shared<StreamFrames>(sound.path, sound.info, output == Output::Virtual);
    }

    // Takes the lock only to insert. Callers measure files beforehand, so the mixer is not held up
    // by disk reads.
    Sound Add(SoundState sound) {
        std::lock_guard lock(mutex);
        Sound handle{nextSound++};
        sounds.emplace(handle.id, std::move(sound));
        return handle;
    }

    // Units are cleared and unlinked before the slot is wiped, because the wipe loses the list of
    // their ids. The units themselves survive and can be added to another channel. Resetting the
    // id makes handles to this channel stale.
    void Free(ChannelSlot& slot) {
        for (std::uint32_t d : slot.dsps)
            if (DspState* dsp = Find(Dsp{d})) {
                dsp->fft.Clear();
                dsp->channel = 0;
            }
        slot = ChannelSlot{};
    }

    // Tolerates a unit that is unattached or whose channel is gone: Find gives null and only the
    // link is reset. The unit's sample history stays, so AddDsp clears it separately.
    void Detach(DspState& dsp, std::uint32_t id) {
        if (ChannelSlot* slot = Find(Channel{dsp.channel})) std::erase(slot->dsps, id);
        dsp.channel = 0;
    }

    // Recomputes from both stored factors, so changing one keeps the other: 44100 at pitch 0.5
    // gives 22050, and setting the frequency to 22050 then gives 11025.
    void ApplyRate(ChannelSlot& slot) { slot.voice->SetRate(double(slot.frequency) * double(slot.pitch)); }

    // A channel is held if it, its group or the master is paused; the flags stay separate, so
    // resuming the group does not resume a channel paused on its own.
    bool Paused(const ChannelSlot& slot) const {
        const GroupState& master = groups.at(kMasterGroup);
        const GroupState* group = Find(ChannelGroup{slot.group});
        return slot.paused || master.paused || (group && group->paused);
    }

    float Gain(const ChannelSlot& slot) const {
        const GroupState& master = groups.at(kMasterGroup);
        // A channel directly in the master group gets a null group here, or the master volume
        // would count twice: 0.5 would become 0.25.
        const GroupState* group = slot.group == kMasterGroup ? nullptr : Find(ChannelGroup{slot.group});
        if (slot.mute || master.mute || (group && group->mute)) return 0.0f;
        return slot.volume * master.volume * (group ? group->volume : 1.0f);
    }

    // Gives 0 for a channel without units, which lets Skip move it without rendering.
    int LongestWindow(const ChannelSlot& slot) const {
        int window = 0;
        for (std::uint32_t d : slot.dsps)
            if (const DspState* dsp = Find(Dsp{d})) window = std::max(window, dsp->fft.windowSize());
        return window;
    }

    // Renders the channel's next frames (pre-fader) into `scratch` and shows them to its units.
    void RenderToUnits(ChannelSlot& slot, int frames) {
        // `scratch` stays valid for the caller afterwards: Mix reads the same samples and applies
        // the gain itself, which keeps the units ahead of volume and mute.
        int channels = slot.voice->source().channels();
        scratch.resize(std::size_t(frames) * channels);
        slot.voice->Render(scratch.data(), frames);
        for (std::uint32_t d : slot.dsps)
            if (DspState* dsp = Find(Dsp{d})) dsp->fft.Feed(scratch.data(), frames, channels);
    }

    // Leaves the voice alone, so a paused channel keeps its position while its units' windows fill
    // with silence.
    void FeedSilence(ChannelSlot& slot, int frames) {
        for (std::uint32_t d : slot.dsps)
            if (DspState* dsp = Find(Dsp{d})) dsp->fft.Feed(nullptr, frames, slot.voice->source().channels());
    }

    void Mix(float* stereo, int frames) {
        std::fill_n(stereo, std::size_t(frames) * 2, 0.0f);
        for (ChannelSlot& slot : slots) {
            if (!slot.id) continue;
            if (Paused(slot)) {
                FeedSilence(slot, frames);
                continue;
            }
            RenderToUnits(slot, frames);
            // A muted channel has been rendered all the same: its position moves on and its units
            // see the signal, and only its share of the sum is zero.
            const float gain = Gain(slot);
            const int channels = slot.voice->source().channels();
            // A mono source feeds its one sample to both sides. Frame 3 reads scratch[3] twice for
            // mono, but scratch[6] and scratch[7] for stereo.
            const int right = channels > 1 ? 1 : 0;
            for (int i = 0; i < frames; ++i) {
                stereo[2 * i] += scratch[std::size_t(i) * channels] * gain;
                stereo[2 * i + 1] += scratch[std::size_t(i) * channels + right] * gain;
            }
            // Tested after the block is added to the output, so a sound's last frames are heard
            // before its slot is given up.
            if (slot.voice->ended()) Free(slot);
        }
        // Clamped once, after the full sum. Channels of 0.8, 0.7 and -0.6 add up to 0.9; clamping
        // after each one would give 0.4.
        for (int i = 0; i < frames * 2; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
    }

    // The virtual clock's fast path: positions move exactly as if mixed; only the last window of
    // a channel with FFT units is rendered, since nothing else can be heard.
    void Skip(std::int64_t frames) {
        for (ChannelSlot& slot : slots) {
            if (!slot.id) continue;
            int window = LongestWindow(slot);
            // Splits the step so that the rendered part comes last. With a 1024 window, 4800
            // frames become 3776 skipped and 1024 rendered; with only 800 frames nothing is
            // skipped and all 800 are rendered.
            int shown = int(std::min<std::int64_t>(frames, window));
            if (Paused(slot)) {
                FeedSilence(slot, shown);
                continue;
            }
            slot.voice->Skip(frames - shown);
            if (shown > 0) RenderToUnits(slot, shown);
            if (slot.voice->ended()) Free(slot);
        }
    }
};

void System::SetDefaultOutput(Output output) {
    auto& r = Systems();
    std::lock_guard lock(r.mutex);
    r.defaultOutput = output;
}

Output System::DefaultOutput() {
    auto& r = Systems();
    std::lock_guard lock(r.mutex);
    if (r.defaultOutput) return *r.defaultOutput;
    // SDL's dummy driver plays nothing: the virtual clock is the same silence, in step with game time.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // `driver` is null when the variable is unset, and a string_view must not be built from null,
    // hence the test first.
    return driver && std::string_view(driver) == "dummy" ? Output::Virtual : Output::Device;
}

System::System(int maxChannels, std::optional<Output> output) : impl_(std::make_unique<Impl>()) {
    Impl& s = *impl_;
    // A request for 0 channels gives 1, and one for 1000 gives 256, the most an id's low byte can
    // number.
    s.maxChannels = std::clamp(maxChannels, 1, kMaxSlots);
    // Sized once and not changed again, so slot indices inside ids and pointers from Find hold.
    // Slots and the master group must exist before the device opens, since its callback may run
    // Mix at once.
    s.slots.resize(std::size_t(s.maxChannels));
    s.groups[kMasterGroup].name = "master";
    if (output.value_or(DefaultOutput()) == Output::Device) {
        std::string error;
        s.device = AudioDevice::Open([impl = impl_.get()](float* stereo, int frames) {
            std::lock_guard lock(impl->mutex);
            impl->Mix(stereo, frames);
        }, error);
        if (s.device) {
            s.output = Output::Device;
            s.rate = s.device->rate();
            Log::Info("Audio output: " + s.device->driver() + " at " + std::to_string(s.rate) + " Hz, blocks of " +
                      std::to_string(s.device->blockFrames()) + " frames");
        } else {
            // `output` and `rate` keep their initial values here, so the system carries on as a
            // virtual one at kVirtualRate.
            Log::Warning("No audio device (" + error + "): sound runs on a virtual clock, silent");
            s.deviceMissing = true;
        }
    }
    HookFrameLoop();
    auto& r = Systems();
    std::lock_guard lock(r.mutex);
    // Registered last, so the frame hook cannot meet a half-built system. Device systems are
    // listed too; AdvanceVirtual returns early for them.
    r.systems.push_back(this);
}

System::~System() {
    {
        // Leaves the registry before anything is torn down, so the frame hook cannot advance a
        // dying system.
        auto& r = Systems();
        std::lock_guard lock(r.mutex);
        std::erase(r.systems, this);
    }
    // Closed while the rest of Impl is whole, because the callback locks its mutex and reads its
    // slots. That mutex is not held here, since a callback could be waiting for it.
    impl_->device.reset();
}

// These four getters need no lock: only the constructor writes the values.
Output System::output() const { return impl_->output; }
bool System::deviceMissing() const { return impl_->deviceMissing; }
int System::outputRate() const { return impl_->rate; }
int System::maxChannels() const { return impl_->maxChannels; }

void System::AdvanceVirtual(double seconds) {
    Impl& s = *impl_;
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (s.output != Output::Virtual || !(seconds > 0)) return;
    std::lock_guard lock(s.mutex);
    // At 48000 Hz, 0.0101 s is 484.8 frames: 484 are played and 0.8 is carried, so the next equal
    // step reaches 485.6 and plays 485.
    s.virtualCarry += seconds * s.rate;
    // The tiny bias keeps a frame time like 1/60 s from losing a frame to rounding.
    auto frames = std::int64_t(std::floor(s.virtualCarry + 1e-7));
    // When the bias rounded up, the carry goes slightly negative, so the borrowed sliver is paid
    // back and does not add up over time.
    s.virtualCarry -= double(frames);
    constexpr std::int64_t kChunk = 1 << 22; // keeps the fixed-point products in range
    // A step of 4,800,000 frames (100 s at 48000 Hz) is made as 4,194,304 and then 605,696.
    for (; frames > 0; frames -= kChunk) s.Skip(std::min(frames, kChunk));
}

void System::Render(std::span<float> stereo) {
    Impl& s = *impl_;
    // On a device system the span is left as it was, not filled with silence.
    if (s.output != Output::Virtual) return;
    std::lock_guard lock(s.mutex);
    // Two floats make a frame and an odd last one is left untouched: 10001 floats are mixed as
    // 4096 and then 904 frames.
    for (std::size_t at = 0; at + 1 < stereo.size(); at += 2 * kBlock)
        s.Mix(stereo.data() + at, int(std::min<std::size_t>(kBlock, (stereo.size() - at) / 2)));
}

Sound System::CreateSound(const std::string& path) {
    auto info = MeasureFile(path);
    return info ? impl_->Add({*info, nullptr, path}) : Sound{};
}

Sound System::CreateSound(const std::string& path, const DecodedLength& known) {
    // Only the shape is checked and the file is not opened, so a file that has since gone still
    // gives a handle.
    if (known.sampleRate <= 0 || known.channels < 1 || known.channels > 2) return {};
    return impl_->Add({known, nullptr, path});
}

Sound System::CreateSound(DecodedAudio audio) { return CreateSound(std::make_shared<const DecodedAudio>(std::move(audio))); }

Sound System::CreateSound(std::shared_ptr<const DecodedAudio> data) {
    // `samples` counts values across channels, so 3 stereo frames need exactly 6. A mismatch is
    // refused because lengths come from `frames` while Lock goes by the samples' size.
    if (!data || data->channels <= 0 || data->sampleRate <= 0 ||
        data->samples.size() != std::size_t(data->frames) * data->channels)
        return {};
    // Copied out before `data` is moved from in the next statement.
    const DecodedLength info{data->sampleRate, data->channels, data->frames};
    return impl_->Add({info, std::move(data), {}});
}

bool System::Release(Sound sound) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    if (!s.sounds.erase(sound.id)) return false;
    // Slots refer to the sound by id only, so without this its channels would play on and
    // GetCurrentSound would return a handle that finds nothing.
    for (ChannelSlot& slot : s.slots)
        if (slot.id && slot.sound == sound.id) s.Free(slot);
    return true;
}

SoundFormat System::GetFormat(Sound sound) const {
    std::lock_guard lock(impl_->mutex);
    const SoundState* data = impl_->Find(sound);
    return data ? SoundFormat{data->info.channels, 16, data->info.sampleRate} : SoundFormat{};
}

std::uint32_t System::GetLength(Sound sound, TimeUnit unit) const {
    std::lock_guard lock(impl_->mutex);
    const SoundState* state = impl_->Find(sound);
    if (!state) return 0;
    const DecodedLength& data = state->info;
    // Widened before multiplying: `frames * 1000` would overflow 32 bits after about 97 s at 44.1
    // kHz.
    std::uint64_t frames = data.frames;
    switch (unit) {
    case TimeUnit::Ms: return std::uint32_t(frames * 1000 / std::uint64_t(data.sampleRate));
    case TimeUnit::Pcm: return std::uint32_t(frames);
    case TimeUnit::PcmBytes:
        // Two bytes per sample, so 10 s of 44.1 kHz stereo is 1,764,000 bytes. A size beyond 32
        // bits is reported as the largest value instead of wrapping.
        return std::uint32_t(std::min<std::uint64_t>(frames * data.channels * 2, std::numeric_limits<std::uint32_t>::max()));
    }
    return 0;
}

SampleLock System::Lock(Sound sound, std::uint64_t offsetBytes, std::uint64_t lengthBytes) const {
    SampleLock lock;
    std::shared_ptr<const DecodedAudio> data;
    std::string path;
    {
        // Only the pointer and path are copied under the lock; a whole-file decode follows outside
        // it, so the mixer keeps running meanwhile.
        std::lock_guard guard(impl_->mutex);
        const SoundState* state = impl_->Find(sound);
        if (!state) return lock;
        data = state->memory;
        path = state->path;
    }
    // A streamed sound is decoded whole for the lock's lifetime only.
    if (!data)
        if (auto audio = DecodeFile(path)) data = std::make_shared<const DecodedAudio>(std::move(*audio));
    if (!data) return lock;
    auto bytes = std::as_bytes(std::span(data->samples));
    // Must come before the subtraction below, which is unsigned and would wrap. With 100 bytes,
    // offset 80 and length 50 give the last 20.
    if (offsetBytes >= bytes.size()) return lock;
    // Shares ownership of the samples that `bytes_` points into, which keeps the view valid after
    // the sound is released.
    lock.data_ = data;
    lock.bytes_ = bytes.subspan(offsetBytes, std::min<std::uint64_t>(lengthBytes, bytes.size() - offsetBytes));
    return lock;
}

Channel System::PlaySound(Sound sound, ChannelGroup group, bool paused) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    const SoundState* state = s.Find(sound);
    if (!state) return {};
    auto free = std::find_if(s.slots.begin(), s.slots.end(), [](const ChannelSlot& c) { return c.id == 0; });
    if (free == s.slots.end()) {
        // Paused channels are candidates as well. Free then unlinks the old channel's units and
        // makes its handle stale.
        free = std::min_element(s.slots.begin(), s.slots.end(),
                                [](const ChannelSlot& a, const ChannelSlot& b) { return a.startedAt < b.startedAt; });
        s.Free(*free);
    }
    // The counter has 24 bits and skips 0 when it wraps, because generation 0 in slot 0 would make
    // id 0, the mark of a free slot.
    s.generation = (s.generation + 1) & 0xFFFFFF;
    if (s.generation == 0) s.generation = 1;
    ChannelSlot& slot = *free;
    slot.id = (s.generation << 8) | std::uint32_t(free - s.slots.begin());
    slot.voice.emplace(s.Source(*state), s.rate);
    slot.sound = sound.id;
    // An empty or released group falls back to the master, so the slot does not start out with a
    // group id that finds nothing.
    slot.group = s.Find(group) ? group.id : kMasterGroup;
    slot.startedAt = ++s.starts;
    slot.paused = paused;
    slot.frequency = float(state->info.sampleRate);
    return Channel{slot.id};
}

bool System::IsPlaying(Channel channel) const {
    std::lock_guard lock(impl_->mutex);
    // A slot is freed as soon as its voice ends, so finding the handle is the whole test.
    return impl_->Find(channel) != nullptr;
}

Sound System::GetCurrentSound(Channel channel) const {
    std::lock_guard lock(impl_->mutex);
    const ChannelSlot* slot = impl_->Find(channel);
    return slot ? Sound{slot->sound} : Sound{};
}

ChannelGroup System::GetChannelGroup(Channel channel) const {
    std::lock_guard lock(impl_->mutex);
    const ChannelSlot* slot = impl_->Find(channel);
    return slot ? ChannelGroup{slot->group} : ChannelGroup{};
}

bool System::Stop(Channel channel) {
    std::lock_guard lock(impl_->mutex);
    ChannelSlot* slot = impl_->Find(channel);
    if (slot) impl_->Free(*slot);
    return slot != nullptr;
}

namespace {

// One channel property: read and written under the system's lock.
template <class Impl, class Handle, class Apply>
bool Change(Impl& impl, Handle handle, Apply apply) {
    // `apply` runs with the lock held, so it must not call System's locking methods. `Impl` is a
    // deduced template parameter because System::Impl is private and cannot be named here.
    std::lock_guard lock(impl.mutex);
    auto* target = impl.Find(handle);
    if (target) apply(*target);
    return target != nullptr;
}

// Callers name T because it also supplies the answer for a stale handle: T{} is 0 or false, so
// such a channel reports volume 0, not 1.
template <class T, class Impl, class Handle, class Getter>
T Read(const Impl& impl, Handle handle, Getter read) {
    std::lock_guard lock(impl.mutex);
    const auto* target = impl.Find(handle);
    return target ? read(*target) : T{};
}

} // namespace

bool System::SetPaused(Channel c, bool paused) { return Change(*impl_, c, [&](ChannelSlot& s) { s.paused = paused; }); }
bool System::GetPaused(Channel c) const { return Read<bool>(*impl_, c, [](const ChannelSlot& s) { return s.paused; }); }
bool System::SetMute(Channel c, bool mute) { return Change(*impl_, c, [&](ChannelSlot& s) { s.mute = mute; }); }
bool System::GetMute(Channel c) const { return Read<bool>(*impl_, c, [](const ChannelSlot& s) { return s.mute; }); }
// Stored without a range limit; a value above 1 amplifies, and only the final sum in Mix is
// clamped.
bool System::SetVolume(Channel c, float volume) { return Change(*impl_, c, [&](ChannelSlot& s) { s.volume = volume; }); }
float System::GetVolume(Channel c) const { return Read<float>(*impl_, c, [](const ChannelSlot& s) { return s.volume; }); }
float System::GetPitch(Channel c) const { return Read<float>(*impl_, c, [](const ChannelSlot& s) { return s.pitch; }); }
float System::GetFrequency(Channel c) const {
    return Read<float>(*impl_, c, [](const ChannelSlot& s) { return s.frequency; });
}

bool System::SetPitch(Channel c, float pitch) {
    return Change(*impl_, c, [&](ChannelSlot& s) {
        // The clamped value is what GetPitch reports. With 0 as the first argument, NaN also
        // becomes 0, since the comparison fails.
        s.pitch = std::max(0.0f, pitch);
        impl_->ApplyRate(s);
    });
}

bool System::SetFrequency(Channel c, float frequency) {
    return Change(*impl_, c, [&](ChannelSlot& s) {
        s.frequency = std::max(0.0f, frequency);
        impl_->ApplyRate(s);
    });
}

bool System::SetLoop(Channel c, bool loop) { return Change(*impl_, c, [&](ChannelSlot& s) { s.voice->SetLoop(loop); }); }

bool System::SetPosition(Channel c, std::uint32_t position, TimeUnit unit) {
    std::lock_guard lock(impl_->mutex);
    ChannelSlot* slot = impl_->Find(c);
    if (!slot) return false;
    const FrameSource& data = slot->voice->source();
    // In Ms at 44100 Hz, position 1 becomes frame 45, which reads back as 1; rounding down to 44
    // would read back as 0.
    std::uint64_t frame = position;
    // The first frame at or after the time, so the position reads back as the same millisecond.
    if (unit == TimeUnit::Ms) frame = (std::uint64_t(position) * std::uint64_t(data.sampleRate()) + 999) / 1000;
    // Rounds down to a whole frame: byte 7 of a stereo sound lies in frame 1.
    if (unit == TimeUnit::PcmBytes) frame = position / std::uint64_t(data.channels() * 2);
    if (frame >= std::uint64_t(data.frames())) return false;
    slot->voice->SetPosition(std::uint32_t(frame));
    return true;
}

std::uint32_t System::GetPosition(Channel c, TimeUnit unit) const {
    return Read<std::uint32_t>(*impl_, c, [unit](const ChannelSlot& s) {
        // The position counts the source's frames, so the source's rate, not the output's, turns
        // it into time.
        const FrameSource& data = s.voice->source();
        std::uint64_t frame = s.voice->position();
        if (unit == TimeUnit::Ms) return std::uint32_t(frame * 1000 / std::uint64_t(data.sampleRate()));
        if (unit == TimeUnit::PcmBytes) return std::uint32_t(frame * std::uint64_t(data.channels()) * 2);
        return std::uint32_t(frame);
    });
}

ChannelGroup System::GetMasterChannelGroup() const { return ChannelGroup{kMasterGroup}; }

ChannelGroup System::CreateChannelGroup(const std::string& name) {
    std::lock_guard lock(impl_->mutex);
    ChannelGroup group{impl_->nextGroup++};
    impl_->groups[group.id].name = name;
    return group;
}

bool System::Release(ChannelGroup group) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    // The master is refused because Paused and Gain look it up without a fallback.
    if (group.id == kMasterGroup || !s.groups.erase(group.id)) return false;
    // The channels play on without the old group's settings, so one held only by that group's
    // pause starts moving again unless the master is paused.
    for (ChannelSlot& slot : s.slots)
        if (slot.id && slot.group == group.id) slot.group = kMasterGroup;
    return true;
}

bool System::Stop(ChannelGroup group) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    if (!s.Find(group)) return false;
    // Slots store only their own group's id, so stopping the master has to match every busy slot
    // explicitly. The group itself stays usable.
    for (ChannelSlot& slot : s.slots)
        if (slot.id && (slot.group == group.id || group.id == kMasterGroup)) s.Free(slot);
    return true;
}

bool System::SetPaused(ChannelGroup g, bool paused) { return Change(*impl_, g, [&](GroupState& s) { s.paused = paused; }); }
bool System::GetPaused(ChannelGroup g) const { return Read<bool>(*impl_, g, [](const GroupState& s) { return s.paused; }); }
bool System::SetMute(ChannelGroup g, bool mute) { return Change(*impl_, g, [&](GroupState& s) { s.mute = mute; }); }
bool System::GetMute(ChannelGroup g) const { return Read<bool>(*impl_, g, [](const GroupState& s) { return s.mute; }); }
bool System::SetVolume(ChannelGroup g, float volume) { return Change(*impl_, g, [&](GroupState& s) { s.volume = volume; }); }
float System::GetVolume(ChannelGroup g) const { return Read<float>(*impl_, g, [](const GroupState& s) { return s.volume; }); }

Dsp System::CreateFftDsp() {
    std::lock_guard lock(impl_->mutex);
    Dsp dsp{impl_->nextDsp++};
    impl_->dsps.emplace(dsp.id, std::make_unique<DspState>());
    return dsp;
}

bool System::Release(Dsp dsp) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    DspState* state = s.Find(dsp);
    if (!state) return false;
    // Done before the erase, while the unit still knows its channel; otherwise its id would linger
    // in the chain and GetNumDsps would count it.
    s.Detach(*state, dsp.id);
    s.dsps.erase(dsp.id);
    return true;
}

bool System::SetParameterInt(Dsp dsp, FftParameter parameter, int value) {
    std::lock_guard lock(impl_->mutex);
    DspState* state = impl_->Find(dsp);
    if (!state) return false;
    if (parameter == FftParameter::WindowSize) return state->fft.SetWindowSize(value);
    // Checked before the cast, so only values between the first and last window types reach the
    // analyzer; a refused value leaves the current type in place.
    if (value < int(FftWindow::Rect) || value > int(FftWindow::BlackmanHarris)) return false;
    state->fft.SetWindowType(FftWindow(value));
    return true;
}

int System::GetParameterInt(Dsp dsp, FftParameter parameter) const {
    return Read<int>(*impl_, dsp, [parameter](const DspState& s) {
        return parameter == FftParameter::WindowSize ? s.fft.windowSize() : int(s.fft.windowType());
    });
}

bool System::AddDsp(Channel channel, Dsp dsp) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    ChannelSlot* slot = s.Find(channel);
    DspState* state = s.Find(dsp);
    // Both handles are checked before any change, so a failed call leaves the unit in its old
    // chain.
    if (!slot || !state) return false;
    // Also covers a unit already on this channel, which moves to the tail and is not listed twice:
    // adding 1 to the chain 1, 2, 3 gives 2, 3, 1.
    s.Detach(*state, dsp.id);
    // Drops samples heard on the previous channel, so they do not mix into the new channel's
    // spectrum.
    state->fft.Clear();
    state->channel = channel.id;
    slot->dsps.push_back(dsp.id);
    return true;
}

Dsp System::GetDsp(Channel channel, int index) const {
    return Read<Dsp>(*impl_, channel, [index](const ChannelSlot& s) {
        return index >= 0 && std::size_t(index) < s.dsps.size() ? Dsp{s.dsps[std::size_t(index)]} : Dsp{};
    });
}

int System::GetNumDsps(Channel channel) const {
    return Read<int>(*impl_, channel, [](const ChannelSlot& s) { return int(s.dsps.size()); });
}

bool System::GetSpectrum(Dsp dsp, FftSpectrum& out) {
    // Declared outside the locked block because Compute uses it after the unlock. This relies on
    // calls coming from one thread: a Release of the unit in between would destroy it.
    DspState* state;
    {
        std::lock_guard lock(impl_->mutex);
        state = impl_->Find(dsp);
        if (!state) return false;
        // Taken under the lock because Feed may be changing the same unit on the audio thread.
        state->fft.Snapshot();
    }
    // The transform works on the snapshot only, so the mixer need not wait for it.
    out = state->fft.Compute();
    return true;
}

} // namespace Engine::Audio
