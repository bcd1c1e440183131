/*
 * Writes the new bytes to a draft beside the target, flushes it, renames it into place and then
 * flushes the folder, so that the rename itself lasts. A failure at any step throws and leaves the
 * remaining steps undone.
 */
#include "engine/storage/file_steps.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

FileDescriptor::~FileDescriptor() {
  if (_descriptor >= 0) close(_descriptor);
}

void FileSteps::Replace(const std::filesystem::path& path, std::string_view bytes,
                        const std::filesystem::path& previous) const {
  // Runs the hook, repeats a call that a signal interrupted, and turns a negative result into an
  // exception.
  const auto step = [&](auto call) {
    if (beforeStep) beforeStep();
    const auto result = TEMP_FAILURE_RETRY(call());
    if (result < 0) throw std::system_error(errno, std::generic_category(), "Cannot write " + path.string());
    return result;
  };
  const std::string draftPath = path.string() + ".new";
  // A bare name such as "a.json" has an empty parent, which could not be opened; the absolute path
  // always has a folder.
  const auto folderPath = std::filesystem::absolute(path).parent_path();

  const FileDescriptor draft(
      step([&] { return open(draftPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); }));
  // A write may take fewer bytes than offered, so what was taken is dropped and the rest goes
  // round again.
  while (!bytes.empty())
    bytes.remove_prefix(step([&] { return write(draft.get(), bytes.data(), bytes.size()); }));
  // Must come before the renames, or a power cut could leave the final name on incomplete
  // contents.
  step([&] { return fsync(draft.get()); });

  // Between these two renames only the previous file is there, which is the old state.
  if (!previous.empty() && std::filesystem::exists(path)) {
    step([&] { return std::rename(path.c_str(), previous.c_str()); });
  }
  step([&] { return std::rename(draftPath.c_str(), path.c_str()); });

  const FileDescriptor folder(
      step([&] { return open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
  step([&] { return fsync(folder.get()); });
}

}  // namespace engine
