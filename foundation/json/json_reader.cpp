#include <array>

#include "engine/core/text.h"
#include "engine/core/utf8.h"
#include "foundation/core/plain_text.h"
#include "foundation/json/json.h"

namespace Velkor::Libs::JSON {
namespace {

/// How often a document may have been sent as a string within a string.
constexpr int kMostWrappings = 8;

using CharacterSet = std::array<bool, 256>;

constexpr CharacterSet SetOf(std::string_view characters) {
  CharacterSet set{};
  for (const char c : characters) set[static_cast<unsigned char>(c)] = true;
  return set;
}

constexpr CharacterSet kEndsQuotedRun = SetOf("\"\\\r\n");
constexpr CharacterSet kEndsBareRun = SetOf("\"\\\r\n{}[]:, \t");

/// Removes and returns what `text` holds before the first of `ends`.
std::string_view TakeRun(std::string_view& text, const CharacterSet& ends) {
  std::size_t length = 0;
  while (length < text.size() && !ends[static_cast<unsigned char>(text[length])]) ++length;
  const std::string_view run = text.substr(0, length);
  text.remove_prefix(length);
  return run;
}

char TakeByte(std::string_view& text) {
  const char c = text.front();
  text.remove_prefix(1);
  return c;
}

/// The UTF-16 code unit of the four hexadecimal digits that `text` begins with.
std::optional<char32_t> PeekCodeUnit(std::string_view text) {
  if (text.size() < 4) return std::nullopt;
  return engine::ParseExactly<std::uint16_t>(text.substr(0, 4), 16);
}

/// Reads what follows "\u". Half of a surrogate pair gives the replacement character.
char32_t TakeCodePoint(std::string_view& text) {
  const auto unit = PeekCodeUnit(text);
  if (!unit) throw JSONParseError("JSON Parse: A \\u escape needs four hexadecimal digits");
  text.remove_prefix(4);
  if (*unit < 0xD800 || *unit > 0xDFFF) return *unit;

  const char32_t low = text.starts_with("\\u") ? PeekCodeUnit(text.substr(2)).value_or(0) : 0;
  if (*unit > 0xDBFF || low < 0xDC00 || low > 0xDFFF) return engine::kReplacementCharacter;
  text.remove_prefix(6);
  return 0x10000 + ((*unit - 0xD800) << 10) + (low - 0xDC00);
}

/// Reads what follows a backslash between quotes. An unknown letter stands for itself.
void TakeEscape(std::string_view& text, std::string& token) {
  constexpr std::string_view kLetters = "bfnrt";
  constexpr std::string_view kCharacters = "\b\f\n\r\t";
  if (text.empty()) throw JSONParseError("JSON Parse: The text ends within an escape");
  const char letter = TakeByte(text);
  if (letter == 'u') return engine::AppendCharacter(token, TakeCodePoint(text));
  const auto known = kLetters.find(letter);
  token += known == std::string_view::npos ? letter : kCharacters[known];
}

bool IsInQuotes(std::string_view text) {
  return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}
std::string_view WithoutQuotes(std::string_view text) { return text.substr(1, text.size() - 2); }

/// What `text` says, if it is one string by the strict rules of JSON.
std::optional<std::string> ReadStrictString(std::string_view text) {
  if (!IsInQuotes(text)) return std::nullopt;
  std::string content;
  for (text = WithoutQuotes(text); !text.empty();) {
    const char c = TakeByte(text);
    if (c == '"' || static_cast<unsigned char>(c) < ' ') return std::nullopt;
    if (c != '\\') {
      content += c;
      continue;
    }
    const bool valid = text.starts_with('u') ? PeekCodeUnit(text.substr(1)).has_value()
                                             : text.substr(0, 1).find_first_of("\"\\/bfnrt") == 0;
    if (!valid) return std::nullopt;
    TakeEscape(text, content);
  }
  return content;
}

/// The document that was sent as the string `text`, if that is what it is.
std::optional<std::string> UnwrapDocument(std::string_view text) {
  auto content = ReadStrictString(text);
  for (int wrappings = 1; content && wrappings <= kMostWrappings; ++wrappings) {
    if (engine::Trimmed(*content).find_first_of("{[") == 0) return content;
    content = ReadStrictString(*content);
  }
  return std::nullopt;
}

/// Builds the tree in one pass and without recursion. Characters gather into a token, and punctuation alone
/// decides what the token was, so quotes around keys and words are optional.
class Reader {
 public:
  explicit Reader(std::string_view text) : _rest(text) {}

  JSONNode Read() {
    while (true) {
      _token += TakeRun(_rest, kEndsBareRun);
      if (_rest.empty()) return _current;
      Punctuate(TakeByte(_rest));
    }
  }

 private:
  void Punctuate(char c) {
    switch (c) {
      case '{':
        return Open(JSONObject());
      case '[':
        return Open(JSONArray());
      case '}':
      case ']':
        return Close();
      case ':':
        return EndName();
      case ',':
        return EndElement();
      case '"':
        return ReadQuoted();
      case '\\':
        return _rest.remove_prefix(_rest.empty() ? 0 : 1);
      default:
        return;
    }
  }

  void ReadQuoted() {
    _quoted = true;
    while (true) {
      _token += TakeRun(_rest, kEndsQuotedRun);
      if (_rest.empty()) throw JSONParseError("JSON Parse: Quotation marks seems to be messed up.");
      const char c = TakeByte(_rest);
      if (c == '"') return;
      if (c == '\\') TakeEscape(_rest, _token);
    }
  }

  void Open(JSONNode container) {
    if (std::ssize(_open) == JSONNode::kMostDepth) throw JSONParseError("JSON Parse: Nested too deeply");
    _current.Add(_name, container);
    _name.clear();
    _token.clear();
    _open.push_back(container);
    _current = std::move(container);
  }

  void Close() {
    if (_open.empty()) throw JSONParseError("JSON Parse: Too many closing brackets");
    EndElement();
    _open.pop_back();
    if (!_open.empty()) _current = _open.back();
  }

  void EndName() {
    _name.swap(_token);
    _token.clear();
    _quoted = false;
  }

  void EndElement() {
    if (_quoted || !_token.empty()) {
      if (!_current) throw JSONParseError("JSON Parse: A value stands outside any container");
      _current.Add(_name, ParseElement());
    }
    _name.clear();
    _token.clear();
    _quoted = false;
  }

  JSONNode ParseElement() const {
    if (_quoted) return _token;
    if (const auto number = foundation::ParseNumber(_token)) return *number;
    if (const auto flag = foundation::ParseBool(_token)) return *flag;
    return engine::EqualIgnoringCase(_token, "null") ? JSONNode() : JSONNode(_token);
  }

  std::string_view _rest;
  std::vector<JSONNode> _open;
  /// The innermost open container; when none is open, the one that was closed last.
  JSONNode _current;
  std::string _name;
  std::string _token;
  bool _quoted = false;
};

}  // namespace

JSONNode JSONNode::Parse(std::string_view text) {
  if (!IsInQuotes(text)) return Reader(text).Read();
  const auto document = UnwrapDocument(text);
  return Reader(document ? *document : WithoutQuotes(text)).Read();
}

}  // namespace Velkor::Libs::JSON
