/*
 * Fills and empties the engine's lists of running cameras, lights and renderers from their
 * enabling hooks, and paints the main camera's view, if there is one, in the world's drawing
 * phase.
 */
#include "engine/render/stage.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/fog.h"
#include "engine/render/gl/view_painter.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace engine {

Stage::Stage() {
  Engine::Current().Every(Phase::DrawWorld, [] {
    if (Camera* camera = Camera::Main()) PerEngine<gl::ViewPainter>().Paint(*camera);
  });
}

void Camera::OnEnabled() { PerEngine<Stage>().cameras.push_back(this); }
void Camera::OnDisabled() { std::erase(PerEngine<Stage>().cameras, this); }

void Light::OnEnabled() { PerEngine<Stage>().lights.push_back(this); }
void Light::OnDisabled() { std::erase(PerEngine<Stage>().lights, this); }

void Renderer::OnEnabled() { PerEngine<Stage>().renderers.push_back(this); }
// The list holds bare pointers, so an override that skips this would leave one to a destroyed
// renderer. `Retire` gets here through `Refresh`.
void Renderer::OnDisabled() { std::erase(PerEngine<Stage>().renderers, this); }

Fog& Fog::Current() { return PerEngine<Fog>(); }

}  // namespace engine
