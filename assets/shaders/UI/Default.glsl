// The canvas widgets' default look: textured, vertex-coloured triangles with straight alpha.
#pragma vertex
#version 300 es
uniform mat4 _ViewProjection;
in vec3 inPosition;
in vec2 inUv;
in vec4 inColor;
in vec2 inLocal;
out vec2 uv;
out vec4 color;
void main() {
    uv = inUv;
    color = inColor;
    gl_Position = _ViewProjection * vec4(inPosition, 1.0);
}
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
