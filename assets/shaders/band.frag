uniform vec4 _Color;
uniform vec4 _DarkColor;
uniform vec4 _LightColor;
uniform float _Glossiness;
uniform float _DitherOpacity;
uniform float _Shadow;

in vec3 vWorld;
in vec3 vNormal;
in vec3 vTangent;
in float vExposure;

const vec3 ShadowColor = vec3(0.16, 0.08, 0.20);

void main() {
    vec3 normal = normalize(vNormal);
    vec3 toCamera = normalize(uCameraPosition - vWorld);
    float facing = max(dot(normal, toCamera), 0.0);
    float opacity = _DitherOpacity * _Color.a;

    if (_Shadow > 0.5) {
        float density = smoothstep(0.1, 1.2, facing) * facing * 0.36;
        fragColor = Premultiply(vec4(ShadowColor, density * vExposure * opacity * opacity));
        return;
    }

    vec3 color = mix(_DarkColor.rgb, _LightColor.rgb, smoothstep(0.05, 0.95, dot(normal, LightDirection)));
    // A dark edge parts the band from foam of any colour and from the bands under it.
    color *= mix(0.68, 1.0, smoothstep(0.15, 0.7, facing));
    color += Highlight(normal, vWorld, _Glossiness) * 0.35;
    // The key light glints only on bands that run across it; this streak shows whichever way they run.
    vec3 along = normalize(vTangent);
    vec3 shine = normalize(toCamera + LightDirection);
    shine = normalize(shine - along * dot(shine, along));
    float streak = smoothstep(0.93, 1.0, dot(normal, shine)) * smoothstep(0.75, 0.95, facing);
    color += streak * _Glossiness * 0.42;
    fragColor = Premultiply(vec4(min(color, 1.0) * _Color.rgb, opacity));
}
