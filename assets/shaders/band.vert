// aUv.x: world units by which the vertex is drawn in front of where it is.
// aUv.y: 1 where the rubber lies on top of things, 0 where it runs under them.
// aExtra.xyz: the way that the rubber runs.
uniform int _ZOffsetFactor;
// 1 draws the band's shadow in place of the band.
uniform float _Shadow;

out vec3 vWorld;
out vec3 vNormal;
out vec3 vTangent;
out float vExposure;

// One usual step between two layers clears the lower band's rubber.
const float LiftPerZOffset = -0.17 / 530.0;

void main() {
    vNormal = WorldNormal();
    vTangent = mat3(uModel) * aExtra.xyz;
    vExposure = aUv.y;

    // The further the rubber is lifted, the further off and the softer its shadow falls.
    float height = 1.0 + aUv.x * 0.5;
    vec3 shadowShift = vNormal * 0.1 - vec3(LightDirection.x, 0.0, LightDirection.z) * 0.17 * height;
    vWorld = WorldPosition() + shadowShift * _Shadow;

    // Along the line of sight, so that only the depth changes.
    float lift = aUv.x + aUv.y * (float(_ZOffsetFactor) * LiftPerZOffset + 0.2 * _Shadow);
    gl_Position = ToClip(vWorld + normalize(uCameraPosition - vWorld) * lift);
}
