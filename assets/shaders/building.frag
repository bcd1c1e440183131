#include "fog.glsl"

in vec2 fogDepths;
// A window lies in the middle of each unit square.
in vec2 windowPlace;
in vec3 wall;
flat in vec4 paneAndNight;
out vec4 result;

void main() {
  const vec2 halfPane = vec2(0.31, 0.27);
  vec2 window = floor(windowPlace);
  vec2 inside = clamp((halfPane - abs(windowPlace - window - 0.5)) / (fwidth(windowPlace) + 1e-4) + 0.5, 0.0, 1.0);

  float chance = fract(window.x * (0.377 + window.y * 0.213) + window.y * window.y * 0.131);
  float brightness = mix(0.55 + 0.45 * chance, step(0.58, chance) * chance, paneAndNight.a);
  vec3 pane = mix(wall * 0.72, paneAndNight.rgb, brightness);
  result = vec4(Fogged(mix(wall, pane, inside.x * inside.y), fogDepths), 1.0);
}
