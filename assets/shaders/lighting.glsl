uniform vec3 toSun;
uniform vec3 sunColor;
uniform vec3 skyColor;
uniform vec3 groundColor;

vec3 Ambient(vec3 facing) { return mix(groundColor, skyColor, facing.y * 0.5 + 0.5); }

// The light reaches a little way round the edge, which keeps plain shapes soft.
vec3 Sunlight(vec3 facing) { return sunColor * clamp(dot(facing, toSun) * 0.95 + 0.12, 0.0, 1.0); }
