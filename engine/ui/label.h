#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/ui/text/text_style.h"
#include "engine/ui/visual.h"

namespace engine::ui {

struct TextLayout;

/// UTF-8 text. It may hold the marks `<b>`, `<alpha=#80>`, `<color=#ff5d73>` and `<size=60%>` (or
/// `<size=18>`), each lasting until its closing mark, such as `</size>`.
class Label final : public Visual {
 public:
  explicit Label(std::string text = {}, TextStyle style = {}, Color color = kWhite)
      : Visual(color, false), _text(std::move(text)), _style(style) {}

  const std::string& text() const;
  /// Also ends a binding to a key.
  void SetText(std::string text);

  /// Shows an entry of the language table, and follows the language from now on. The arguments take the
  /// places of "{0}", "{1}"...
  template <class... Args>
  void SetKey(std::string key, const Args&... arguments) {
    Bind(std::move(key), {fmt::to_string(arguments)...});
  }

  const TextStyle& style() const { return _style; }
  void SetStyle(const TextStyle& style);
  /// Off for text that a player typed.
  void SetReadsMarks(bool reads);

  /// What it needs, unshrunk: a label that wraps answers for its present width.
  Vec2 PreferredSize() const;

  void Paint(Painter& painter, const Rect& rect) const override;

 private:
  void Bind(std::string key, std::vector<std::string> arguments);
  void ForgetLayout() const;

  std::string _key;
  std::vector<std::string> _arguments;
  mutable std::string _text;
  mutable int _languageRevision = 0;
  TextStyle _style;
  bool _readsMarks = true;

  mutable std::shared_ptr<const TextLayout> _natural;
  mutable std::shared_ptr<const TextLayout> _fitted;
};

}  // namespace engine::ui
