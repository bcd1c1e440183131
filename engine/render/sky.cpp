/*
 * Both classes put settings into the draw list instead of geometry. Their constructors add the
 * material at once, since `material()` throws without one.
 */
#include "engine/render/sky.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

namespace engine {

Sky::Sky() {
  materials.push_back(std::make_shared<Material>("Sky", "sky"));
  material().SetColor("_Color1", kWhite).SetColor("_Color2", Color::Hex(0x4a90e2));
  material().SetFloat("_Intensity", 1).SetFloat("_Exponent", 1);
}

void Sky::Submit(DrawList& list) { list.sky = &material(); }

HeightFog::HeightFog() { materials.push_back(std::make_shared<Material>("Height fog")); }

void HeightFog::Submit(DrawList& list) {
  // The last column holds the position: a height of 5 and a depth of 40 give a range from 5 to 45.
  const float floor = transform().drawnMatrix()[3].y;
  list.heightFogColor = material().color();
  list.heightFogRange = {floor, floor + depth};
}

}  // namespace engine
