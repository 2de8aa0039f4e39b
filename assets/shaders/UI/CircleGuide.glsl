// Darkens everything outside a round hole. _Center is the hole's centre and _Slider its radius, in canvas units
// around the mask's centre; _Size is the mask's size in the same units.
#pragma fragment
#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform vec2 _Center;
uniform vec2 _Size;
uniform float _Slider;
in vec2 uv;
in vec4 color;
in vec2 local;
out vec4 fragColor;
void main() {
    vec2 place = (local - 0.5) * _Size;
    // The distance outside the hole, negative inside it.
    float outside = length(place - _Center) - _Slider;
    // One unit of soft edge keeps the border from looking jagged.
    float coverage = clamp(0.5 + outside, 0.0, 1.0);
    vec4 tinted = texture(_MainTex, uv) * color;
    fragColor = vec4(tinted.rgb, tinted.a * coverage);
}
