#version 330 core
// A worn video tape: rows pushed sideways (_OffsetDistortion), colour channels apart
// (_OffsetColor), the picture jumping vertically (_OffsetPosY) and a noise picture
// (_SecondaryTex, drifting by _OffsetNoiseX/_OffsetNoiseY) laid over with _Intensity.
#include "common/vhs.glsl"
layout(location = 0) out vec4 o_Color;
void main() { o_Color = vec4(vhsColor(), 1.0); }
