#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// What the SDK's store says the player holds, and whether one state of it can follow another. A save that a
// killed run left is proven sound against the states that the run passed through: each step between them has
// to balance, and the save has to be one of them or lie between two.
namespace driver {

/// The store's entries, by key, as the texts that the data cache keeps.
using StoreTexts = std::map<std::string, std::string>;

/// The money and goods of the SDK's player, with the catalogue's terms for them, read from the store.
struct Holdings {
  struct Product {
    std::string category;
    int level = 0;
    /// In coins, for a copy that a chest gives of a product that may be held once and is.
    std::int64_t compensation = 0;
    std::int64_t count = 0;
    /// By the currency's key in the store, such as "premium_currency".
    std::map<std::string, std::int64_t> prices;
    /// On sale: its category sells, and it is not one that only a grant gives.
    bool buyable = false;
    bool multiOwnership = false;
  };
  /// What one draw of a chest may give: a quantity of one category, at one of the levels.
  struct Draw {
    std::string category;
    int quantity = 0;
    std::vector<int> levels;
  };
  struct ChestKind {
    std::map<std::string, std::int64_t> prices;
    /// A list of alternatives for each draw.
    std::vector<std::vector<Draw>> draws;
  };
  struct Grant {
    std::string product;
    int quantity = 0;
  };
  struct Day {
    Grant reward;
    bool claimed = false;
  };

  /// By the currency's key.
  std::map<std::string, std::int64_t> wallets;
  /// By "category/product".
  std::map<std::string, Product> products;
  std::map<std::string, ChestKind> chestKinds;
  /// The chests in the slots, by their ownership id: their kind.
  std::map<std::string, std::string> slots;
  std::vector<Day> days;
  bool shouldRestore = false;
  /// The prizes that can be claimed, by the ticket's action id.
  std::map<std::string, Grant> tickets;

  /// Throws `std::runtime_error` when an entry of the SDK's does not read as its kind.
  static Holdings Read(const StoreTexts& store);
  /// The store that the next start will find in a data folder, by the engine's own reader: the previous file
  /// when the current one is missing, as between the two renames of a write. Throws when a file had to be set
  /// aside as unreadable.
  static StoreTexts ReadSave(const std::filesystem::path& folder);

  /// The same money and goods, terms aside.
  bool SameAs(const Holdings& other) const;
};

/// The store as a run goes, one line for each change: what the monkey did since the line before, and the
/// entries that changed. Each line reaches the file as it is written, so that a kill loses none before it.
class StoreJournal {
 public:
  /// Begins a new journal with the store that the run starts on, as the save in `folder` holds it.
  StoreJournal(const std::filesystem::path& path, const std::filesystem::path& folder);

  /// Writes a line when the store has changed since the last one; the events wait for the next otherwise.
  void Record(const std::vector<std::string>& events);

 private:
  std::ofstream _file;
  StoreTexts _last;
  std::vector<std::string> _events;
};

/// Throws `std::runtime_error`, saying what is wrong, unless `after` can follow `before` through whole
/// operations: every product that arrived paid for at its price or granted by a chest that was opened, a day
/// that was claimed or a prize whose ticket went, no chest kept once its content came, no money gone without
/// its goods but for a wallet's debit among the `events`, and no wallet, count or ownership out of bounds.
void CheckStep(const Holdings& before, const Holdings& after, const std::vector<std::string>& events);

/// Proves that the save in `folder` is whole and that the run of `journal` reached it by balanced steps from
/// the store that it began on. Throws `std::runtime_error` otherwise.
void AuditSave(const std::filesystem::path& folder, const std::filesystem::path& journal);

}  // namespace driver
