uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform mat4 _WorldToMask;

in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;

void main() {
    vec2 place = (_WorldToMask * vec4(vWorld, 1.0)).xy;
    vec2 within = step(abs(place - 0.5), vec2(0.5));
    float mask = texture(_MaskTex, place).a * within.x * within.y;
    fragColor = texture(_MainTex, vUv) * vColor * mask;
}
