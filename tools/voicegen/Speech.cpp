/*
 * Runs the process's one synthesiser and gathers its output. Speak starts it if needed, points the
 * shared sink at its own vector, and Collect appends each block there as floats. Because sink and
 * rate are shared, only one Speak may run at a time.
 */
#include "Speech.h"

#include <espeak-ng/speak_lib.h>

namespace voicegen {

namespace {

int rate = 0;
std::vector<float>* sink = nullptr;

int Collect(short* wav, int count, espeak_EVENT*) {
  if (wav && sink)
    for (int i = 0; i < count; ++i) sink->push_back(static_cast<float>(wav[i]) / 32768.0f);
  return 0;
}

}  // namespace

bool StartSpeech() {
  if (rate > 0) return true;
  // Synchronous output: Synth returns once every sample has gone through the call-back.
  rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
  if (rate <= 0) return false;
  espeak_SetSynthCallback(Collect);
  return true;
}

int SpeechRate() { return rate; }

std::vector<float> Speak(const std::string& utf8, const Delivery& d) {
  std::vector<float> out;
  if (!StartSpeech()) return out;
  if (espeak_SetVoiceByName(d.voice.c_str()) != EE_OK) return out;
  espeak_SetParameter(espeakRATE, d.rate, 0);
  espeak_SetParameter(espeakPITCH, d.pitch, 0);
  espeak_SetParameter(espeakRANGE, d.range, 0);
  espeak_SetParameter(espeakVOLUME, 100, 0);
  sink = &out;
  // The size counts the terminating zero, hence the + 1.
  const espeak_ERROR e = espeak_Synth(utf8.c_str(), utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  espeak_Synchronize();
  // The sink points at a local vector, so it must be cleared before returning.
  sink = nullptr;
  if (e != EE_OK) out.clear();
  return out;
}

}  // namespace voicegen
