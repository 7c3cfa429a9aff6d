#version 330 core
layout (location = 0) in vec3 aPos;
layout (location = 1) in vec3 aNormVec;
layout (location = 2) in vec4 aColor;
layout (location = 3) in vec2 aTexCoords;
layout (location = 4) in vec3 aTangent;
layout (location = 5) in vec3 aBitangent;

uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;

out vec3 vertexColor;
out vec3 FragPos;

void main()
{
    gl_Position = projection * view * model * vec4(aPos, 1.0);
    vertexColor = aColor.rgb;
    FragPos = (model * vec4(aPos, 1.0)).xyz;
}
