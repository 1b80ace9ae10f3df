// Lights, ambient and fog shared by the lit shaders. The renderer fills these every camera.
#define VG_MAX_LIGHTS 8
uniform int vg_LightCount;
uniform vec4 vg_LightPosition[VG_MAX_LIGHTS];   // xyz position, w type (0 directional, 1 point, 2 spot)
uniform vec4 vg_LightDirection[VG_MAX_LIGHTS];  // xyz where it shines, w cosine of half the spot cone
uniform vec4 vg_LightColor[VG_MAX_LIGHTS];      // rgb colour times intensity, w range
uniform vec3 vg_Ambient;
uniform vec3 vg_CameraPosition;
uniform vec4 vg_FogColor;
uniform vec4 vg_FogParams;                       // x mode (0 off, 1 linear, 2 exp, 3 exp2), y start, z end, w density

vec3 vgLighting(vec3 worldPos, vec3 normal, vec3 albedo, float gloss) {
  vec3 n = normalize(normal);
  vec3 toEye = normalize(vg_CameraPosition - worldPos);
  vec3 light = vg_Ambient * albedo;
  for (int i = 0; i < VG_MAX_LIGHTS; ++i) {
    if (i >= vg_LightCount) break;
    vec4 lp = vg_LightPosition[i];
    vec4 lc = vg_LightColor[i];
    vec3 l;
    float att = 1.0;
    if (lp.w < 0.5) {
      l = -normalize(vg_LightDirection[i].xyz);
    } else {
      vec3 d = lp.xyz - worldPos;
      float dist = length(d);
      l = d / max(dist, 1e-4);
      float k = clamp(1.0 - (dist * dist) / (lc.w * lc.w), 0.0, 1.0);
      att = k * k;
      if (lp.w > 1.5) {
        float c = dot(-l, normalize(vg_LightDirection[i].xyz));
        float outer = vg_LightDirection[i].w;
        att *= smoothstep(outer, mix(outer, 1.0, 0.2), c);
      }
    }
    float ndl = max(dot(n, l), 0.0);
    vec3 h = normalize(l + toEye);
    float specular = gloss > 0.0 ? pow(max(dot(n, h), 0.0), mix(8.0, 128.0, gloss)) * gloss : 0.0;
    light += (albedo * ndl + vec3(specular) * step(0.0001, ndl)) * lc.rgb * att;
  }
  return light;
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
