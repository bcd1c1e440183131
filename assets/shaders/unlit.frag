in vec4 color;
#ifdef TEXTURED
uniform sampler2D _MainTex;
in vec2 uv;
#endif
out vec4 result;

void main() {
  result = vec4(color.rgb, 1.0);
#ifdef TEXTURED
  result *= texture(_MainTex, uv);
#endif
#ifdef BLENDED
  result *= color.a;
#else
  result.a = 1.0;
#endif
}
