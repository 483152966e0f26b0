uniform sampler2D _MainTex;
uniform vec2 _MainTexOffset;

in vec2 vUv;
in vec4 vColor;

void main() {
    fragColor = texture(_MainTex, vUv + _MainTexOffset) * vColor;
}
