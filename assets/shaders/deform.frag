// Pushes the picture about by the mask's red and green, first where its blue is darkest.
uniform sampler2D _MainTex;
uniform sampler2D _DeformTexture;
uniform float _Progress;
uniform float _Gradient;
uniform float _Force;
uniform vec2 _Offset;
uniform vec2 _Scale;
in vec2 uv;
out vec4 result;

void main() {
  float softness = max(_Gradient, 1e-3);
  vec3 mask = texture(_DeformTexture, fract(uv * _Scale + _Offset)).rgb;
  float reached = clamp((_Progress * (1.0 + softness) - mask.b) / softness, 0.0, 1.0);
  result = texture(_MainTex, uv + (mask.rg * 2.0 - 1.0) * _Force * reached);
}
