uniform vec4 _Color;
// Red is the shade in a pore, green the light on its far wall.
uniform sampler2D _PoreTexture;
// How deep the pores look.
uniform float _NormalMapMultiplier;
// The stamp's print, and a decal under it whose placement is an offset and a blur.
uniform sampler2D _ImageTexture;
uniform sampler2D _ImageShadowTexture;
uniform vec4 _ImageShadowColor;
uniform vec4 _ImageShadowPlacement;
uniform float _Stamping;

in vec4 vPlaces;
in vec3 vLight;

void main() {
    vec3 color = _Color.rgb;
    vec2 pore = texture(_PoreTexture, vPlaces.xy).rg * _NormalMapMultiplier;
    if (_Stamping > 0.0) {
        vec4 ink = texture(_ImageTexture, vPlaces.zw) * _Stamping;
        vec4 shadow = Premultiply(_ImageShadowColor) *
                      texture(_ImageShadowTexture, vPlaces.zw - _ImageShadowPlacement.xy, _ImageShadowPlacement.z);
        color = color * (1.0 - shadow.a) + shadow.rgb;
        color = color * (1.0 - ink.a) + ink.rgb;
        // Ink fills the pores, which keeps the picture clean.
        pore *= 1.0 - 0.55 * ink.a;
    }

    // Light that has passed through foam is tinted twice: shade is deeper in colour, not grey.
    float depth = min(vLight.y * 0.6 + pore.r * 0.6, 1.0);
    color *= mix(vec3(1.0), color * vec3(0.94, 0.92, 0.97), depth);
    color *= vLight.x * (1.0 - 0.2 * pore.r);
    fragColor = vec4(color + (1.0 - color) * (vLight.z * (1.0 - pore.r) + 0.26 * pore.g), 1.0);
}
