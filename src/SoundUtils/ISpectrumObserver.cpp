/*
 * Gathers the observers under a root first, then hands each a pointer to the same flow, which they
 * share from then on.
 */
#include "SoundUtils/ISpectrumObserver.h"

#include "Engine/Core/GameObject.h"
#include "SoundUtils/SpectrumFlow.h"

#include <vector>

namespace SoundUtils {

void ISpectrumObserver::ConnectAll(Engine::GameObject& root, SpectrumFlow& flow) {
    std::vector<ISpectrumObserver*> observers;
    root.GetComponentsInChildren<ISpectrumObserver>(observers, true);
    for (ISpectrumObserver* observer : observers) observer->SetSpectrumFlowMonoBeh(&flow);
}

} // namespace SoundUtils
