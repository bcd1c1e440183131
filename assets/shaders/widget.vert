layout(location = 0) in vec4 aPlace;  // window pixels, then texture coordinates
layout(location = 1) in vec4 aColor;

uniform vec2 uWindow;

out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
  vColor = aColor;
#ifdef TEXTURED
  vUv = aPlace.zw;
#endif
  gl_Position = vec4(aPlace.xy / uWindow * 2.0 - 1.0, 0.0, 1.0);
}
