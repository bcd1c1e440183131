/*
 * Lets a record stand in a JSON tree as an object node. The node holds just a shared pointer and
 * turns to the record's `ToJSON` or `AppendCompactJSON` whenever members or text are wanted, so
 * later changes to the record show up without touching the tree.
 */
#include "foundation/json/json_based_class.h"

#include "foundation/json/json_value.h"

namespace Velkor::Libs::JSON {
namespace {

/// A record's place in a tree. Each use asks the record anew, so that its text is never stale.
class RecordValue final : public detail::JSONValue {
 public:
  explicit RecordValue(std::shared_ptr<JSONBasedClass> record)
      : JSONValue(JSONNODE_TYPE::Object), _record(std::move(record)) {}

  std::string Text() const override { return CompactText(); }
  double ReadNumber() override { return 0; }
  bool ReadBool() override { return false; }
  JSONNode AsContainer(const JSONNode& /*self*/, JSONNODE_TYPE kind) override {
    return kind == JSONNODE_TYPE::Object ? _record->ToJSON() : JSONNode();
  }
  std::shared_ptr<JSONBasedClass> Record() const override { return _record; }
  JSONNode RemoveNode(const JSONNode& /*node*/) override { return {}; }

  // Compact text goes through the record's own virtual writer, which may be quicker; other layouts
  // write the tree that `ToJSON` returns.
  void Write(std::string& text, detail::TextLayout layout) const override {
    if (layout.mode == JSON_TEXTMODE::Compact) return _record->AppendCompactJSON(text);
    Of(_record->ToJSON()).Write(text, layout);
  }

  // Compares identity, not content: two records with the same members differ. The hash uses the
  // same pointer to agree with this.
  bool Equals(const JSONValue& other) const override { return _record == other.Record(); }
  std::size_t Hash() const override { return std::hash<const void*>()(_record.get()); }

 private:
  std::shared_ptr<JSONBasedClass> _record;
};

}  // namespace

// A null record becomes an absent node, so `RecordValue` can use its pointer unchecked.
JSONNode JSONNode::OfRecord(std::shared_ptr<JSONBasedClass> record) {
  return record ? detail::JSONValue::Make<RecordValue>(std::move(record)) : JSONNode();
}

void JSONBasedClass::AppendCompactJSON(std::string& text) const {
  ToJSON().WriteToStringBuilder(text, 0, 0, JSON_TEXTMODE::Compact);
}

std::string JSONBasedClass::GetPageIndex(const std::string& /*pageIndexKey*/) const {
  throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace Velkor::Libs::JSON
