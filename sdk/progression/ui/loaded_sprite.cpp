/*
 * Connects a sprite promise to the widgets that wait for it. The references are captured by value
 * and tested on arrival, since the screen may have closed by then.
 */
#include "sdk/progression/ui/loaded_sprite.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace Velkor::Services::UI::Scenix {

void LogFailure(const engine::Error& error) { engine::Log::Warning("{}", error.message()); }

void ShowWhenLoaded(const Promise<sdk::Media::SpritePointer>& sprite, engine::Ref<engine::ui::Image> image,
                    engine::Ref<engine::ui::Image> placeholder) {
  sprite
      .Then([image, placeholder](const sdk::Media::SpritePointer& loaded) {
        // A null sprite counts as nothing loaded, so the placeholder stays visible.
        if (!loaded) return;
        if (placeholder) placeholder->object().SetActive(false);
        if (image) {
          image->SetSprite(loaded);
          image->object().SetActive(true);
        }
      })
      .Catch(LogFailure);
}

}  // namespace Velkor::Services::UI::Scenix
