/*
 * Registers ModalView with Component as its base, exposing no fields.
 */
#include "platform/ui/ModalView.h"

#include "platform/engine/Registry.h"

namespace hush {

HUSH_REGISTER(ModalView) { type.Base<Component>(); }

}  // namespace hush
