#pragma once
// The benchmarks' main: registers the game's types before anything runs, as
// the front-ends do, then hands over to Google Benchmark.
#include <benchmark/benchmark.h>

#include "RegisterGameTypes.h"

#define HUSH_BENCHMARK_MAIN()                                           \
  int main(int argc, char** argv) {                                     \
    ::hush::RegisterGameTypes();                                        \
    ::benchmark::Initialize(&argc, argv);                               \
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1; \
    ::benchmark::RunSpecifiedBenchmarks();                              \
    ::benchmark::Shutdown();                                            \
    return 0;                                                           \
  }
