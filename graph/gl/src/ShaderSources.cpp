// GLSL of the six programs. No version directive: the programs read the
// fixed-function state (matrices, light 0, light model, material, vertex
// colour) through the built-in variables, and place every vertex with the
// fixed-function transform.
#include "graph/ShaderManager.h"

#include <string>

namespace {

// Per-vertex Blinn-Phong of light 0 with the given bases, put in front of the
// model, floor-clip and batch vertex programs.
const char kLight0[] = R"(
vec4 lightVertex(vec4 diffuse, vec4 ambient, vec4 globalBase, vec4 specular, float shininess)
{
    vec3 n = normalize(gl_NormalMatrix * gl_Normal);
    vec3 l = normalize(gl_LightSource[0].position.xyz);
    float NdotL = max(0.0, dot(n, l));
    vec4 color = NdotL * diffuse * gl_LightSource[0].diffuse
        + gl_LightModel.ambient * globalBase + ambient * gl_LightSource[0].ambient;
    if (NdotL > 0.0) {
        float nh = max(0.0, dot(n, normalize(gl_LightSource[0].halfVector.xyz)));
        color += specular * gl_LightSource[0].specular * pow(nh, shininess);
    }
    return color;
}
)";

} // namespace

namespace graph {

namespace {

// Vertex program of the platform grid and of the platform drain holes: the
// vertex's own coordinates go to the fragment program.
const char kFloorVertex[] = R"(
varying vec3 FloorPos;
void main()
{
    FloorPos = gl_Vertex.xyz;
    gl_FrontColor = gl_Color;
    gl_BackColor = gl_Color;
    gl_Position = ftransform();
}
)";

// Fragment program of meshes and support batches: clip band, floor colour and
// the current-height line (thinner on faces close to horizontal).
const char kModelFragment[] = R"(
uniform vec4 ColorOnFloor;
uniform float ClipUpperValue;
uniform float ClipLowerValue;
uniform float CurrHeight;
uniform vec4 CurrColor;
uniform float LineWidth;
varying vec3 ScenePos;
varying vec3 SceneNormal;
void main()
{
    float z = ScenePos.z;
    if (z < ClipLowerValue - 0.005 || z > ClipUpperValue + 0.005)
        discard;
    vec4 color = gl_Color;
    if (z > -0.005 && z < 0.005)
        color = ColorOnFloor;
    if (CurrHeight >= 0.0) {
        float dist = abs(CurrHeight - z);
        float s = length(cross(SceneNormal, vec3(0.0, 0.0, 1.0)));
        if (s > 0.0) {
            float w = s * LineWidth;
            float a = smoothstep(w - fwidth(dist), w, dist);
            color = mix(CurrColor, color, a);
        }
    }
    gl_FragColor = color;
}
)";

} // namespace

const char* const ShaderManager::gfVertexShader = kFloorVertex;

const char* const ShaderManager::gfFragmentShader = R"(
uniform float Radius;
varying vec3 FloorPos;
void main()
{
    float alpha = gl_Color.a * (1.0 - length(FloorPos) / Radius);
    gl_FragColor = vec4(gl_Color.rgb, alpha);
}
)";

// Lit from the front material; faces pointing down within the overhang
// angle take the overhang colour as their diffuse and ambient bases.
static const std::string kModelVertex = std::string(kLight0) + R"(
uniform mat4 ModelTransform;
uniform mat3 NormalTransform;
uniform vec4 OverhangColor;
uniform float OverhangSin;
uniform bool ShowOverhang;
varying vec3 ScenePos;
varying vec3 SceneNormal;
void main()
{
    ScenePos = (ModelTransform * gl_Vertex).xyz;
    vec3 t = normalize(NormalTransform * gl_Normal);
    SceneNormal = t;
    vec4 diffuse = gl_FrontMaterial.diffuse;
    vec4 ambient = gl_FrontMaterial.ambient;
    if (ShowOverhang && t.z < 0.0
        && length(cross(t, vec3(0.0, 0.0, -1.0))) <= OverhangSin + 0.000001) {
        diffuse = OverhangColor;
        ambient = OverhangColor;
    }
    vec4 color = lightVertex(diffuse, ambient, gl_FrontMaterial.ambient,
                             gl_FrontMaterial.specular, gl_FrontMaterial.shininess);
    gl_FrontColor = color;
    gl_BackColor = color;
    gl_Position = ftransform();
}
)";
const char* const ShaderManager::modelVertexShader = kModelVertex.c_str();

const char* const ShaderManager::modelFragmentShader = kModelFragment;

static const std::string kFloorClipVertex = std::string(kLight0) + R"(
uniform mat4 ModelTransform;
varying vec3 ScenePos;
void main()
{
    ScenePos = (ModelTransform * gl_Vertex).xyz;
    vec4 color = lightVertex(gl_FrontMaterial.diffuse, gl_FrontMaterial.ambient,
                             gl_FrontMaterial.ambient, gl_FrontMaterial.specular,
                             gl_FrontMaterial.shininess);
    gl_FrontColor = color;
    gl_BackColor = color;
    gl_Position = ftransform();
}
)";
const char* const ShaderManager::floorClipVertexShader = kFloorClipVertex.c_str();

// Thumbnails show nothing below the platform.
const char* const ShaderManager::floorClipFragmentShader = R"(
varying vec3 ScenePos;
void main()
{
    if (ScenePos.z < 0.0)
        discard;
    gl_FragColor = gl_Color;
}
)";

const char* const ShaderManager::gradualVertexShader = R"(
uniform mat4 ModelTransform;
uniform mat3 NormalTransform;
varying vec3 ScenePos;
varying vec3 SceneNormal;
varying vec3 EyeNormal;
void main()
{
    ScenePos = (ModelTransform * gl_Vertex).xyz;
    SceneNormal = NormalTransform * gl_Normal;
    EyeNormal = normalize(gl_NormalMatrix * gl_Normal);
    gl_Position = ftransform();
}
)";

// Colour by layer height: the 1D texture holds one texel per band (red the
// layer-height ratio, alpha the band's z as a fraction of the model height);
// the ratio found by interpolation picks a colour of the ten-step palette.
// A model without height (a range under 0.001) takes the last palette colour
// instead of dividing by zero, as do points outside the bands.
const char* const ShaderManager::gradualFragmentShader = R"(
uniform sampler1D InterpolationTexture;
uniform int InterpolationCount;
uniform float MinHeight;
uniform float MaxHeight;
uniform float CurrHeight;
uniform vec4 CurrColor;
uniform float LineWidth;
varying vec3 ScenePos;
varying vec3 SceneNormal;
varying vec3 EyeNormal;
vec3 palette(int i)
{
    if (i <= 0) return vec3(140.0, 20.0, 0.0) / 255.0;
    if (i == 1) return vec3(205.0, 44.0, 0.0) / 255.0;
    if (i == 2) return vec3(251.0, 85.0, 4.0) / 255.0;
    if (i == 3) return vec3(246.0, 151.0, 24.0) / 255.0;
    if (i == 4) return vec3(220.0, 203.0, 39.0) / 255.0;
    if (i == 5) return vec3(179.0, 236.0, 80.0) / 255.0;
    if (i == 6) return vec3(104.0, 248.0, 146.0) / 255.0;
    if (i == 7) return vec3(66.0, 227.0, 190.0) / 255.0;
    if (i == 8) return vec3(35.0, 196.0, 225.0) / 255.0;
    return vec3(14.0, 117.0, 254.0) / 255.0;
}
void main()
{
    float z = ScenePos.z;
    float range = MaxHeight - MinHeight;
    vec3 c = palette(9);
    if (z > MinHeight - 0.001 && range >= 0.001 && InterpolationCount > 1) {
        float h = (z - MinHeight) / range;
        float d = 1.0 / float(InterpolationCount);
        float s = 1.5 * d;
        for (int i = 1; i < InterpolationCount; ++i) {
            vec4 T = texture1D(InterpolationTexture, s);
            if (h <= T.a + 0.000001) {
                vec4 P = texture1D(InterpolationTexture, s - d);
                float span = T.a - P.a;
                float f = span > 0.0 ? (h - P.a) / span : 1.0;
                float L = 10.0 * (P.r + f * (T.r - P.r));
                int j = int(floor(L)) - 1;
                if (j < 0)
                    j = 0;
                if (j >= 9)
                    c = palette(9);
                else
                    c = mix(palette(j), palette(j + 1), fract(L));
                break;
            }
            s += d;
        }
    }
    float NdotL = max(0.0, dot(EyeNormal, normalize(gl_LightSource[0].position.xyz)));
    vec3 color = NdotL * c * gl_LightSource[0].diffuse.rgb + c * gl_LightSource[0].ambient.rgb
        + c * gl_LightModel.ambient.rgb;
    vec4 result = vec4(color, 1.0);
    if (CurrHeight >= MinHeight - 0.001 && CurrHeight <= MaxHeight + 0.001
        && abs(SceneNormal.z) < 0.999) {
        float dist = abs(CurrHeight - z);
        float u = max(LineWidth - fwidth(dist), LineWidth * 0.25);
        float a = smoothstep(u, LineWidth, dist);
        result = mix(CurrColor, result, a);
    }
    gl_FragColor = result;
}
)";

// As the model program, lit from the vertex colour (merged supports carry
// their colour per vertex) with the Shininess uniform as the exponent.
static const std::string kBatchVertex = std::string(kLight0) + R"(
uniform mat4 ModelTransform;
uniform mat3 NormalTransform;
uniform vec4 OverhangColor;
uniform float OverhangSin;
uniform bool ShowOverhang;
uniform float Shininess;
varying vec3 ScenePos;
varying vec3 SceneNormal;
void main()
{
    ScenePos = (ModelTransform * gl_Vertex).xyz;
    vec3 t = normalize(NormalTransform * gl_Normal);
    SceneNormal = t;
    vec4 diffuse = gl_Color;
    vec4 ambient = gl_Color;
    if (ShowOverhang && t.z < 0.0
        && length(cross(t, vec3(0.0, 0.0, -1.0))) <= OverhangSin + 0.000001) {
        diffuse = OverhangColor;
        ambient = OverhangColor;
    }
    vec4 color = lightVertex(diffuse, ambient, gl_Color, gl_Color, Shininess);
    gl_FrontColor = color;
    gl_BackColor = color;
    gl_Position = ftransform();
}
)";
const char* const ShaderManager::batchVertexShader = kBatchVertex.c_str();

const char* const ShaderManager::batchFragmentShader = kModelFragment;

const char* const ShaderManager::frameHoleVertexShader = kFloorVertex;

// Hole outlines are cut at the platform edge.
const char* const ShaderManager::frameHoleFragmentShader = R"(
uniform float Width;
uniform float Height;
varying vec3 FloorPos;
void main()
{
    if (FloorPos.x < -Width / 2.0 || FloorPos.y < -Height / 2.0 || FloorPos.x > Width / 2.0
        || FloorPos.y > Height / 2.0)
        discard;
    gl_FragColor = gl_Color;
}
)";

} // namespace graph
