uniform vec3 _Color1;
uniform vec3 _Color2;
uniform float _Intensity;
uniform float _Exponent;
uniform float _Vividness;
uniform vec4 heightFogColor;

in vec3 gaze;
out vec4 result;

void main() {
  float rise = gaze.y * inversesqrt(dot(gaze, gaze));
  float haze = pow(clamp(1.0 - rise * _Intensity, 1e-4, 1.0), _Exponent);
  vec3 color = mix(_Color2, _Color1, haze);
  // Half way between two strong colours lies a dull one: give it its strength back.
  color += (color - dot(color, vec3(0.3, 0.55, 0.15))) * haze * (1.0 - haze) * _Vividness;
  result = vec4(mix(color, heightFogColor.rgb, clamp(rise * -6.0, 0.0, 1.0) * heightFogColor.a), 1.0);
}
