in vec4 vColor;
// The point from the shape's centre, and half the shape's size.
in vec4 vExtra;
// The corner radius and the width of the edge.
in vec3 vNormal;
// The width of the outline (0 for a filled shape) and the height of the lip.
in vec2 vUv;

void main() {
    fragColor = RoundedShape(vColor, vExtra, vNormal.xy, vUv);
}
