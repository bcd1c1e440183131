// Inverts the colours within a circle that covers the whole picture at a progress of 1.
uniform sampler2D _MainTex;
uniform float _Progress;
uniform float _screenW;
uniform float _screenH;
uniform float _centerX;
uniform float _centerY;
in vec2 uv;
out vec4 result;

void main() {
  vec2 size = vec2(_screenW, _screenH);
  float inside = clamp(_Progress * length(size) - length((uv - vec2(_centerX, _centerY)) * size), 0.0, 1.0);
  vec3 color = texture(_MainTex, uv).rgb;
  result = vec4(mix(color, 1.0 - color, inside), 1.0);
}
