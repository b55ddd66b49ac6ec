// Peak resident memory of the level's track analysis (decoding the file for it included) on a
// 5-minute, a 60-minute and a 2-hour track. Each analysis runs in a fresh process of its own, so
// that one's peak is not another's.
//   KORVANE_BENCH_FORMAT (default flac; or mp3): how the tracks are encoded.
// The goals are the whole level's (set up and raced): 120, 500 and 900 MB; the analysis is a part.
#include "DemoMix.h"
#include "SoundUtils/LevelTrackAnalysis.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The child's side: analyses the file and prints the process's peak before and after.
int Analyse(const char* file) {
    const double before = PeakMegabytes();
    const auto start = std::chrono::steady_clock::now();
    const auto analysis = SoundUtils::LevelTrackAnalysis::AnalyzeFile(file);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!analysis) return 1;
    std::printf("%.1f %.1f %.2f %zu\n", before, PeakMegabytes(), seconds, analysis->rows);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--analyse") return Analyse(argv[2]);
    const char* formatEnv = std::getenv("KORVANE_BENCH_FORMAT");
    const std::string format = formatEnv && std::string(formatEnv) == "mp3" ? "mp3" : "flac";
    const std::string codec = format == "mp3" ? "-c:a libmp3lame -b:a 192k" : "-c:a flac";
    char dir[] = "/tmp/korvane-bench-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    struct Case {
        const char* name;
        double minutes;
        double goalMb;
    };
    std::printf("%-10s %12s %12s %10s %9s   %s\n", "track", "start MB", "peak MB", "time s", "rows", "whole level's goal");
    int failures = 0;
    for (const Case c : {Case{"5 min", 5, 120}, Case{"60 min", 60, 500}, Case{"120 min", 120, 900}}) {
        const std::filesystem::path file = std::filesystem::path(dir) / ("track" + std::to_string(int(c.minutes)) + "." + format);
        if (!BenchTracks::WriteLongTrack(file, c.minutes * 60.0, codec)) return 1;
        const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
        std::string out;
        if (FILE* pipe = popen(("'" + self + "' --analyse '" + file.string() + "'").c_str(), "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, pipe)) out += line;
            failures += pclose(pipe) != 0;
        }
        double start = 0, peak = 0, seconds = 0;
        std::size_t rows = 0;
        if (std::sscanf(out.c_str(), "%lf %lf %lf %zu", &start, &peak, &seconds, &rows) != 4) ++failures;
        std::printf("%-10s %12.1f %12.1f %10.2f %9zu   under %.0f MB\n", c.name, start, peak, seconds, rows, c.goalMb);
        std::fflush(stdout);
        std::filesystem::remove(file);
    }
    std::filesystem::remove_all(dir);
    return failures ? 1 : 0;
}
