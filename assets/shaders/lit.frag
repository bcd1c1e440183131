#include "fog.glsl"
#include "lighting.glsl"

uniform vec3 _EmissionColor;

in vec2 fogDepths;
in vec4 shaded;
#if defined(ROUNDED)
uniform float _Gloss;
in vec4 facingAndGlow;
in vec3 toEye;
#elif defined(SHADOWED)
in vec3 sunlit;
#endif
#ifdef TEXTURED
uniform sampler2D _MainTex;
in vec2 uv;
#endif
#ifdef SHADOWED
uniform highp sampler2DShadow shadowMap;
in vec4 shadowPlace;
in float shadowFading;
#endif
out vec4 result;

float SunSeen() {
#ifdef SHADOWED
  return clamp(max(textureProj(shadowMap, shadowPlace), shadowFading), 0.0, 1.0);
#else
  return 1.0;
#endif
}

#ifdef ROUNDED
vec3 Rounded(vec3 color) {
  vec3 facing = normalize(facingAndGlow.xyz);
  float sunSeen = SunSeen();
  float rim = 1.0 - clamp(dot(facing, toEye), 0.0, 1.0);
  rim *= rim * rim;
  float highlight = max(dot(facing, normalize(toSun + toEye)), 0.0);
  for (int i = 0; i < 5; ++i) highlight *= highlight;

  vec3 lit = color * (Ambient(facing) * 0.92 + Sunlight(facing) * 1.15 * sunSeen);
  lit += skyColor * rim * (0.2 + 0.16 * facing.y) + highlight * sunSeen * (0.1 + 0.6 * _Gloss);
  return mix(lit, color, facingAndGlow.w);
}
#endif

void main() {
  vec4 color = shaded;
#ifdef TEXTURED
  vec4 texel = texture(_MainTex, uv);
  texel.rgb /= max(texel.a, 0.004);
#else
  const vec4 texel = vec4(1.0);
#endif

#if defined(ROUNDED)
  color = vec4(Rounded(color.rgb * texel.rgb), color.a * texel.a);
#elif defined(SHADOWED)
  color = (color + vec4(sunlit * SunSeen(), 0.0)) * texel;
#else
  color *= texel;
#endif

  result = vec4(Fogged(color.rgb + _EmissionColor, fogDepths), 1.0);
#ifdef BLENDED
  result *= color.a;
#endif
}
