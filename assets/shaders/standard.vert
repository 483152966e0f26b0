uniform vec4 _Color;

out vec2 vUv;
// The vertex colour times _Color, premultiplied.
out vec4 vColor;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vExtra;

void main() {
    vUv = aUv;
    vColor = Premultiply(aColor * _Color);
    vWorld = WorldPosition();
    vNormal = uNormalMatrix * aNormal;
    vExtra = aExtra;
    gl_Position = ToClip(vWorld);
}
