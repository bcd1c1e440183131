// Distance fog and height fog. Both depths are linear, so a vertex measures them and a fragment only bends them.
uniform vec3 eye;
uniform vec3 viewForward;
uniform vec3 fogColor;
uniform vec2 fogRamp;
uniform vec4 heightFogColor;
uniform vec2 heightFogRamp;

float DistanceAhead(vec3 worldPosition) { return dot(worldPosition - eye, viewForward); }

vec2 FogDepths(vec3 worldPosition) {
  return vec2(DistanceAhead(worldPosition) * fogRamp.x + fogRamp.y,
              worldPosition.y * heightFogRamp.x + heightFogRamp.y);
}

vec3 Fogged(vec3 color, vec2 depths) {
  vec2 amount = clamp(depths, 0.0, 1.0);
  amount *= 2.0 - amount;
  return mix(mix(color, fogColor, amount.x), heightFogColor.rgb, amount.y * amount.y);
}
