// The canvas widgets' default look: textured, vertex-coloured triangles with straight alpha.
#pragma fragment
#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec2 uv;
in vec4 color;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, uv) * color;
}
