// Flat things are lit here, once a vertex; ROUNDED ones in each fragment.
#include "world_vertex.glsl"
#include "fog.glsl"
#include "lighting.glsl"

uniform vec4 _Color;

out vec2 fogDepths;
// What shows in the shade, and what the sun adds.
out vec4 shaded;
#if defined(ROUNDED)
out vec4 facingAndGlow;
out vec3 toEye;
#elif defined(SHADOWED)
out vec3 sunlit;
#endif
#ifdef TEXTURED
out vec2 uv;
#endif
#ifdef SHADOWED
uniform mat4 worldToShadow;
uniform vec2 shadowFade;
out vec4 shadowPlace;
out float shadowFading;
#endif

void main() {
  vec3 worldPosition, facing;
  PlaceInWorld(worldPosition, facing);
  fogDepths = FogDepths(worldPosition);
  shaded = vertexColor * tint * _Color;
  float glow = extras.w / 255.0;

#ifdef ROUNDED
  facingAndGlow = vec4(facing, glow);
  toEye = normalize(eye - worldPosition);
#else
  vec3 sun = shaded.rgb * Sunlight(facing) * (1.0 - glow);
  shaded.rgb *= mix(Ambient(facing), vec3(1.0), glow);
#ifdef SHADOWED
  sunlit = sun;
#else
  shaded.rgb += sun;
#endif
#endif

#ifdef TEXTURED
  uv = texturePlace;
#endif
#ifdef SHADOWED
  shadowPlace = worldToShadow * vec4(worldPosition, 1.0);
  shadowPlace.xyz = (shadowPlace.xyz + shadowPlace.w) * 0.5;
  shadowFading = DistanceAhead(worldPosition) * shadowFade.x + shadowFade.y;
#endif
}
