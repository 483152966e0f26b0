uniform vec4 _Color;
uniform vec4 _DarkColor;
uniform vec4 _LightColor;
uniform float _Glossiness;
uniform float _DitherOpacity;
uniform float _Shadow;

in vec3 vWorld;
in vec3 vNormal;
in float vExposure;

const vec3 ShadowColor = vec3(0.16, 0.08, 0.20);

void main() {
    vec3 normal = normalize(vNormal);
    float facing = max(dot(normal, normalize(uCameraPosition - vWorld)), 0.0);
    float opacity = _DitherOpacity * _Color.a;

    if (_Shadow > 0.5) {
        float density = smoothstep(0.1, 1.2, facing) * facing * 0.36;
        fragColor = Premultiply(vec4(ShadowColor, density * vExposure * opacity * opacity));
        return;
    }

    vec3 color = mix(_DarkColor.rgb, _LightColor.rgb, smoothstep(0.05, 0.95, dot(normal, LightDirection)));
    // A dark edge parts the band from foam of any colour and from the bands under it.
    color *= mix(0.68, 1.0, smoothstep(0.15, 0.7, facing));
    color += Highlight(normal, vWorld, _Glossiness) * 1.3;
    fragColor = Premultiply(vec4(min(color, 1.0) * _Color.rgb, opacity));
}
