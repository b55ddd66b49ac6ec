/*
 * Renders a fixed set of WAV test signals and a JSON manifest that describes them. WriteAll drives
 * the rest: it builds each Pcm with ClickTrack, Silence or SongExcerpt, passes it to WriteWav and
 * adds an entry to the manifest, which goes to disk last. The click times in the audio and in the
 * manifest come from the same two lists, so they agree.
 */
#include "Synth/Fixtures.h"

#include "Synth/Mix.h"
#include "Synth/Song.h"
#include "Synth/Voices.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Synth {
namespace {

std::string JsonList(const std::vector<double>& values) {
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < values.size(); ++i) out << (i ? ", " : "") << values[i];
    out << ']';
    return out.str();
}

} // namespace

std::vector<double> Fixtures::ClickTimes() { return {1.0, 2.1, 3.3, 4.4, 5.6, 6.75, 8.0, 9.2}; }

// Each lies at least 0.55 s from the nearest left click, for example 1.55 between 1.0 and 2.1.
std::vector<double> Fixtures::RightClickTimes() { return {1.55, 2.7, 3.85, 5.0, 6.15, 7.4, 8.6}; }

Pcm Fixtures::ClickTrack(int sampleRate, int channels, double seconds, std::span<const double> left,
                         std::span<const double> right) {
    Mix mix(sampleRate, seconds);
    // The seed is fixed, so equal arguments give equal samples; the right clicks draw on from
    // where the left ones leave the generator.
    Noise noise(5);
    for (double t : left) Voices::Click(mix, t, 1.0f, channels == 1 ? 0.0f : -1.0f, noise);
    if (channels > 1)
        for (double t : right) Voices::Click(mix, t, 1.0f, 1.0f, noise);
    return mix.ToPcm(channels, 0.8f, 0.0, 0.0);
}

Pcm Fixtures::Silence(int sampleRate, int channels, std::uint32_t frames) {
    Pcm pcm;
    pcm.sampleRate = sampleRate;
    pcm.channels = channels;
    pcm.samples.assign(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0);
    return pcm;
}

Pcm Fixtures::SongExcerpt(const std::string& songId, double seconds) {
    const Song* song = FindSong(songId);
    if (!song) return {};
    Pcm pcm = Render(*song, 2);
    // Whole frames are counted before multiplying by the channels, so the cut cannot split a
    // frame: 90 s at 44100 Hz in stereo is 3969000 frames, or 7938000 samples.
    const std::size_t samples = static_cast<std::size_t>(seconds * pcm.sampleRate) * std::size_t(pcm.channels);
    if (pcm.samples.size() > samples) pcm.samples.resize(samples);
    return pcm;
}

bool Fixtures::WriteAll(const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::vector<double> left = ClickTimes();
    const std::vector<double> right = RightClickTimes();
    std::ostringstream manifest;
    manifest << "{\n  \"click_times\": " << JsonList(left) << ",\n  \"right_click_times\": " << JsonList(right)
             << ",\n  \"files\": [\n";
    bool ok = true;
    bool first = true;
    auto write = [&](const std::string& name, const Pcm& pcm, const char* kind) {
        // WriteWav stands before ok, so one failed file does not keep the later ones from being
        // written.
        ok = WriteWav(pcm, dir + "/" + name) && ok;
        manifest << (first ? "" : ",\n") << "    {\"file\": \"" << name << "\", \"kind\": \"" << kind
                 << "\", \"sample_rate\": " << pcm.sampleRate << ", \"channels\": " << pcm.channels
                 << ", \"frames\": " << pcm.Frames() << "}";
        first = false;
    };
    for (int rate : {22050, 44100, 48000, 96000}) {
        for (int channels : {1, 2}) {
            const std::string name =
                "click_" + std::to_string(rate) + (channels == 1 ? "_mono" : "_stereo") + ".wav";
            write(name, ClickTrack(rate, channels, kClickTrackSeconds, left, right), "click");
        }
    }
    write("silence_44100_stereo.wav", Silence(44100, 2, 44100 * 5), "silence");
    write("song90_44100_stereo.wav", SongExcerpt("neon-drift", kSongExcerptSeconds), "song");
    // 1500 frames are about 34 ms, shorter than the 0.12 s click, whose tail the mix drops.
    write("short_44100_mono.wav", ClickTrack(44100, 1, 1500.0 / 44100.0, std::vector<double>{0.005}, {}), "short");
    manifest << "\n  ]\n}\n";
    std::ofstream out(dir + "/fixtures.json");
    out << manifest.str();
    return ok && static_cast<bool>(out);
}

} // namespace Synth
