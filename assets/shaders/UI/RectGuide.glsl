// Darkens everything outside a rectangular hole. _Center is the hole's centre and _SliderX, _SliderY its half width
// and half height, in canvas units around the mask's centre; _Size is the mask's size in the same units.
#pragma fragment
#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform vec2 _Center;
uniform vec2 _Size;
uniform float _SliderX;
uniform float _SliderY;
in vec2 uv;
in vec4 color;
in vec2 local;
out vec4 fragColor;
void main() {
    vec2 place = (local - 0.5) * _Size;
    // The distance outside the hole, negative inside it.
    vec2 beyond = abs(place - _Center) - vec2(_SliderX, _SliderY);
    float outside = max(beyond.x, beyond.y);
    // One unit of soft edge keeps the border from looking jagged.
    float coverage = clamp(0.5 + outside, 0.0, 1.0);
    vec4 tinted = texture(_MainTex, uv) * color;
    fragColor = vec4(tinted.rgb, tinted.a * coverage);
}
