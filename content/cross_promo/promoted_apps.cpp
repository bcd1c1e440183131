#include "content/cross_promo/promoted_apps.h"

#include <numbers>

#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/render/builders/picture.h"
#include "engine/render/render_texture.h"
#include "engine/storage/files.h"
#include "engine/video/video_encoder.h"
#include "foundation/json/json.h"
#include "sdk/monetization/cross_promotion/cross_promotion_controller.h"
#include "sdk/monetization/cross_promotion/cross_promotion_manager.h"

namespace content {
namespace {

using engine::Color;
using engine::IVec2;
using engine::Picture;
using engine::Shape;
using engine::Vec2;
using Velkor::Services::CrossPromotion::CROSSPROMOTION_FORMAT;
using Velkor::Services::CrossPromotion::CrossPromotionController;
using Velkor::Services::CrossPromotion::CrossPromotionManager;
using Velkor::Services::CrossPromotion::CrossPromotionModel;

constexpr int kClipFrames = 30;
constexpr int kClipRate = 30;
constexpr double kToneSeconds = 0.25;

/// A ground and a mark for each application.
struct Colours {
  Color ground;
  Color mark;
};

Colours ColoursOf(const std::string& slug) {
  static constexpr Colours kPalette[] = {{Color::Hex(0x2bb3a3), Color::Hex(0xffd23f)},
                                         {Color::Hex(0x6c4ab6), Color::Hex(0xff8fab)},
                                         {Color::Hex(0xef6f3c), Color::Hex(0xfff1d6)},
                                         {Color::Hex(0x3a7bd5), Color::Hex(0xf8f9fa)}};
  // The hash picks one of four pairs. A slug gets the same pair throughout a run, and different
  // slugs may share one; std::hash promises no equal values between runs.
  return kPalette[std::hash<std::string>()(slug) % std::size(kPalette)];
}

engine::Bitmap ClipPicture(const Colours& colours, IVec2 size, int frame) {
  const Vec2 extent(size);
  // Goes from 0 to 29/30 and not to 1, because a frame at 1 would repeat the first and make a loop
  // stutter.
  const float along = static_cast<float>(frame) / kClipFrames;
  Picture picture(size);
  picture.Fill(colours.ground);
  picture.Fill(Shape::Box({extent.x / 2, extent.y * 0.2f}, {extent.x * 0.8f, extent.y * 0.08f}, 8),
               colours.mark);
  const float radius = std::min(extent.x, extent.y) * 0.18f;
  // The disc swings from edge to edge without leaving the picture. At a size of 404 by 434 the
  // radius is about 73, so the centre starts at 202 and moves between 73 and 331.
  const Vec2 centre(
      radius + (extent.x - 2 * radius) * (0.5f + 0.5f * std::sin(2 * std::numbers::pi_v<float> * along)),
      extent.y * 0.6f);
  picture.Fill(Shape::Circle(centre, radius), colours.mark);
  return picture.Take();
}

}  // namespace

std::vector<std::shared_ptr<CrossPromotionModel>> ShippedRecords(CROSSPROMOTION_FORMAT format) {
  const auto file =
      engine::CurrentHost().assetsFolder() / "streaming" / CrossPromotionController::FileOf(format);
  std::vector<CrossPromotionController::Record> records;
  // If the file can't be read, empty text is parsed in its place.
  for (const auto& element : Velkor::JSONNode::Parse(engine::ReadFile(file).value_or("")).AsArray()) {
    auto record = std::make_shared<CrossPromotionModel>(format);
    // A record that fails its own check is left out, so the result can be shorter than the file's
    // list.
    if (record->InitWithCheck(element.AsObject())) records.push_back(std::move(record));
  }
  return records;
}

std::shared_ptr<engine::Sprite> PaintPromotionIcon(const std::string& slug) {
  const Colours colours = ColoursOf(slug);
  Picture picture(IVec2(96));
  picture.Fill(Shape::Box({48, 48}, {92, 92}, 20), colours.ground);
  picture.Fill(Shape::Star({48, 48}, 5, 32, 14), colours.mark);
  return engine::Sprite::Of(std::make_shared<engine::Texture>(picture.Take()));
}

std::shared_ptr<engine::Sprite> PaintPromotionBanner(const std::string& slug) {
  const Colours colours = ColoursOf(slug);
  Picture picture(IVec2(728, 90));
  picture.Fill(colours.ground);
  picture.Fill(Shape::Star({45, 45}, 5, 32, 14), colours.mark);
  picture.Fill(Shape::Box({640, 45}, {140, 52}, 26), colours.mark);
  // The bar runs from 220 to 580 and the button from 570 to 710. They overlap by 10, which doesn't
  // show because both have the mark's colour.
  picture.Fill(Shape::Box({400, 45}, {360, 12}, 6), colours.mark.WithAlpha(0.6f));
  return engine::Sprite::Of(std::make_shared<engine::Texture>(picture.Take()));
}

std::string EncodePromotionClip(const std::string& slug, IVec2 size) {
  const Colours colours = ColoursOf(slug);
  engine::VideoRecipe recipe{.framesPerSecond = kClipRate};
  // Thirty pictures at thirty a second make a clip of one second.
  for (int frame = 0; frame < kClipFrames; ++frame)
    recipe.pictures.push_back(ClipPicture(colours, size, frame));
  // The tone fills only the first quarter of that second.
  for (int i = 0; i < engine::kSampleRate * kToneSeconds; ++i) {
    // Falls evenly from 1 to 0, so the tone starts at a level of 0.3, is at 0.15 halfway and ends
    // without a click.
    const double fade = 1 - static_cast<double>(i) / (engine::kSampleRate * kToneSeconds);
    const auto level =
        static_cast<float>(0.3 * fade * std::sin(2 * std::numbers::pi * 660 * i / engine::kSampleRate));
    recipe.sound.emplace_back(level, level);
  }
  return engine::EncodeVideo(recipe);
}

void LeaveDemoClips() {
  for (const auto format :
       {CROSSPROMOTION_FORMAT::VIDEO_SQUARE_404_434, CROSSPROMOTION_FORMAT::VIDEO_INTERSTITIAL_320_570}) {
    const auto& shape = Velkor::Services::CrossPromotion::FormatOf(format);
    for (const auto& record : ShippedRecords(format)) {
      // The clip depends on the slug and the format alone, so the creatives of one record get the
      // same pictures under different paths.
      for (const auto& [creative, unused] : record->Creatives) {
        const auto file =
            CrossPromotionManager::LocalPathOf(CrossPromotionManager::CrossPromoIdOf(*record, creative));
        // A clip that is already there is kept, whatever put it there. Only missing ones are
        // painted and encoded, and the caller waits for that.
        if (!file || std::filesystem::exists(*file)) continue;
        // The folder has to exist before the file can be written into it.
        std::filesystem::create_directories(file->parent_path());
        engine::WriteFile(*file, EncodePromotionClip(record->Slug, IVec2(shape.width, shape.height)));
      }
    }
  }
}

CrossPromotionManager& AddCrossPromotionManager(engine::SceneObject& parent,
                                                std::vector<CROSSPROMOTION_FORMAT> formats) {
  // Comes before the manager is made, so that the clips are in place by the time it looks for
  // them.
  LeaveDemoClips();
  auto& manager = parent.AddChild("CrossPromotionManager").Add<CrossPromotionManager>();
  // Large enough for both formats of LeaveDemoClips: the width of the 404 by 434 one and the
  // height of the 320 by 570 one.
  manager.texture = std::make_shared<engine::RenderTexture>(IVec2(404, 570));
  manager.preloadFormats = std::move(formats);
  return manager;
}

}  // namespace content
