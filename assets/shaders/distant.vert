#include "world_vertex.glsl"
#include "fog.glsl"
#include "lighting.glsl"

out vec4 color;
out float rise;

void main() {
  vec3 worldPosition, facing;
  PlaceInWorld(worldPosition, facing);
  color = vertexColor;
  color.rgb *= mix(Ambient(facing) + Sunlight(facing) * 1.3, vec3(1.0), extras.w / 255.0);
  rise = normalize(worldPosition - eye).y;
}
