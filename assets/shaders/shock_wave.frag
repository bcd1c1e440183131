// A ring that bends the picture as it spreads; at a progress of 1 its radius is the picture's height.
uniform sampler2D _MainTex;
uniform float _Progress;
uniform float _Width;
uniform float _Force;
uniform vec2 _Origin;
in vec2 uv;
out vec4 result;

void main() {
  vec2 size = vec2(textureSize(_MainTex, 0));
  vec2 outward = uv - _Origin;
  float radius = length(outward * size / size.y);
  float ring = 1.0 - smoothstep(0.0, max(_Width, 1e-4), abs(radius - _Progress));
  result = texture(_MainTex, uv - outward / max(radius, 1e-4) * ring * _Force * max(1.0 - _Progress, 0.0));
}
