// Speaks a line with the speech synthesiser and returns its samples, unprocessed.
#pragma once

#include <string>
#include <vector>

namespace voicegen {

/// How the synthesiser is asked to speak one take.
struct Delivery {
  std::string voice;  // language and variant ("es+f4")
  int pitch = 50;     // 0..100
  int range = 50;     // 0..100, 0 is monotone
  int rate = 175;     // words a minute
};

/// Starts the synthesiser once (false when its data cannot be found). It carries some state from
/// one line into the next (and cannot be started twice in one process), so a caller that wants
/// a line to sound the same whatever was spoken before speaks each line in a process of its own.
bool StartSpeech();
/// The line spoken at the synthesiser's own rate (SpeechRate()), mono in -1..1; empty on failure.
std::vector<float> Speak(const std::string& utf8, const Delivery& d);
int SpeechRate();

}  // namespace voicegen
