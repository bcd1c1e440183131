#include "sdk/progression/ranking/rank_line.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/util/image/image_extensions.h"
#include "sdk/core/account/session.h"

namespace Velkor::Services::MetaGame::Ranking {
namespace {

using engine::ui::Label;

void Show(const engine::Ref<Label>& label, const std::string& text, engine::Color color) {
  if (!label) return;
  label->SetText(text);
  label->SetColor(color);
}

}  // namespace

engine::Color Colors::GetColor(int position, bool me) const {
  if (me) return MySelf;
  if (position == 1) return Gold;
  return position == 3 ? Coper : Grey;
}

void RankLine::Init(const UserRank& rank, int position) {
  const auto& session = sdk::Session::Instance().Id;
  const bool me = session && *session == rank.Id;
  if (position == 0 && me) position = rank.Rank;

  Show(Fields.Position, std::to_string(position), colors.GetColor(position, me));
  Show(Fields.UserName, rank.UserName, me ? colors.MySelf : colors.Grey);
  Show(Fields.Score, std::to_string(rank.BestScore), colors.Gold);

  rank.ProfilePicture()
      .Then([line = engine::Ref<RankLine>(*this),
             shown = ++_shown](const std::shared_ptr<engine::Sprite>& picture) {
        // A row that a list has given another entry meanwhile keeps that entry's picture.
        if (!line || line->_shown != shown) return;
        const engine::Ref<engine::ui::Image>& profile = line->Fields.Profile;
        if (!profile || !picture) return;
        const engine::IVec2 size(engine::ui::Widget::Of(profile->object()).size());
        // An image that is not laid out yet has nothing to cover.
        if (size.x <= 0 || size.y <= 0) return profile->SetSprite(picture);
        profile->SetSprite(Tools::Extensions::ImageExtensions::Rescale(
            *picture, size.x, size.y, Tools::Extensions::RESCALE_MODE::COVER));
      })
      // A player without a picture keeps the one that the row has.
      .Catch([](const engine::Error&) {});
}

}  // namespace Velkor::Services::MetaGame::Ranking
