/*
 * Keeps the quality name in one shared state, read from the preferences on first use, next to the
 * list of observers. SetQuality stores the name, updates the cached copy, sets the engine's level
 * and only then calls UpdateSetters, so observers already see the new value.
 */
#include "Managers/QualityManager.h"

#include "Constants/PrefsConstants.h"
#include "Engine/Render/QualitySettings.h"
#include "Engine/Storage/PlayerPrefs.h"

#include <algorithm>
#include <list>
#include <optional>
#include <utility>

namespace Korvane::Managers {
using Constants::PrefsConstants;
namespace {

struct State {
    std::list<std::pair<std::uint64_t, IQualityObserver*>> observers;
    std::uint64_t nextId = 1;
    std::optional<std::string> currQuality;
};

State& TheState() {
    static State state;
    return state;
}

const std::string& Current() {
    auto& s = TheState();
    if (!s.currQuality)
        s.currQuality = Engine::PlayerPrefs::GetString(PrefsConstants::prefs_quality_current,
                                                       PrefsConstants::prefs_quality_medium);
    return *s.currQuality;
}

} // namespace

const std::string& QualityManager::CurrQuality() { return Current(); }

// Only drops the cached name: the engine level stays and no observer is told. References obtained
// from CurrQuality are invalid afterwards.
void QualityManager::Reinitialise() { TheState().currQuality.reset(); }

void QualityManager::SetQuality(const std::string& qualityName, int index) {
    Engine::PlayerPrefs::SetString(PrefsConstants::prefs_quality_current, qualityName);
    Engine::PlayerPrefs::Save();
    TheState().currQuality = qualityName;
    // The engine level runs opposite to index: 0 gives level 3, and 3 gives level 0. Name and
    // index are not checked against each other, so callers must pass a matching pair.
    Engine::QualitySettings::SetQualityLevel(3 - index, true);
    UpdateSetters();
}

// The pointer is not owned, so it must be removed before the observer is destroyed. Ids count up
// from 1, which keeps 0 free for the empty node.
QualityManager::ObserverNode QualityManager::AddObserver(IQualityObserver* obs) {
    auto& s = TheState();
    s.observers.emplace_back(s.nextId, obs);
    return ObserverNode{s.nextId++};
}

bool QualityManager::RemoveObserver(ObserverNode node) {
    if (!node) return false;
    auto& list = TheState().observers;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& e) { return e.first == node.id; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

void QualityManager::UpdateSetters() {
    // An observer may unregister itself while told; walk a copy.
    auto observers = TheState().observers;
    // An observer added during this loop is not in the copy and is first told at the next change.
    for (auto& [id, obs] : observers) obs->OnQualityChange();
}

} // namespace Korvane::Managers
