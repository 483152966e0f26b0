// A solved level as a sticker: its silhouette in the foam's colour, the stamp on it, a white rim and a shadow.
uniform sampler2D _MainTex;
uniform sampler2D _StampTex;
uniform vec4 _FoamColor;

in vec2 vUv;
in vec4 vColor;

const float Rim = 0.022;

float Body(vec2 uv) {
    return texture(_MainTex, uv).a;
}

float BodyWithRim(vec2 uv) {
    float cover = 0.0;
    for (int i = 0; i < 12; ++i) {
        float angle = float(i) * 0.5236;
        cover += Body(uv + Rim * vec2(cos(angle), sin(angle)));
    }
    return min(cover, 1.0);
}

void main() {
    // The picture shrinks a little, which leaves room for the rim and the shadow.
    vec2 uv = (vUv - 0.5) * 1.1 + 0.5;
    vec4 stamp = texture(_StampTex, uv);
    vec3 face = _FoamColor.rgb * (1.0 - stamp.a) + stamp.rgb;
    face *= mix(0.84, 1.0, Body(uv - vec2(0.0, 0.02)));

    vec4 color = vec4(0.23, 0.16, 0.29, 1.0) * 0.22 * BodyWithRim(uv + vec2(0.0, 0.02));
    color = mix(color, vec4(1.0), BodyWithRim(uv));
    fragColor = mix(color, vec4(face, 1.0), Body(uv)) * vColor;
}
