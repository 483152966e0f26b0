// Varnished wood, cut from a log that lies along x. Without grain it is paint.
uniform vec4 _Color;
uniform float _Gloss;
uniform float _Grain;

in vec3 vLocal;
in vec3 vWorld;
in vec3 vNormal;

// A smooth wave between 0 and 1 with a period of 1, cheaper than a sine.
float Wave(float x) {
    return smoothstep(0.0, 1.0, abs(fract(x) * 2.0 - 1.0));
}

void main() {
    float across = vLocal.z + 0.6 * vLocal.y + 0.12 * vLocal.x + 0.55 * Wave(vLocal.x * 0.11 + vLocal.z * 0.07);
    float ring = Wave(across * 1.1 + 0.7 * Wave(across * 0.27));
    vec3 color = _Color.rgb * mix(vec3(1.0), vec3(0.86, 0.78, 0.68), ring * ring * ring * _Grain);

    vec3 normal = normalize(vNormal);
    fragColor = vec4(color * Diffuse(normal) + Highlight(normal, vWorld, _Gloss), 1.0);
}
