/*
 * Opens and closes a panel by driving one translator and a list of scalers together, while
 * isVisible records the direction last asked for. The translator's minimum is the open position,
 * but the scalers' maximum is the open size.
 */
#include "UI/ColorWindowUI.h"

#include "UIUtils/TransformScaler.h"
#include "UIUtils/TransformTranslator.h"

namespace Korvane::UI {

void ColorWindowUI::ToggleWindow() {
    if (isVisible) HideWindow();
    else ShowWindow();
}

void ColorWindowUI::ShowWindow() {
    isVisible = true;
    if (TransformTranslator* t = toggle.get()) t->ToMin();
    for (auto& v : colVariants)
        if (v) v->ToMax();
}

void ColorWindowUI::HideWindow() {
    isVisible = false;
    if (TransformTranslator* t = toggle.get()) t->ToMax();
    for (auto& v : colVariants)
        if (v) v->ToMin();
}

} // namespace Korvane::UI
