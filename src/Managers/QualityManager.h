#pragma once
#include "Managers/IQualityObserver.h"

#include <cstdint>
#include <string>

namespace Korvane::Managers {

// The current quality level: stored in the preferences, applied to the engine, told to observers
// in the order they registered.
class QualityManager {
public:
    // One registration; the empty node (id 0) is in no list.
    struct ObserverNode {
        std::uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
    };

    static const std::string& CurrQuality();
    static void SetQuality(const std::string& qualityName, int index);
    static ObserverNode AddObserver(IQualityObserver* obs);
    static bool RemoveObserver(ObserverNode node);
    static void UpdateSetters();
    // Reads the stored quality again (tests; a changed preferences folder).
    static void Reinitialise();
};

} // namespace Korvane::Managers
