// What stands beyond the fog: veiled by "_Haze", and lost in the fog's colour towards the horizon.
uniform vec3 fogColor;
uniform float _Haze;

in vec4 color;
in float rise;
out vec4 result;

void main() {
  float low = clamp(0.85 - rise * 15.0, 0.0, 1.0);
  result = vec4(mix(color.rgb, fogColor, mix(_Haze, 1.0, low * low)), 1.0);
#ifdef BLENDED
  result *= color.a;
#endif
}
