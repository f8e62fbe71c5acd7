#pragma once
// Counts every heap allocation made through operator new, so a benchmark can
// report the allocations of a steady-state frame. Linking this file replaces
// the program's global operator new.
namespace hush {

long AllocationCount();

}  // namespace hush
