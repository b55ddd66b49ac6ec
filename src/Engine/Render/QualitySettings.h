#pragma once

namespace Engine {

// The engine's graphics quality level: 0 (minimal) .. 3 (high).
class QualitySettings {
public:
    static int GetQualityLevel() { return level_; }
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);

private:
    static inline int level_ = 2;
};

} // namespace Engine
