uniform float _Gloss;

in vec4 vColor;
in vec3 vWorld;
in vec3 vNormal;

void main() {
    vec3 normal = normalize(vNormal);
    fragColor = vec4(vColor.rgb * Diffuse(normal) + Highlight(normal, vWorld, _Gloss) * vColor.a, vColor.a);
}
