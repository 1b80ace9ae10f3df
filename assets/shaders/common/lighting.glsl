// Lights, ambient and fog shared by the lit shaders. The renderer fills these every camera.
#define VG_MAX_LIGHTS 8
uniform int vg_LightCount;
uniform vec4 vg_LightPosition[VG_MAX_LIGHTS];   // xyz position, w type (0 directional, 1 point, 2 spot)
uniform vec4 vg_LightDirection[VG_MAX_LIGHTS];  // xyz where it shines (unit length), w cosine of half the spot cone
uniform vec4 vg_LightColor[VG_MAX_LIGHTS];      // rgb colour times intensity, w range
uniform vec3 vg_Ambient;
uniform vec3 vg_CameraPosition;
uniform vec4 vg_FogColor;
uniform vec4 vg_FogParams;                       // x mode (0 off, 1 linear, 2 exp, 3 exp2), y start, z end, w density

// One light's share at a pixel. Called once per light with a constant index, never from a loop
// over the array: on the software rasteriser a loop reads the light arrays per pixel lane and
// took twice as long as these eight guarded calls. The diffuse light is summed and multiplied
// by the albedo once, a lamp's direction comes from one inverse square root, and the highlight
// is worked out only for glossy materials.
void vgAddLight(int i, vec3 worldPos, vec3 n, vec3 toEye, bool glossy, float gloss, float power,
                inout vec3 diffuse, inout vec3 highlight) {
  vec4 lp = vg_LightPosition[i];
  vec4 lc = vg_LightColor[i];
  vec3 l;
  float att = 1.0;
  if (lp.w < 0.5) {
    l = -vg_LightDirection[i].xyz;
  } else {
    vec3 d = lp.xyz - worldPos;
    float dd = dot(d, d);
    l = d * inversesqrt(max(dd, 1e-8));
    float k = clamp(1.0 - dd / (lc.w * lc.w), 0.0, 1.0);
    att = k * k;
    if (lp.w > 1.5) {
      float outer = vg_LightDirection[i].w;
      att *= smoothstep(outer, mix(outer, 1.0, 0.2), dot(-l, vg_LightDirection[i].xyz));
    }
  }
  float ndl = max(dot(n, l), 0.0);
  vec3 reaching = lc.rgb * att;
  diffuse += reaching * ndl;
  if (glossy) {
    vec3 h = normalize(l + toEye);
    highlight += reaching * (pow(max(dot(n, h), 0.0), power) * gloss * step(0.0001, ndl));
  }
}

vec3 vgLighting(vec3 worldPos, vec3 normal, vec3 albedo, float gloss) {
  vec3 n = normalize(normal);
  vec3 diffuse = vg_Ambient;
  vec3 highlight = vec3(0.0);
  bool glossy = gloss > 0.0;
  vec3 toEye = glossy ? normalize(vg_CameraPosition - worldPos) : vec3(0.0);
  float power = mix(8.0, 128.0, gloss);
  if (vg_LightCount > 0) vgAddLight(0, worldPos, n, toEye, glossy, gloss, power, diffuse, highlight);
  if (vg_LightCount > 1) vgAddLight(1, worldPos, n, toEye, glossy, gloss, power, diffuse, highlight);
  if (vg_LightCount > 2) vgAddLight(2, worldPos, n, toEye, glossy, gloss, power, diffuse, highlight);
  if (vg_LightCount > 3) vgAddLight(3, worldPos, n, toEye, glossy, gloss, power, diffuse, highlight);
  if (vg_LightCount > 4) vgAddLight(4, worldPos, n, toEye, glossy, gloss, power, diffuse, highlight);
  if (vg_LightCount > 5) vgAddLight(5, worldPos, n, toEye, glossy, gloss, power, diffuse, highlight);
  if (vg_LightCount > 6) vgAddLight(6, worldPos, n, toEye, glossy, gloss, power, diffuse, highlight);
  if (vg_LightCount > 7) vgAddLight(7, worldPos, n, toEye, glossy, gloss, power, diffuse, highlight);
  return albedo * diffuse + highlight;
}

vec3 vgApplyFog(vec3 color, vec3 worldPos) {
  float mode = vg_FogParams.x;
  if (mode < 0.5) return color;
  float dist = length(vg_CameraPosition - worldPos);
  float f;
  if (mode < 1.5) f = clamp((vg_FogParams.z - dist) / max(vg_FogParams.z - vg_FogParams.y, 1e-4), 0.0, 1.0);
  else if (mode < 2.5) f = exp(-vg_FogParams.w * dist);
  else f = exp(-(vg_FogParams.w * dist) * (vg_FogParams.w * dist));
  return mix(vg_FogColor.rgb, color, f);
}
