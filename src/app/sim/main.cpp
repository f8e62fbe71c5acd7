// hush-sim: runs a scene headless with a scenario and prints a JSON-lines trace.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HushVersion.h"
#include "RegisterGameTypes.h"
#include "app/common/RegisterSimTypes.h"
#include "app/common/SimOptions.h"
#include "app/common/SimRunner.h"

int main(int argc, char** argv) {
  hush::RegisterGameTypes();
  hush::RegisterSimTypes();
  const std::vector<std::string> args(argv + 1, argv + argc);
  hush::SimOptions options;
  std::string error;
  if (!hush::SimOptions::Parse(args, options, error)) {
    // The error goes to stdout as a trace line, so a program reading the trace sees it, while the
    // usage text goes to stderr and stays out of the JSON. dump() adds the quotation marks and
    // escapes the text.
    std::cout << "{\"t\":0.00,\"kind\":\"error\",\"text\":" << nlohmann::json(error).dump() << "}\n";
    std::cerr << hush::SimOptions::Usage();
    return hush::SimRunner::EXIT_BAD_INPUT;
  }
  // Tested before help, so with both set only the version is printed.
  if (options.version) {
    std::cout << "hush-sim " << hush::VERSION << "\n";
    return hush::SimRunner::EXIT_OK;
  }
  if (options.help) {
    std::cout << hush::SimOptions::Usage();
    return hush::SimRunner::EXIT_OK;
  }
  hush::SimRunner runner(options, std::cout);
  return runner.Run();
}
