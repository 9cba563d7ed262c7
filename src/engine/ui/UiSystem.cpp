// PLACEHOLDER: the widget system replaces this file.
#include "engine/ui/UiSystem.h"

namespace radarline {
void UiSystem::processInput(Scene&, const Input&, const Screen&, DebugLog&) { queued_.clear(); }
void UiSystem::render(Scene&, const Screen&, DrawList&) const {}
} // namespace radarline
