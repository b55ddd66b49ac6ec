/*
 * Passes the configured spectrum to the target at start, and does nothing when the target is no
 * spectrum observer.
 */
#include "Effects/SpectrumFlowBind.h"

#include "SoundUtils/ISpectrumObserver.h"
#include "SoundUtils/SpectrumFlow.h"

namespace Korvane::Effects {

void SpectrumFlowBind::Start() {
    if (auto* observer = dynamic_cast<SoundUtils::ISpectrumObserver*>(target.get()))
        observer->SetSpectrumFlowMonoBeh(SpectrumFlow);
}

} // namespace Korvane::Effects
