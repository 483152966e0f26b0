// Stands before every shader. Colours are as they are shown (sRGB). Textures are premultiplied, and so is what
// a fragment shader puts out.
precision highp float;
precision highp int;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uScreenSize;
// Seconds of game time.
uniform float uTime;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aExtra;

vec3 WorldPosition() {
    return (uModel * vec4(aPosition, 1.0)).xyz;
}

vec3 WorldNormal() {
    return normalize(uNormalMatrix * aNormal);
}

// The material's depth offset is part of the matrix.
vec4 ToClip(vec3 world) {
    return uViewProjection * vec4(world, 1.0);
}
#else
out vec4 fragColor;
#endif

vec4 Premultiply(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

// Towards the one key light, at the upper left of a player who looks down on the table.
const vec3 LightDirection = vec3(-0.40, 0.84, 0.3666);

// What a matt surface's colour is multiplied by: 1 where it faces up, cool and never black in the shade.
vec3 Diffuse(vec3 normal) {
    float light = dot(normal, LightDirection) * 0.5 + 0.5;
    return mix(vec3(0.50, 0.47, 0.58), vec3(1.09, 1.096, 1.076), light * light);
}

// The white to add for a gloss in 0..1.
float Highlight(vec3 normal, vec3 world, float gloss) {
    vec3 halfway = normalize(LightDirection + normalize(uCameraPosition - world));
    float facing = max(dot(normal, halfway), 0.0);
    float sharpness = 8.0 + 72.0 * gloss;
    // Close to pow(facing, sharpness), which is dear without a graphics card.
    float lobe = facing / (sharpness - sharpness * facing + facing);
    return lobe * lobe * gloss * 0.7;
}

// The signed distance from a rounded box about the origin.
float RoundedBoxDistance(vec2 point, vec2 halfSize, float radius) {
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

// Cuts a premultiplied colour to a shape of the UI. box: the point from the centre, and half the size.
// edge: the corner radius and the edge's width. trim: the outline's width (0 fills) and the lip's height.
vec4 RoundedShape(vec4 color, vec4 box, vec2 edge, vec2 trim) {
    float sharpness = 1.0 / edge.y;
    float depth = 0.5 - RoundedBoxDistance(box.xy, box.zw, edge.x) * sharpness;
    float cover = smoothstep(0.0, 1.0, depth) - sign(trim.x) * clamp(depth - trim.x * sharpness, 0.0, 1.0);
    vec2 raised = vec2(box.x, min(box.y - trim.y, 0.0));
    float lip = sign(trim.y) * clamp(0.5 + RoundedBoxDistance(raised, box.zw, edge.x) * sharpness, 0.0, 1.0);
    return color * vec4(1.0 - lip * vec3(0.14, 0.21, 0.27), 1.0) * cover;
}
