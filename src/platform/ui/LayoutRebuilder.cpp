#include "platform/ui/LayoutRebuilder.h"

#include "platform/ui/RectTransform.h"

namespace hush {

// Nothing is cached between reads, so there is nothing stale to rebuild.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform&) {}

}  // namespace hush
