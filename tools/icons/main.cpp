// Paints the icons that the package's data files name, and writes their media records beside those files.
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "content/tools/icon_records.h"
#include "engine/host/scripted_run.h"

int main(int argc, char** argv) {
  constexpr int kBadUsage = 2;
  if (argc != 2) {
    fmt::print(stderr, "Usage: frelto-icons STREAMING_FOLDER\nFor example: frelto-icons assets/streaming\n");
    return kBadUsage;
  }
  try {
    // The pictures are painted by the engine's builders, which want an engine; no window is opened.
    engine::ScriptedRun run;
    run.StartEngine();
    const int written = content::WriteIconRecords(argv[1]);
    fmt::print("{} icon records in {}/medias\n", written, argv[1]);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
