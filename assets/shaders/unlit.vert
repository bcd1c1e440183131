#include "world_vertex.glsl"
#include "fog.glsl"

uniform vec4 _Color;

out vec4 color;
#ifdef TEXTURED
out vec2 uv;
#endif

void main() {
  vec3 worldPosition, facing;
  PlaceInWorld(worldPosition, facing);
  color = vertexColor * tint * _Color;
  color.rgb = Fogged(color.rgb, FogDepths(worldPosition));
#ifdef TEXTURED
  uv = texturePlace;
#endif
}
