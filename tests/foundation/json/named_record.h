/*
 * Holds a name that goes to JSON and back, and an id that comes only from the key given to the
 * longer Init and that ToJSON leaves out.
 */
#pragma once

#include "foundation/json/json_based_class.h"

/// The smallest record that shows what becomes of records.
struct NamedRecord final : Velkor::JSONBasedClass {
  NamedRecord() = default;
  explicit NamedRecord(std::string name) : name(std::move(name)) {}

  void Init(const Velkor::JSONObject& json) override { name = json["name"].ToText(); }
  void Init(const Velkor::JSONObject& json, const std::string& key) override {
    Init(json);
    id = key;
  }
  Velkor::JSONObject ToJSON() const override { return {{"name", name}}; }

  std::string name = "default";
  std::string id;
};
