/*
 * Keeps the running cameras in the order they were enabled and maps between world and screen. When
 * the last one is disabled, the one before it becomes the main camera again.
 */
#include "engine/scene/camera.h"

#include "engine/scene/scene.h"

namespace {

std::vector<Camera*> runningCameras;

}  // namespace

Camera* Camera::Main() {
    return runningCameras.empty() ? nullptr : runningCameras.back();
}

Node* Camera::Subject() const {
    return subject ? subject.Get() : Scene::World();
}

Transform Camera::View() const {
    const Vec2 middle = Scene::ScreenSize() / 2;
    // Pixels per world unit: a screen 1080 high and a size of 5.4 give 540 / 5.4 = 100.
    const float zoom = middle.y / orthographicSize;
    return Transform::From(middle - GetNode()->WorldPosition() * zoom, 0, {zoom, zoom});
}

Rect Camera::VisibleRect() const {
    return View().Inverse().Apply(Rect{{}, Scene::ScreenSize()});
}

void Camera::OnEnable() {
    runningCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(runningCameras, this);
}

void CameraFixWidth::OnStart() {
    const Vec2 screen = Scene::ScreenSize();
    if (Camera* camera = Camera::Main()) {
        camera->SetOrthographicSize(FIX_WIDTH * 0.5f / (screen.x / screen.y));
    }
}
