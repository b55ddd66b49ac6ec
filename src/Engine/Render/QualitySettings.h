#pragma once

namespace Engine {

// The engine's graphics quality level: 0 (minimal) .. 3 (high), and what each level draws.
class QualitySettings {
public:
    // What a level costs: the cameras' effects and how far they draw the world.
    struct Level {
        bool hdr;             // cameras draw through a floating-point image with tone mapping
        int bloomIterations;  // levels of the bloom chain; 0 turns bloom off
        float drawDistance;   // share of the fog's distances that is drawn (the fog closes in with it)
        bool sky;             // the sky is drawn; without it the background is the fog's colour
    };

    static int GetQualityLevel() { return level_; }
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    static const Level& current() { return levelOf(level_); }
    static const Level& levelOf(int level);
    // Frames are shown on every (1) or every second (2) display refresh.
    static int vSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count);

private:
    static inline int level_ = 2;
    static inline int vSyncCount_ = 1;
};

} // namespace Engine
