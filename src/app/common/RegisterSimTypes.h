#pragma once
// The front-ends' own component types (the sample scene's counter). Call it
// after RegisterGameTypes; later calls do nothing.
namespace hush {

void RegisterSimTypes();

}  // namespace hush
