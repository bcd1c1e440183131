// The inputs of every vertex shader that draws a mesh, and the way from them into the world.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texturePlace;
layout(location = 3) in vec4 vertexColor;
// Two bones, the weight of the second, and the glow; the last two of 255.
layout(location = 4) in vec4 extras;
layout(location = 5) in mat4x3 objectToWorld;
layout(location = 9) in vec4 tint;

uniform mat4 worldToClip;

#ifdef SKINNED
uniform vec4 boneRows[96];

mat3x4 Bone(float number) {
  int row = int(number) * 3;
  return mat3x4(boneRows[row], boneRows[row + 1], boneRows[row + 2]);
}
#endif

void PlaceInWorld(out vec3 worldPosition, out vec3 worldNormal) {
  vec3 posed = position;
  vec3 facing = normal;
#ifdef SKINNED
  float blend = extras.z / 255.0;
  mat3x4 pose = Bone(extras.x) * (1.0 - blend) + Bone(extras.y) * blend;
  posed = vec4(position, 1.0) * pose;
  facing = vec4(normal, 0.0) * pose;
#endif
  mat3 axes = mat3(objectToWorld);
  vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
  worldPosition = objectToWorld * vec4(posed, 1.0);
  worldNormal = normalize(axes * (facing / max(squaredScale, 1e-12)));
  gl_Position = worldToClip * vec4(worldPosition, 1.0);
}
