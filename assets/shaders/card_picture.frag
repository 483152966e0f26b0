// A stamped sponge as a sticker. _MainTex is the stamp, which is printed only where _ShapeTex is.
uniform sampler2D _MainTex;
uniform sampler2D _ShapeTex;
uniform vec4 _Foam;
uniform vec4 _Ink;

in vec2 vUv;
in vec4 vColor;

// Room for the outline and the shadow around a sponge that fills its picture.
const float Zoom = 1.14;
const float Outline = 0.015;
const vec2 ShadowOffset = vec2(0.0, -0.045);

float Shape(vec2 uv) {
    vec2 within = step(abs(uv - 0.5), vec2(0.5));
    return texture(_ShapeTex, uv).a * within.x * within.y;
}

float Outlined(vec2 uv) {
    float cover = 0.0;
    for (int i = 0; i < 8; ++i) {
        float angle = float(i) * 0.7854;
        cover = max(cover, Shape(uv + Outline * vec2(cos(angle), sin(angle))));
    }
    return cover;
}

void main() {
    vec2 uv = (vUv - 0.5) * Zoom + 0.5;
    vec4 stamp = texture(_MainTex, uv);
    vec4 face = stamp + _Foam * (1.0 - stamp.a);
    vec4 behind = _Ink * max(Outlined(uv), 0.2 * Shape(uv - ShadowOffset));
    fragColor = mix(behind, face, Shape(uv)) * vColor;
}
