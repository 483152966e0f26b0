out vec3 vLocal;
out vec3 vWorld;
out vec3 vNormal;

void main() {
    vLocal = aPosition;
    vWorld = WorldPosition();
    vNormal = uNormalMatrix * aNormal;
    gl_Position = ToClip(vWorld);
}
