// Textured, vertex-coloured triangles with straight alpha: sprites, images and texts. Its vertex program is the
// one that the fragment-only shaders share: it hands on the texture coordinate, the colour and the position local
// to the drawable.
#pragma vertex
#version 300 es
uniform mat4 _ViewProjection;
in vec3 inPosition;
in vec2 inUv;
in vec4 inColor;
in vec2 inLocal;
out vec2 uv;
out vec4 color;
out vec2 local;
void main() {
    uv = inUv;
    color = inColor;
    local = inLocal;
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
