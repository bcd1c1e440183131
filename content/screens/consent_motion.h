#pragma once

#include "engine/scene/behaviour.h"
#include "sdk/monetization/gdpr/gdpr_popup_page.h"

// The consent pop-up switches its pages and its background on and off at a stroke. These two ease that.
namespace content {

/// Beside a page that has the clips of `AnimateScreen`: lets it fade before a button's click reaches it.
class PageExit final : public engine::Behaviour {
 public:
  using Page = Velkor::Services::ExternalServices::GDPR::GDPRPopUpPage;
  using Click = void (Page::*)();

  // Set by the scene.
  /// Above 0, the page leaves by its second button after that many real seconds, or at a press outside its
  /// card.
  float _patience = 0;

  void Leave(Click click);
  /// At the end of the clip "Close".
  void OnClosed();

 private:
  void OnEnabled() override;
  engine::Task LeaveUnanswered();

  Click _click = nullptr;
};

/// Fades its canvas group in while another object is active, and out while it is not.
class FadeWith final : public engine::Behaviour {
 public:
  // Set by the scene.
  engine::Ref<engine::SceneObject> _leader;

 private:
  void OnFrame() override;
};

}  // namespace content
