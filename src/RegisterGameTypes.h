#pragma once
// RegisterGameTypes: registers the engine's types and every game subsystem's
// (components, data structs, static resets, the hub's typed services) and
// installs the kit's hooks. Both front-ends and the test programs call it once
// at start-up, before any scene loads; later calls do nothing.
namespace hush {

void RegisterGameTypes();

}  // namespace hush
