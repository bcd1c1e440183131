// Walls in the town's "_EmissionColor", as far as the vertex's alpha says; see content/scenery/parts/buildings.h.
#include "world_vertex.glsl"
#include "fog.glsl"
#include "lighting.glsl"

uniform vec3 _EmissionColor;

out vec2 fogDepths;
out vec2 windowPlace;
out vec3 wall;
// What a bright window shows, and how late it is: the darker a town's walls are, the more lamps are on.
flat out vec4 paneAndNight;

void main() {
  vec3 worldPosition, facing;
  PlaceInWorld(worldPosition, facing);
  fogDepths = FogDepths(worldPosition);
  windowPlace = texturePlace;

  vec3 paint = vertexColor.rgb * mix(vec3(1.0), _EmissionColor, vertexColor.a);
  wall = paint * mix(Ambient(facing) + Sunlight(facing) * 1.3, vec3(1.0), extras.w / 255.0);

  const vec3 lamp = vec3(1.0, 0.86, 0.52);
  float night = 1.0 - smoothstep(0.25, 0.45, dot(_EmissionColor, vec3(0.3, 0.6, 0.1)));
  paneAndNight = vec4(mix(mix(wall, fogColor * 0.6 + 0.4, 0.66), lamp, night), night);
}
