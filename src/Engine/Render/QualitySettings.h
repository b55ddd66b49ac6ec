#pragma once

namespace Engine {

// The engine's graphics quality level: 0 (minimal) .. 3 (high).
class QualitySettings {
public:
    static int GetQualityLevel() { return level_; }
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    // Frames are shown on every (1) or every second (2) display refresh.
    static int vSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count);

private:
    static inline int level_ = 2;
    static inline int vSyncCount_ = 1;
};

} // namespace Engine
