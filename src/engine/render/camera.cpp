/*
 * Converts between world, view and screen for a camera that looks along its object's positive z.
 * `Projection`, `ScreenPointToRay` and `WorldToScreenPoint` all take the view's extent from
 * `HalfExtent`, so what is drawn and what is picked agree; a change to the framing belongs there.
 */
#include "engine/render/camera.hpp"

#include "engine/host/app.hpp"
#include "engine/host/clear_screen.hpp"
#include "engine/scene/enabled_components.hpp"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

// At least one pixel a side, so that the divisions by it hold even for an empty window.
Vec2 ScreenSize() {
    return glm::max(App::Current().GetHost().ScreenSize(), 1);
}

/// Half the view's width and height at a distance of one.
Vec2 HalfExtent(const CameraSettings& settings, float aspect) {
    const float height = std::tan(glm::radians(settings.fieldOfView) / 2);
    if (settings.fitAspect <= 0) {
        return Vec2(aspect, 1) * height;
    }
    // With the whole screen clear, a `fitAspect` of 2 on a square screen doubles both extents,
    // which shows the full fitted width; on a wider screen the factor stays 1. A smaller clear
    // part enlarges the view further, so that the fitted view still fits within it.
    const Vec2 widening = ScreenSize() / ClearScreenSize();
    return Vec2(aspect, 1) * height * std::max(widening.y, widening.x * settings.fitAspect / aspect);
}

} // namespace

Camera* Camera::Main() {
    for (Camera* camera : EnabledComponents<Camera>::All()) {
        if (camera->Object().Tag() == MainTag) {
            return camera;
        }
    }
    return nullptr;
}

float Camera::Aspect() const {
    const Vec2 size = ScreenSize();
    return size.x / size.y;
}

Mat4 Camera::WorldToView() const {
    // `glm::translate` multiplies from the right, so a point is first moved and then turned. The
    // object's scale is left out.
    return glm::translate(glm::mat4_cast(glm::inverse(Object().Rotation())), -Object().Position());
}

Mat4 Camera::Projection(float aspect) const {
    const Vec2 half = HalfExtent(settings, aspect) * settings.nearClip;
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, settings.nearClip, settings.farClip);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec2 offset = (point / ScreenSize() * 2.0f - 1.0f) * HalfExtent(settings, Aspect());
    const Vec3 direction(offset, 1);
    // Taken before normalising, while z is 1, so that the origin lies on the near plane. Distances
    // along the ray thus start there, not at the camera.
    const Vec3 origin = direction * settings.nearClip;
    const Quat rotation = Object().Rotation();
    return {Object().Position() + rotation * origin, rotation * glm::normalize(direction)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 inView = WorldToView() * Vec4(point, 1);
    const Vec4 clip = Projection(Aspect()) * inView;
    // Clip coordinates from -1 to 1 become 0 to the screen's size, so 0 lands in the middle. Depth
    // comes from view space, where it is still in world units.
    return {(Vec2(clip) / clip.w + 1.0f) / 2.0f * ScreenSize(), inView.z};
}

void Camera::OnEnable() {
    EnabledComponents<Camera>::Add(*this);
}

void Camera::OnDisable() {
    EnabledComponents<Camera>::Remove(*this);
}

} // namespace Engine
