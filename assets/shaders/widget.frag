in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif

out vec4 fragment;

void main() {
#ifdef TEXTURED
  // The bias keeps a small icon from the blur of the next smaller mipmap.
  fragment = vColor * texture(uTexture, vUv, -0.7);
#else
  fragment = vColor;
#endif
}
