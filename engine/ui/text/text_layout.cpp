#include "engine/ui/text/text_layout.h"

#include <limits>
#include <span>

#include "engine/core/engine.h"
#include "engine/ui/text/marks.h"

namespace engine::ui {
namespace {

/// Absorbs the rounding in a rectangle that was sized to its text.
constexpr float kSlack = .01f;
constexpr float kShrinkStep = .95f;
constexpr float kSmallestScale = .2f;

struct Letter {
  char32_t character;
  PlacedGlyph placed;
  /// Kerning and tracking: left out at the start of a line.
  float gapBefore;
  float advance;
};

using Line = std::span<const Letter>;

std::vector<Letter> Measure(std::string_view text, const TextStyle& style, bool readsMarks) {
  auto& fonts = PerEngine<Fonts>();
  std::vector<Letter> letters;
  for (const auto& [character, emphasis] : ReadMarkedText(text, {style.size, style.bold}, readsMarks)) {
    const Glyph glyph = fonts.Find(character < ' ' ? ' ' : character, emphasis.bold);
    const float kerning = letters.empty() ? 0 : fonts.Kerning(letters.back().placed.glyph, glyph);
    letters.push_back({character,
                       {glyph, {}, emphasis.size, emphasis.alpha, emphasis.color},
                       (kerning + style.tracking) * emphasis.size,
                       fonts.Advance(glyph) * emphasis.size});
  }
  return letters;
}

float WidthOf(Line line) {
  float width = line.empty() ? 0 : -line.front().gapBefore;
  for (const Letter& letter : line) width += letter.gapBefore + letter.advance;
  return width;
}

/// Chinese is written without spaces, and breaks before any ideograph.
bool IsIdeograph(char32_t character) { return character >= 0x3400 && character <= 0x9fff; }

/// Takes the first line off `rest`. A word that is wider than a line is left whole.
Line TakeLine(Line& rest, float width) {
  std::size_t lastBreak = 0;
  std::size_t end = 0;
  for (float used = 0; end < rest.size() && rest[end].character != '\n'; ++end) {
    const Letter& letter = rest[end];
    if (letter.character == ' ' || IsIdeograph(letter.character)) lastBreak = end;
    used += (end > 0 ? letter.gapBefore : 0) + letter.advance;
    if (used > width + kSlack && lastBreak > 0) {
      end = lastBreak;
      break;
    }
  }
  const Line line = rest.first(end);
  const bool endsInGap = end < rest.size() && !IsIdeograph(rest[end].character);
  rest = rest.subspan(end + endsInGap);
  return line;
}

TextLayout Set(Line letters, const TextStyle& style, Vec2 room, float scale) {
  const float wrapAt = style.wraps ? room.x / scale : std::numeric_limits<float>::infinity();
  TextLayout layout{.room = room};
  for (bool first = true; !letters.empty(); first = false) {
    const Line line = TakeLine(letters, wrapAt);
    float em = line.empty() ? style.size : 0;
    for (const Letter& letter : line) em = std::max(em, letter.placed.size);
    layout.size.x = std::max(layout.size.x, WidthOf(line) * scale);
    layout.size.y += em * scale * (first ? PerEngine<Fonts>().capitalHeight() : style.lineHeight);

    // Lines hang from the top and align on x = 0, until the block's size is known.
    float pen = -WidthOf(line) * style.alignment.x;
    for (const Letter& letter : line) {
      if (&letter != line.data()) pen += letter.gapBefore;
      PlacedGlyph& placed = layout.glyphs.emplace_back(letter.placed);
      placed.position = {pen * scale, -layout.size.y};
      placed.size *= scale;
      pen += letter.advance;
    }
  }
  for (PlacedGlyph& placed : layout.glyphs) placed.position += layout.size * Vec2(style.alignment.x, 1);
  return layout;
}

bool Fits(const TextLayout& layout) {
  return glm::all(glm::lessThanEqual(layout.size, layout.room + kSlack));
}

}  // namespace

TextLayout TextLayout::Natural(std::string_view text, const TextStyle& style, bool readsMarks, Vec2 room) {
  return Set(Measure(text, style, readsMarks), style, room, 1);
}

TextLayout TextLayout::Fitted(std::string_view text, const TextStyle& style, bool readsMarks, Vec2 room) {
  const std::vector<Letter> letters = Measure(text, style, readsMarks);
  TextLayout layout = Set(letters, style, room, 1);
  // In steps, so that labels of nearly one length share their glyphs.
  for (float scale = kShrinkStep; style.shrinksToFit && !Fits(layout) && scale > kSmallestScale;
       scale *= kShrinkStep)
    layout = Set(letters, style, room, scale);
  return layout;
}

}  // namespace engine::ui
