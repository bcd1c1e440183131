/*
 * Draws a tree of nodes as ImGui widgets for one frame and notes what the user did. Show picks a
 * routine by kind, and a category calls back into ShowChildren for the rows under it. A press or
 * an edit is kept in `_chosen` for the caller to run after the walk, because it may destroy the
 * nodes being walked. That closure refers to its node, so it must run while the node lives.
 */
#include "engine/console/window/rows.h"

#include <imgui_stdlib.h>

#include "engine/ui/text/marks.h"

namespace engine::console {
namespace {

/// What a variable's name takes of its row.
constexpr float kNameShare = 0.56f;

/// Text with marks, broken into lines at any letter: it is mostly names from the code, which have no spaces.
class MarkedText {
 public:
  MarkedText(std::string_view text, float width) {
    const float lineHeight = ImGui::GetTextLineHeight();
    const ImFont& font = *ImGui::GetFont();
    Vec2 pen(0);
    for (const auto& [character, emphasis] : ui::ReadMarkedText(text, {.size = ImGui::GetFontSize()}, true)) {
      const auto code = static_cast<ImWchar>(character);
      // The font gives advances at its own size: 10 at size 20 is 5 for a letter of size 10.
      const float advance = font.GetCharAdvance(code) * emphasis.size / font.FontSize;
      if (character == '\n' || pen.x + advance > width) pen = {0, pen.y + lineHeight};
      if (character == '\n') continue;
      _letters.push_back({code, pen, emphasis});
      pen.x += advance;
    }
    // Measured from the last letter: a trailing line break adds nothing, and empty text still
    // takes one line.
    _height = (_letters.empty() ? 0 : _letters.back().place.y) + lineHeight;
  }

  float height() const { return _height; }

  /// Within the last item, that far from its top left corner.
  void Draw(ImVec2 inset, Color color) const {
    if (!ImGui::IsItemVisible()) return;
    const Vec2 origin(ImGui::GetItemRectMin().x + inset.x, ImGui::GetItemRectMin().y + inset.y);
    // The alpha of the text replaces that of the colour: 0.4 is drawn as about 0.63.
    for (const auto& [code, place, emphasis] : _letters) {
      // A faint letter stays readable on a button.
      const Color shade = emphasis.color.value_or(color).WithAlpha(std::sqrt(emphasis.alpha));
      const Vec2 at = glm::round(origin + place);
      ImGui::GetFont()->RenderChar(ImGui::GetWindowDrawList(), emphasis.size, {at.x, at.y},
                                   ImGui::GetColorU32(ToImGui(shade)), code);
    }
  }

 private:
  struct Letter {
    ImWchar code;
    Vec2 place;
    ui::Emphasis emphasis;
  };

  std::vector<Letter> _letters;
  float _height = 0;
};

// Must follow its control at once, as it reads the last item. ImGui counts y from the top: in a
// window 960 high, an item from 700 to 740 has its centre at 240.
void NotePlace(Node& node) {
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  node.centre = {(min.x + max.x) / 2, ImGui::GetIO().DisplaySize.y - (min.y + max.y) / 2};
}

void ShowText(const Node& node) {
  const float width = ImGui::GetContentRegionAvail().x;
  const MarkedText text(node.value(), width);
  // Reserves the room and becomes the item that Draw measures from.
  ImGui::Dummy({width, text.height()});
  text.Draw({}, node.color);
}

void ShowLogLine(const Node& node) {
  ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(node.color));
  ImGui::TextWrapped("%s", node.label.c_str());
  ImGui::PopStyleColor();
  ImGui::Separator();
}

/// Leaves the rest of the row to the next item.
void ShowName(const Node& node) {
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(node.label.c_str());
  ImGui::SameLine(ImGui::GetWindowWidth() * kNameShare);
  ImGui::SetNextItemWidth(ImGui::GetContentRegionAvail().x);
}

}  // namespace

void Rows::ShowChildren(Node& parent) {
  int index = 0;
  for (Node& child : parent.children) {
    // Siblings use the same fixed ids, such as "##input"; the index keeps them apart.
    ImGui::PushID(index++);
    Show(child);
    ImGui::PopID();
  }
}

void Rows::ShowSideBySide(Node& parent) {
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  // Four buttons with gaps of 8 in a width of 508: (508 + 8) / 4 - 8 = 121, and 4 * 121 + 3 * 8 =
  // 508.
  const float width = (ImGui::GetContentRegionAvail().x + gap) / parent.children.size() - gap;
  for (Node& button : parent.children) {
    if (&button != &parent.children.front()) ImGui::SameLine();
    if (ImGui::Button(button.label.c_str(), {width, 0})) _chosen = [&button] { button.Press(); };
    NotePlace(button);
  }
}

void Rows::Show(Node& node) {
  switch (node.kind) {
    case Node::Kind::Category:
      return ShowCategory(node);
    case Node::Kind::Text:
      return ShowText(node);
    case Node::Kind::LogLine:
      return ShowLogLine(node);
    case Node::Kind::Button:
      return ShowButton(node);
    case Node::Kind::Checkbox:
      return ShowCheckbox(node);
    case Node::Kind::NumberInput:
    case Node::Kind::TextInput:
      return ShowInput(node);
    case Node::Kind::DropDown:
      return ShowDropDown(node);
  }
}

void Rows::ShowCategory(Node& node) {
  if (node.children.empty()) {
    ImGui::TextDisabled("%s", node.label.c_str());
    return;
  }
  // The node, not ImGui, keeps the state, so CollapseChildren takes effect; a click comes back
  // through the result.
  ImGui::SetNextItemOpen(node.expanded);
  node.expanded =
      ImGui::TreeNodeEx("category", ImGuiTreeNodeFlags_CollapsingHeader, "%s", node.label.c_str());
  NotePlace(node);
  if (!node.expanded) return;
  // The header flag pushes no tree level, so there is no TreePop and the indent is made by hand.
  ImGui::Indent();
  ShowChildren(node);
  ImGui::Unindent();
}

void Rows::ShowButton(Node& node) {
  const ImVec2 padding = ImGui::GetStyle().FramePadding;
  const float width = ImGui::GetContentRegionAvail().x;
  const MarkedText text(node.label, width - 2 * padding.x);
  if (ImGui::Button("##button", {width, text.height() + 2 * padding.y})) _chosen = [&node] { node.Press(); };
  NotePlace(node);
  text.Draw(padding, node.color);
}

void Rows::ShowCheckbox(Node& node) {
  ShowName(node);
  bool checked = node.checked();
  if (ImGui::Checkbox("##checkbox", &checked)) _chosen = [&node] { node.Toggle(); };
  NotePlace(node);
}

void Rows::ShowInput(Node& node) {
  ShowName(node);
  // While the field is active the draft wins over the live value, so the running game cannot
  // overwrite the typing. Once the field is left, edited text is submitted and the draft dropped.
  std::string text = node.draft.value_or(node.value());
  ImGui::InputText("##input", &text, ImGuiInputTextFlags_AutoSelectAll);
  NotePlace(node);
  if (ImGui::IsItemDeactivatedAfterEdit()) _chosen = [&node, text] { node.Submit(text); };
  node.draft = ImGui::IsItemActive() ? std::optional(text) : std::nullopt;
  // Gathered with `|=`, or a later idle field would clear it.
  _editing |= ImGui::IsItemActive();
}

void Rows::ShowDropDown(Node& node) {
  ShowName(node);
  const std::string current = node.value();
  if (!ImGui::BeginCombo("##choice", current.c_str())) return NotePlace(node);
  _editing = true;
  for (const std::string& option : node.options) {
    // The choice takes a copy of the option, as submitting may clear the node that owns the list.
    if (ImGui::Selectable(option.c_str(), option == current))
      _chosen = [&node, option] { node.Submit(option); };
    if (option == current) ImGui::SetItemDefaultFocus();
  }
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape))) ImGui::CloseCurrentPopup();
  ImGui::EndCombo();
}

}  // namespace engine::console
