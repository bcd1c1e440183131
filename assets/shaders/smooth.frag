// Smooths the edges of a picture that was drawn with one sample a pixel. Where the brightness around a pixel
// changes sharply, the edge's direction is read from the means of the four squares of four pixels that meet
// at its corners, and the pixel takes the mean of the picture along the edge; a lone pixel unlike all around
// it, such as a gap between two faces, is mixed with them. Elsewhere it is left exactly as it is. A software
// renderer runs every line of it for every pixel, so it reads the picture seven times a pixel and no more:
// still much less than drawing each pixel four times over.
uniform sampler2D picture;
in vec2 uv;
out vec4 result;

// Clear pixels count as dark, so that the outline of a figure filmed on nothing is smoothed too.
float Brightness(vec4 color) { return dot(color.rgb, vec3(0.22, 0.44, 0.09)) + 0.25 * color.a; }

// How far along the edge it reaches, in pixels.
const float kReach = 4.0;

void main() {
  vec2 texel = 1.0 / vec2(textureSize(picture, 0));
  vec2 middle = gl_FragCoord.xy * texel;
  vec4 centre = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
  vec4 northWest = textureLod(picture, middle + vec2(-0.5, 0.5) * texel, 0.0);
  vec4 northEast = textureLod(picture, middle + vec2(0.5, 0.5) * texel, 0.0);
  vec4 southWest = textureLod(picture, middle + vec2(-0.5, -0.5) * texel, 0.0);
  vec4 southEast = textureLod(picture, middle + vec2(0.5, -0.5) * texel, 0.0);
  float m = Brightness(centre);
  float nw = Brightness(northWest), ne = Brightness(northEast), sw = Brightness(southWest), se = Brightness(southEast);
  float darkest = min(min(nw, ne), min(sw, se)), brightest = max(max(nw, ne), max(sw, se));

  // Across the change in brightness, turned a quarter: along the edge.
  vec2 along = vec2((sw + se) - (nw + ne), (nw + sw) - (ne + se));
  float damping = max(0.03125 * (nw + ne + sw + se), 1.0 / 128.0);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -kReach, kReach) * texel;
  vec4 smoothed = 0.5 * (textureLod(picture, middle - along / 6.0, 0.0) + textureLod(picture, middle + along / 6.0, 0.0));

  float threshold = max(0.02, 0.05 * max(m, brightest));
  bool lone = m > brightest + threshold || m < darkest - threshold;
  bool edge = max(m, brightest) - min(m, darkest) >= threshold;
  result = lone ? 0.25 * (northWest + northEast + southWest + southEast) : edge ? smoothed : centre;
}
