// The picture gives way to a colour, first where the mask is darkest.
uniform sampler2D _MainTex;
uniform sampler2D _Mask;
uniform float _Progress;
uniform float _Gradient;
uniform vec2 _Offset;
uniform vec2 _Scale;
uniform vec4 _DissolveColor;
in vec2 uv;
out vec4 result;

void main() {
  float softness = max(_Gradient, 1e-3);
  float mask = texture(_Mask, fract(uv * _Scale + _Offset)).r;
  float gone = clamp((_Progress * (1.0 + softness) - mask) / softness, 0.0, 1.0);
  result = vec4(mix(texture(_MainTex, uv).rgb, _DissolveColor.rgb, gone * _DissolveColor.a), 1.0);
}
