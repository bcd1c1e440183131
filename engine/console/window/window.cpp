/*
 * Runs the console's ImGui context against the host's window. RunFrame feeds the input in, lays
 * out the toolbar and the view, and returns the user's choice; Draw turns the finished ImGui frame
 * into painter triangles and may be skipped. Both make this window's context current first. The
 * host counts y from the bottom and ImGui from the top, so positions are flipped on the way in and
 * out.
 */
#include "engine/console/window/window.h"

#include <cstring>

#include <imgui.h>

#include "engine/console/window/rows.h"
#include "engine/core/time.h"
#include "engine/host/host.h"
#include "engine/host/input.h"
#include "engine/storage/data_value.h"

namespace engine::console {
namespace {

const Vec2 kDesignSize{540, 960};
/// Of the window's height. The game stays in sight, and in reach, above it.
constexpr float kHeightShare = 0.66f;
constexpr float kFontSize = 20;
// Keeps the font from going below 20 * 0.6 = 12 pixels.
constexpr float kSmallestScale = 0.6f;

// The engine's key codes serve as ImGui's key indices: the constructor puts them in KeyMap, and
// ReadInput sets KeysDown through it.
constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Escape, Key::Escape},       {ImGuiKey_Enter, Key::Enter},   {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},    {ImGuiKey_Home, Key::Home},     {ImGuiKey_End, Key::End}};

void ReadInput(ImGuiIO& io) {
  constexpr float kShortestFrame = 1e-3f;
  // ImGui asserts that time moves on between frames, so a frame of no length is stretched.
  io.DeltaTime = std::max(Time::realDelta(), kShortestFrame);
  io.MousePos = {Input::pointerPosition().x, io.DisplaySize.y - Input::pointerPosition().y};
  io.MouseDown[ImGuiMouseButton_Left] = Input::pointerHeld();
  io.MouseWheel = Input::wheel().y;
  for (const auto& [theirs, ours] : kKeys) io.KeysDown[io.KeyMap[theirs]] = Input::KeyHeld(ours);
  io.AddInputCharactersUTF8(Input::typedText().c_str());
}

}  // namespace

// The smaller ratio wins, so the design fits both ways: 1080 by 1600 gives min(2, 1.67) = 1.67.
// Members are set in the order of their declaration, so `_hostSize` must stay before `_scale`.
Window::Window(const Console::Look& look)
    : _look(look),
      _hostSize(CurrentHost().windowSize()),
      _scale(std::max(std::min(_hostSize.x / kDesignSize.x, _hostSize.y / kDesignSize.y), kSmallestScale)),
      _context(ImGui::CreateContext(), ImGui::DestroyContext) {
  ImGui::SetCurrentContext(_context.get());
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = ImVec2(_hostSize.x, _hostSize.y);
  for (const auto& [theirs, ours] : kKeys) io.KeyMap[theirs] = static_cast<int>(ours);
  LoadFont();
  ApplyStyle();
}

void Window::LoadFont() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  const std::string file = DataValue::Load("fonts.json")["regular"].AsText();
  // Without a font file, the atlas falls back on ImGui's default font when its pixels are asked
  // for.
  if (std::filesystem::exists(file)) atlas.AddFontFromFileTTF(file.c_str(), std::round(kFontSize * _scale));

  unsigned char* pixels = nullptr;
  IVec2 size;
  atlas.GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
  Bitmap letters(size);
  const auto bytes = std::as_writable_bytes(letters.pixels());
  // The byte count is the bitmap's, so its pixels must be four bytes each, as the atlas's are.
  std::memcpy(bytes.data(), pixels, bytes.size());
  _letters = std::make_unique<Texture>(std::move(letters));
}

void Window::ApplyStyle() const {
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowPadding = {14, 14};
  style.FramePadding = {12, 9};
  style.ItemSpacing = {8, 6};
  style.IndentSpacing = 12;
  style.ScrollbarSize = 20;
  style.WindowBorderSize = style.PopupBorderSize = 0;
  style.FrameRounding = style.PopupRounding = style.ScrollbarRounding = 9;
  // Multiplies what is set, so it comes after the sizes. It must run once for a context: a second
  // time, sizes not set above would grow again.
  style.ScaleAllSizes(_scale);

  const auto paint = [&](Color color, std::initializer_list<ImGuiCol> parts) {
    for (const ImGuiCol part : parts) style.Colors[part] = ToImGui(color);
  };
  constexpr float kHovered = 1.2f;
  paint(_look.background, {ImGuiCol_WindowBg});
  paint(_look.field, {ImGuiCol_FrameBg, ImGuiCol_PopupBg});
  paint(_look.heading,
        {ImGuiCol_Header, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive, ImGuiCol_Separator});
  paint(_look.heading.Shaded(kHovered), {ImGuiCol_HeaderHovered, ImGuiCol_HeaderActive});
  paint(_look.button, {ImGuiCol_Button, ImGuiCol_ScrollbarGrab});
  paint(_look.button.Shaded(kHovered), {ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive,
                                        ImGuiCol_ScrollbarGrabHovered, ImGuiCol_ScrollbarGrabActive});
  paint(_look.accent, {ImGuiCol_CheckMark});
  paint(_look.accent.WithAlpha(.35f), {ImGuiCol_TextSelectedBg});
  paint(_look.muted, {ImGuiCol_TextDisabled});
  paint(kClear, {ImGuiCol_ScrollbarBg});
}

bool Window::fitsHostWindow() const { return CurrentHost().windowSize() == _hostSize; }

// `pointer` counts from the bottom: in a window 960 high, the sheet covers y up to 633.6.
bool Window::Covers(Vec2 pointer) { return pointer.y <= CurrentHost().windowSize().y * kHeightShare; }

Action Window::RunFrame(Node& toolbar, View& view) {
  ImGui::SetCurrentContext(_context.get());
  ReadInput(ImGui::GetIO());
  ImGui::NewFrame();
  // A height of 960 gives 633, so the sheet starts 327 from the top.
  const float height = std::floor(_hostSize.y * kHeightShare);
  ImGui::SetNextWindowPos({0, _hostSize.y - height});
  ImGui::SetNextWindowSize(ImVec2(_hostSize.x, height));
  ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);

  Rows rows;
  rows.ShowSideBySide(toolbar);
  const std::string title = view.title();
  ImGui::AlignTextToFramePadding();
  ImGui::TextColored(ToImGui(_look.accent), "%s", title.c_str());

  // Named after the view, so that each keeps its own scroll.
  ImGui::BeginChild(("View " + title).c_str());
  rows.ShowChildren(view.root());
  // The greatest scroll is still that of the content before this frame's growth, so a page at its
  // end follows on, and one scrolled up stays.
  if (view.followsEnd() && ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
  ImGui::EndChild();

  _editing = rows.editing();
  ImGui::End();
  ImGui::Render();
  return rows.chosen();
}

void Window::Draw() {
  ImGui::SetCurrentContext(_context.get());
  // Null until a first frame has been rendered.
  const ImDrawData* frame = ImGui::GetDrawData();
  if (!frame) return;

  const auto top = static_cast<float>(_hostSize.y);
  _painter.Begin();
  _painter.Place({}, 1);
  // One texture does for the whole frame, as the atlas also holds the white pixel that fills plain
  // shapes.
  _painter.Use(_letters.get());
  for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) {
    for (const ImDrawCmd& batch : list->CmdBuffer) {
      const auto corner = [&](unsigned index) -> ui::Painter::Corner {
        const ImDrawVert& vertex = list->VtxBuffer.Data[list->IdxBuffer.Data[batch.IdxOffset + index]];
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        return {.position = {vertex.pos.x, top - vertex.pos.y},
                .color = {color.x, color.y, color.z, color.w},
                .uv = {vertex.uv.x, vertex.uv.y}};
      };
      const ImVec4 clip = batch.ClipRect;
      // From left, top, right, bottom to left, bottom, width, height: with a height of 960, {10,
      // 327, 200, 500} becomes {10, 460, 190, 173}.
      _painter.Clip({clip.x, top - clip.w, clip.z - clip.x, clip.w - clip.y});
      for (unsigned i = 0; i < batch.ElemCount; i += 3)
        _painter.Triangle(corner(i), corner(i + 1), corner(i + 2));
    }
  }
  _painter.End();
}

}  // namespace engine::console
