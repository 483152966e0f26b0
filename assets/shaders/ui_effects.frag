uniform sampler2D _MainTex;
uniform float _IsPicture;
uniform float _Greyness;
uniform float _Shine;
// Over the screen's pixels: -1..1 inside the stripe of light.
uniform vec3 _ShineRamp;

// As in ui_shape.frag, but that a picture has its texture coordinates in vUv.
in vec4 vColor;
in vec4 vExtra;
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;

void main() {
    vec4 color = RoundedShape(texture(_MainTex, vUv) * vColor, vExtra, vNormal.xy, vUv * (1.0 - _IsPicture));
    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), _Greyness);
    float stripe = 1.0 - smoothstep(0.2, 1.0, abs(dot(_ShineRamp, vec3(vWorld.xy, 1.0))));
    fragColor = vec4(mix(color.rgb, vec3(color.a), stripe * _Shine), color.a);
}
