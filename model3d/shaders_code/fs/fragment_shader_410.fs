#version 410 core
struct Material {
    vec3 ambient;
    vec3 diffuse;
    vec3 specular;
    float shininess;
    bool useDiffuseTex;
    bool useSpecularTex;
    bool useNormalTex;
    float alpha;
};
struct Light {
    int type;
    vec3 color;
    vec3 position;
    vec3 direction;
    float constant;
    float linear;
    float quadratic;
    float cutOff;
    float outerCutOff;
};
const int MAX_LIGHTS = 10;

in vec3 vertexColor;
in vec3 Norm;
in vec3 FragPos;
in vec2 TexCoords;
in mat3 TBN;

uniform Light lights[MAX_LIGHTS];
uniform int lightCount;
uniform vec3 viewPos;
uniform Material material;
uniform sampler2D diffuseSampler;
uniform sampler2D specularSampler;
uniform sampler2D normalSampler;
uniform bool grayValueMode;
uniform bool pureColorMode;

out vec4 FragColor;

vec3 orDefault(vec3 v, vec3 fallback)
{
    return length(v) < 0.000001 ? fallback : v;
}

vec3 lightContribution(Light L, vec3 N, vec3 V, vec3 diffuseColor, vec3 specularColor)
{
    vec3 ambient = L.color * 0.2 * material.ambient * diffuseColor;
    vec3 D;
    float attenuation = 1.0;
    float spot = 1.0;
    if (L.type == 0) {
        D = normalize(-L.direction);
    } else {
        vec3 toLight = L.position - FragPos;
        float d = length(toLight);
        D = normalize(toLight);
        attenuation = 1.0 / (L.constant + L.linear * d + L.quadratic * d * d);
        if (L.type == 2) {
            float theta = dot(D, normalize(-L.direction));
            float width = L.cutOff - L.outerCutOff;
            spot = width > 0.0 ? clamp((theta - L.outerCutOff) / width, 0.0, 1.0) : (theta >= L.cutOff ? 1.0 : 0.0);
        } else if (L.type != 1) {
            return vec3(0.0);
        }
    }
    vec3 diffuse = L.color * max(dot(N, D), 0.0) * material.diffuse * diffuseColor;
    vec3 H = normalize(D + V);
    vec3 specular = L.color * pow(max(dot(N, H), 0.0), material.shininess * 4.0) * specularColor;
    return ambient * attenuation + (diffuse + specular) * attenuation * spot;
}

void main()
{
    vec3 N;
    if (material.useNormalTex) {
        vec3 n = normalize(texture(normalSampler, TexCoords).rgb * 2.0 - 1.0);
        N = normalize(TBN * n);
    } else {
        N = normalize(Norm);
    }
    vec3 V = normalize(viewPos - FragPos);
    vec4 diffuseTex = texture(diffuseSampler, TexCoords);
    vec3 diffuseColor = material.useDiffuseTex ? diffuseTex.rgb : vertexColor;
    vec3 specularColor = material.useSpecularTex ? texture(specularSampler, TexCoords).rgb : material.specular;
    float textureAlpha = material.useDiffuseTex ? diffuseTex.a : 1.0;

    vec3 result = vec3(0.0);
    if (lightCount > 0 && lightCount <= MAX_LIGHTS) {
        for (int i = 0; i < lightCount; ++i)
            result += lightContribution(lights[i], N, V, diffuseColor, specularColor);
    } else {
        vec3 ambientM = orDefault(material.ambient, vec3(0.2));
        vec3 diffuseM = orDefault(material.diffuse, vec3(0.8));
        vec3 specularM = orDefault(material.specular, vec3(0.5));
        vec3 specColor = material.useSpecularTex ? specularColor : specularM;
        float shininess = material.shininess <= 0.0 ? 32.0 : material.shininess;
        vec3 D = V;
        vec3 ambient = ambientM * diffuseColor;
        vec3 diffuse = max(dot(N, D), 0.0) * diffuseM * diffuseColor;
        vec3 R = reflect(-D, N);
        vec3 specular = pow(max(dot(V, R), 0.0), shininess) * specColor;
        result = ambient + diffuse + specular;
    }
    if (grayValueMode)
        result = vec3(vertexColor.r);
    if (pureColorMode) {
        float brightness = dot(result, vec3(0.299, 0.587, 0.114));
        result = vertexColor * brightness;
    }
    float alpha = material.alpha * textureAlpha;
    if (material.alpha < 0.95)
        alpha = max(alpha, clamp(length(result) * 1.5, 0.0, 1.0));
    FragColor = vec4(result, alpha);
}
