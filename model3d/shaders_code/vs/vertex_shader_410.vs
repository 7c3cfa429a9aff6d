#version 410 core
layout (location = 0) in vec3 aPos;
layout (location = 1) in vec3 aNormVec;
layout (location = 2) in vec4 aColor;
layout (location = 3) in vec2 aTexCoords;
layout (location = 4) in vec3 aTangent;
layout (location = 5) in vec3 aBitangent;
layout (location = 6) in ivec4 aBoneIDs;
layout (location = 7) in vec4 aWeights;
layout (location = 8) in float aHasBone;

const int MAX_BONES = 100;
const int MAX_BONES_INFLUENCE = 4;
uniform mat4 BoneMatrices[MAX_BONES];
uniform mat3 normModelMatrix;
uniform mat4 model;
uniform mat4 view;
uniform mat4 projection;

out vec3 vertexColor;
out vec3 Norm;
out vec3 FragPos;
out vec2 TexCoords;
out mat3 TBN;

void main()
{
    vertexColor = aColor.rgb;
    TexCoords = aTexCoords;
    vec4 position = vec4(aPos, 1.0);
    vec3 normal = aNormVec;
    vec3 tangent = aTangent;
    if (aHasBone > 0.5) {
        position = vec4(0.0);
        normal = vec3(0.0);
        tangent = vec3(0.0);
        for (int j = 0; j < MAX_BONES_INFLUENCE; ++j) {
            int id = aBoneIDs[j];
            if (id == -1 || id >= MAX_BONES)
                continue;
            mat4 m = BoneMatrices[id];
            position += m * vec4(aPos, 1.0) * aWeights[j];
            normal += mat3(m) * aNormVec * aWeights[j];
            tangent += mat3(m) * aTangent * aWeights[j];
        }
    }
    vec4 world = model * position;
    FragPos = world.xyz;
    gl_Position = projection * view * world;
    Norm = normalize(normModelMatrix * normal);
    vec3 N = Norm;
    vec3 T = normalize((model * vec4(tangent, 0.0)).xyz);
    T = normalize(T - dot(T, N) * N);
    vec3 B = cross(N, T);
    TBN = mat3(T, B, N);
}
