#include "engine/ui/UiWidget.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace radarline {

void UiWidget::detached() {
    // Object ids restart with every scene, so a remembered press must not outlive its widget: after a
    // reload the same id names a different button.
    owner().scene().engine().ui().forget(owner());
}

} // namespace radarline
