// The sponge's mesh is dense, so all that is smooth is worked out here and not for every pixel.
uniform float _Glossiness;
// How dark the creases are.
uniform float _VertexColorMultiplier;
uniform float _PoreScale;
uniform float _ImageScale;

// xy: in the pore tile, fixed to the foam. zw: in the stamp, which is printed from above.
out vec4 vPlaces;
// x: the light. y: how much of it has come through the foam. z: the sheen.
out vec3 vLight;

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    float crease = aExtra.x * _VertexColorMultiplier;
    float shade = 1.0 - Diffuse(normal).g;
    float underside = 1.0 - smoothstep(-0.5, 0.55, normal.y);

    vPlaces = vec4(aUv * _PoreScale, aPosition.xz * _ImageScale + 0.5);
    vLight = vec3(1.0 - 0.62 * shade - 0.17 * crease * crease - 0.10 * underside,
                  clamp(1.5 * shade + 0.55 * crease, 0.0, 1.0),
                  max(-shade, 0.0) * 0.9 + Highlight(normal, world, _Glossiness) * 0.45);
    gl_Position = ToClip(world);
}
