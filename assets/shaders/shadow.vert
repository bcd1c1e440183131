#include "world_vertex.glsl"

void main() {
  vec3 worldPosition, facing;
  PlaceInWorld(worldPosition, facing);
}
