/*
 * Parses the arguments after the program's name and runs the mode they chose; messages go to
 * stderr, and the exit code tells bad usage (2) from a failed run.
 */
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/autoplay/options.h"

int main(int argc, char** argv) {
  constexpr int kBadUsage = 2;
  autoplay::Options options;
  try {
    options = autoplay::Options::Parse({argv + 1, argv + argc});
  } catch (const std::invalid_argument& mistake) {
    fmt::print(stderr, "{}\n{}", mistake.what(), autoplay::kUsage);
    return kBadUsage;
  }

  try {
    options.mode(options);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
