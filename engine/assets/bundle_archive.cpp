/*
 * Converts between a zip archive in memory and a map of named bytes, using libzip. Unpacking
 * checks the count and the claimed size before it reads an entry; packing adds the entries, closes
 * the archive to write it, then reads the result back. Sources are counted by reference, so each
 * handover to an archive is matched by a `zip_source_keep`, and the owning pointers here still
 * free their own share.
 */
#include "engine/assets/bundle_archive.h"

#include <memory>
#include <tuple>
#include <utility>

#include <fmt/format.h>
#include <zip.h>

namespace engine {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Zip = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void Require(bool holds, std::string_view otherwise) {
  if (!holds) throw BundleError(fmt::format("The asset bundle {}", otherwise));
}

Source SourceOver(std::string_view bytes) {
  // The 0 leaves the bytes with the caller: the source only points at them, so they must outlive
  // it.
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
  if (!source) throw std::bad_alloc();
  return source;
}

Zip Open(const Source& source, int flags) {
  // Any early exit discards the archive without writing it. A failed open takes no reference,
  // which is why the source is kept only after the check.
  Zip zip(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
  Require(zip != nullptr, "is not an archive");
  // The archive has taken over one reference to its source.
  zip_source_keep(source.get());
  return zip;
}

std::string ReadEntry(zip_t* zip, const zip_stat_t& entry) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, entry.index, 0),
                                                                zip_fclose);
  std::string bytes(entry.size, '\0');
  // A failed read gives -1, which `std::cmp_equal` does not mistake for a huge unsigned size.
  const bool whole = file && std::cmp_equal(zip_fread(file.get(), bytes.data(), bytes.size()), bytes.size());
  // Reading on finds an entry that is longer than it claims, and has the checksum compared.
  char beyond = 0;
  Require(whole && zip_fread(file.get(), &beyond, 1) == 0, "is damaged");
  return bytes;
}

std::string ReadAll(zip_source_t* source) {
  zip_stat_t written;
  Require(zip_source_stat(source, &written) == 0 && zip_source_open(source) == 0, "cannot be written");
  std::string bytes(written.size, '\0');
  zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  return bytes;
}

}  // namespace

BundleArchive::Entries BundleArchive::Unpack(std::string_view archive) {
  const Zip zip = Open(SourceOver(archive), ZIP_RDONLY);
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  Require(count > 0, "is empty");
  Require(std::cmp_less_equal(count, kMostEntries), "has too many entries");

  Entries entries;
  std::size_t room = kMostBytes;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t entry;
    Require(zip_stat_index(zip.get(), i, 0, &entry) == 0, "is damaged");
    // The bound is on what is left, checked before memory is taken: after an entry of 40 MiB, 24
    // MiB remain, and one of 30 MiB is refused.
    Require(entry.size <= room, "is too large");
    room -= entry.size;
    entries[entry.name] = ReadEntry(zip.get(), entry);
  }
  return entries;
}

std::string BundleArchive::Pack(const Entries& entries) {
  const Source archive = SourceOver({});
  Zip zip = Open(archive, ZIP_TRUNCATE);
  for (const auto& [name, bytes] : entries) {
    const Source entry = SourceOver(bytes);
    Require(zip_file_add(zip.get(), name.c_str(), entry.get(), ZIP_FL_ENC_UTF_8) >= 0, "cannot be written");
    zip_source_keep(entry.get());
  }
  // The entries' bytes are read only now, so they must still be alive. If closing fails, the
  // archive is still ours and `zip_discard` frees it.
  Require(zip_close(zip.get()) == 0, "cannot be written");
  // Closing has freed it.
  std::ignore = zip.release();
  return ReadAll(archive.get());
}

}  // namespace engine
