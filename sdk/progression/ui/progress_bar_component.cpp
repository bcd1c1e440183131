/*
 * Pushes a single reading of a progressor into whichever widgets are set; at 3 of 10 the label
 * reads "3 / 10", while the image takes its fill from `Ratio`.
 */
#include "sdk/progression/ui/progress_bar_component.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Velkor::Services::UI::Scenix {

void ProgressBarComponent::Init(Progressor progressor) {
  _progressor = std::move(progressor);
  if (ProgressContent) ProgressContent->SetFillAmount(_progressor ? _progressor->Ratio() : 0);
  if (ProgressText) {
    ProgressText->SetText(_progressor ? fmt::format("{} / {}", _progressor->Progress(), _progressor->Max())
                                      : "");
  }
}

}  // namespace Velkor::Services::UI::Scenix
