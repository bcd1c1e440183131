// Streaks the picture away from a point. "_Progress" grows with the screen's density.
uniform sampler2D _MainTex;
uniform vec2 _Center;
uniform float _Progress;
uniform float _ScreenDensity;
in vec2 uv;
out vec4 result;

void main() {
  const int taps = 6;
  vec2 stride = (_Center - uv) * _Progress / (_ScreenDensity * float(taps));
  result = vec4(0.0);
  for (int i = 0; i < taps; ++i) result += texture(_MainTex, uv + stride * float(i)) / float(taps);
}
