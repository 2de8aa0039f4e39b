// The picture in shades of grey, as for a button that cannot be pressed. The vertex alpha still applies.
#pragma fragment
#version 300 es
precision mediump float;
uniform sampler2D _MainTex;
in vec2 uv;
in vec4 color;
out vec4 fragColor;
void main() {
    vec4 tinted = texture(_MainTex, uv) * color;
    float grey = dot(tinted.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(vec3(grey), tinted.a);
}
