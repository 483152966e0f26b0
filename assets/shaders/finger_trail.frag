// A white streak with a coloured rim, which shows on pale and on dark ground alike.
uniform vec4 _RimColor;

in vec2 vUv;

void main() {
    float offCenter = abs(vUv.y * 2.0 - 1.0);
    vec3 color = mix(vec3(1.0), _RimColor.rgb, smoothstep(0.45, 0.8, offCenter));
    float opacity = (1.0 - smoothstep(0.7, 1.0, offCenter)) * (1.0 - vUv.x * vUv.x * 0.6);
    fragColor = Premultiply(vec4(color, opacity));
}
