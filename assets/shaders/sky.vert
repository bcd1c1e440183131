// One triangle behind everything.
uniform vec3 viewRight;
uniform vec3 viewUp;
uniform vec3 viewForward;

out vec3 gaze;

void main() {
  vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
  gaze = viewForward + viewRight * corner.x + viewUp * corner.y;
  gl_Position = vec4(corner, 1.0, 1.0);
}
