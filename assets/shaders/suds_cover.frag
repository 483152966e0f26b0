// A wave of suds that rises over the screen, with the image's colour behind its crest. At an _AnimationTime of 0
// nothing shows, and at 1 the colour covers all.
uniform float _AnimationTime;

in vec4 vColor;
in vec3 vWorld;

// Lengths are in heights of the screen.
const float Slant = 0.22;
const float CrestDepth = 0.09;
const float Bubble = 0.085;

float Hash(vec2 cell) {
    return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
}

// How far a point lies inside a band whose upper edge, at height 0, is a row of bubbles of differing sizes.
float Suds(vec2 point, float row) {
    float along = point.x / Bubble + row * 0.37 + uTime * (0.5 - row * 0.45);
    float inside = -point.y;
    for (float step = -1.0; step <= 1.0; ++step) {
        float cell = floor(along) + step;
        float radius = Bubble * (0.5 + 0.4 * Hash(vec2(mod(cell, 64.0), row)));
        inside = max(inside, radius - length(vec2((along - cell - 0.5) * Bubble, point.y)));
    }
    return inside;
}

// A loose pattern of rings with a glint, drifting upwards.
float Bubbles(vec2 point, float pixel) {
    const float across = 6.5;
    vec2 grid = (point - vec2(0.0, uTime * 0.06)) * across;
    grid.x += 0.5 * mod(floor(grid.y), 2.0);
    float luck = Hash(mod(floor(grid), 64.0));
    vec2 local = fract(grid) - 0.5 - 0.3 * (vec2(fract(luck * 7.0), fract(luck * 13.0)) - 0.5);
    float radius = 0.1 + 0.22 * luck;
    float sharpness = 1.0 / (pixel * across);
    float depth = (radius - length(local)) * sharpness;
    float body = clamp(depth, 0.0, 1.0) - 0.6 * clamp(depth - 0.022 * sharpness, 0.0, 1.0);
    float glint = clamp((0.2 * radius - length(local - vec2(-0.38, 0.38) * radius)) * sharpness, 0.0, 1.0);
    return 0.24 * body + 0.3 * glint;
}

void main() {
    float pixel = 1.0 / uScreenSize.y;
    vec2 point = vWorld.xy * pixel;
    float width = uScreenSize.x * pixel;
    float crest = mix(-Bubble, 1.0 + Slant + 2.0 * CrestDepth, _AnimationTime);
    vec2 wave = vec2(point.x, point.y + Slant * point.x / width - crest);

    vec4 deep = vec4(mix(vColor.rgb, vec3(1.0), 0.16 * point.y + Bubbles(point, pixel)), 1.0);
    fragColor = vec4(0.0);
    if (wave.y < -2.0 * CrestDepth) {
        fragColor = deep;
    } else if (wave.y < Bubble) {
        vec4 layers[3] = vec4[](vec4(1.0), mix(vColor, vec4(1.0), 0.6), deep);
        for (int row = 0; row < 3; ++row) {
            float inside = Suds(wave + vec2(0.0, float(row) * CrestDepth), float(row));
            fragColor = mix(fragColor, layers[row], clamp(inside / pixel, 0.0, 1.0));
        }
    }
}
