// Rays that turn about the middle of an image. As _Radius goes from 0 to 1 they dissolve into bubbles, from the
// rim inwards.
uniform float _Radius;

in vec4 vColor;
in vec2 vUv;

const float Rays = 14.0;
const float BubblesAcross = 13.0;

void main() {
    vec2 point = vUv * 2.0 - 1.0;
    float reach = length(point);
    float wave = sin((atan(point.y, point.x) + uTime * 0.2) * Rays);
    float rays = smoothstep(-0.05, 0.05, wave) * 0.7 + 0.3;

    float bubble = length(fract(point * BubblesAcross) - 0.5);
    float bubbleSize = (1.4 * (1.0 - _Radius) - reach) * 2.0;
    float whole = smoothstep(0.0, 0.03, bubbleSize - bubble);

    fragColor = vColor * rays * whole * (1.0 - smoothstep(0.3, 1.0, reach));
}
