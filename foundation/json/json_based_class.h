#pragma once

#include <string>

#include "foundation/json/json.h"

namespace Velkor::Libs::JSON {

/// A record: a typed object that reads itself from a JSON object and writes itself back. Held by a
/// `std::shared_ptr`, it is also a node that any container takes; its members are then reached through
/// `AsObject` or `AsRecord`. A subclass that overrides one `Init` says `using JSONBasedClass::Init;`.
class JSONBasedClass {
 public:
  JSONBasedClass() = default;
  virtual ~JSONBasedClass() = default;

  virtual void Init(const JSONObject& json) = 0;
  /// For JSON that was stored under the key `id`, which may be empty.
  virtual void Init(const JSONObject& json, const std::string& /*id*/) { Init(json); }
  virtual JSONObject ToJSON() const = 0;

  /// The record's position in a paged listing. Throws for a record that has none.
  virtual std::string GetPageIndex(const std::string& pageIndexKey) const;
  /// Whether `other` stands for the same item.
  virtual bool IsSame(const JSONBasedClass& /*other*/) const { return false; }
  /// Takes over the data of `other`; true when done.
  virtual bool Update(const JSONBasedClass& /*other*/) { return true; }

  /// For logs: compact JSON, unless the record has secrets to hide.
  virtual std::string ToString() const { return ToJSON().ToString(); }
  /// Appends the compact text of `ToJSON()`. A large record that is written often may keep a quicker way to
  /// the very same text.
  virtual void AppendCompactJSON(std::string& text) const;

 protected:
  JSONBasedClass(const JSONBasedClass&) = default;
  JSONBasedClass& operator=(const JSONBasedClass&) = default;
};

/// The record for JSON that has no class of its own. It shares the object that it is given.
class JSONObjectClass final : public JSONBasedClass {
 public:
  JSONObjectClass() = default;
  explicit JSONObjectClass(const JSONObject& json) { Init(json); }

  JSONObject Data;

  using JSONBasedClass::Init;
  void Init(const JSONObject& json) override { Data = json ? json : JSONObject(); }
  JSONObject ToJSON() const override { return Data; }
  std::string GetPageIndex(const std::string& /*pageIndexKey*/) const override { return ToString(); }
};

}  // namespace Velkor::Libs::JSON
