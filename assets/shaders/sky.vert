// A grid behind everything, coloured at its corners: the sky changes so slowly across the view that a colour
// worked out for each pixel would be the same to the eye, and cost the software renderer much more.
uniform vec3 viewRight;
uniform vec3 viewUp;
uniform vec3 viewForward;
uniform vec3 _Color1;
uniform vec3 _Color2;
uniform float _Intensity;
uniform float _Exponent;
uniform float _Vividness;
uniform vec4 heightFogColor;
// Columns and rows.
uniform vec2 cells;

out vec3 color;

void main() {
  // Two triangles a cell, from the bottom left.
  int columns = int(cells.x), cell = gl_VertexID / 6, corner = gl_VertexID % 6;
  ivec2 step = ivec2(corner == 1 || corner == 4 || corner == 5, corner == 2 || corner == 3 || corner == 5);
  vec2 place = vec2(cell % columns + step.x, cell / columns + step.y) / cells * 2.0 - 1.0;
  vec3 gaze = viewForward + viewRight * place.x + viewUp * place.y;

  float rise = gaze.y * inversesqrt(dot(gaze, gaze));
  float haze = pow(clamp(1.0 - rise * _Intensity, 1e-4, 1.0), _Exponent);
  color = mix(_Color2, _Color1, haze);
  // Half way between two strong colours lies a dull one: give it its strength back.
  color += (color - dot(color, vec3(0.3, 0.55, 0.15))) * haze * (1.0 - haze) * _Vividness;
  color = mix(color, heightFogColor.rgb, clamp(rise * -6.0, 0.0, 1.0) * heightFogColor.a);
  gl_Position = vec4(place, 1.0, 1.0);
}
