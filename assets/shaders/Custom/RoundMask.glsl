// Cuts the corners of a rectangle round. _Width and _Height are the rectangle's size and _RoundRadius the corners'
// radius, in the same units; the vertex's place in the rectangle says where a fragment lies.
#pragma fragment
#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform float _Width;
uniform float _Height;
uniform float _RoundRadius;
in vec2 uv;
in vec4 color;
in vec2 local;
out vec4 fragColor;
void main() {
    vec2 size = vec2(_Width, _Height);
    float radius = clamp(_RoundRadius, 0.0, min(size.x, size.y) * 0.5);
    // The distance outside the rounded rectangle, negative inside it.
    vec2 fromCentre = abs(local - 0.5) * size;
    vec2 beyond = fromCentre - (size * 0.5 - vec2(radius));
    float outside = length(max(beyond, 0.0)) - radius;
    // One unit of soft edge keeps the curve from looking jagged.
    float coverage = clamp(0.5 - outside, 0.0, 1.0);
    vec4 tinted = texture(_MainTex, uv) * color;
    fragColor = vec4(tinted.rgb, tinted.a * coverage);
}
