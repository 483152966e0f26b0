#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// What a camera wipes before it draws.
enum class ClearFlags { SolidColor, Nothing };

struct CameraSettings {
    /// Degrees from the bottom of the view to its top.
    float fieldOfView = 60;
    /// Unless 0, the view at this aspect (width / height) stays wholly visible: a narrower screen shows more
    /// above and below it, as a wider one shows more to its sides.
    float fitAspect = 0;
    float nearClip = 1;
    float farClip = 300;

    LayerMask cullingMask = AllLayers;
    /// Cameras draw in the order of their depths, the lowest first.
    int depth = 0;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor = Colors::Black;
};

/// Looks along its object's z axis and, while it is enabled, draws to the whole screen.
class Camera final : public Component {
public:
    static constexpr const char* MainTag = "MainCamera";

    explicit Camera(CameraSettings settings = {}) : settings(settings) {}

    /// The first enabled camera whose object has the `MainTag`, or null.
    static Camera* Main();

    /// The screen's width over its height.
    float Aspect() const;

    Mat4 WorldToView() const;
    Mat4 Projection(float aspect) const;

    /// From the near plane through a pixel, counted from the bottom left.
    Ray ScreenPointToRay(Vec2 point) const;
    /// The pixel in x and y; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    CameraSettings settings;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
