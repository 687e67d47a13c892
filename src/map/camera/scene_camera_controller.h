#pragma once

#include "engine/scene/camera.h"
#include "shell/const_define.h"

/// The camera over the island. Disabling it takes the camera out of the player's hands.
class SceneCameraController : public Component {
public:
    void OnCreate() override {
        gameCamera = GetNode()->Add<Camera>();
        SetOrthographicSize(ConstDefine::defaultCameraSize);
    }

    Vec2 CameraPosition() const { return GetNode()->LocalPosition(); }
    void SetCameraPosition(Vec2 position) { GetNode()->SetLocalPosition(position); }
    float OrthographicSize() const { return gameCamera->OrthographicSize(); }
    void SetOrthographicSize(float size) { gameCamera->SetOrthographicSize(size); }

    Camera* gameCamera = nullptr;
};
