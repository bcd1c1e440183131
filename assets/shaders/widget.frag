in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif

out vec4 fragment;

void main() {
#ifdef TEXTURED
  fragment = vColor * texture(uTexture, vUv);
#else
  fragment = vColor;
#endif
}
