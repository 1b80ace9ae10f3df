// voicegen: speaks every line of the doll's text table in Spanish and English, in each of its
// takes, turns the speech into the doll's voice and writes one WAV a clip; and speaks the tapes'
// notes into old cassette recordings.
//
//   voicegen TABLE OUTPUT_DIR [--only PREFIX] [--list]   write the clips (those whose name starts with PREFIX)
//   voicegen TABLE --subtitles FILE                      write the clips' entries into a subtitle file
//   voicegen --tapes TABLE OUTPUT_DIR [--list]           write each tape's recording, and its sentences'
//                                                        start times beside it (CLIP.tiempos)
//   voicegen --tapes TABLE --subtitles FILE              write the tapes' English lines and start times
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "DollVoice.h"
#include "TapeVoice.h"
#include "common/GeneratorOutput.h"
#include "common/WavWriter.h"
#include "Speech.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Bumped whenever the voice changes, so builds speak again.
constexpr int kVersion = 1;

struct Clip {
  std::string name;  // voz_LANG_CLIP_TAKE
  std::string language;
  int take = 0;
  std::string text;
  std::string subtitle;
};

/// The clip names the table gives, in table order: each line, each language, each take.
bool ReadTable(const fs::path& path, std::vector<Clip>& clips) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "voicegen: cannot read %s\n", path.c_str());
    return false;
  }
  const json t = json::parse(in, nullptr, false);
  if (t.is_discarded() || !t.contains("groups") || !t.contains("takes")) {
    std::fprintf(stderr, "voicegen: %s is not a line table\n", path.c_str());
    return false;
  }
  const int takes = t.at("takes").get<int>();
  for (const json& g : t.at("groups"))
    for (const json& l : g.at("lines"))
      for (const char* lang : {"es", "en"})
        for (int k = 0; k < takes; ++k) {
          Clip c;
          c.language = lang;
          c.take = k;
          c.name = std::string("voz_") + lang + "_" + l.at("clip").get<std::string>() + "_" + static_cast<char>('a' + k);
          c.text = l.at(lang).get<std::string>();
          c.subtitle = l.at("en").get<std::string>();
          clips.push_back(c);
        }
  return true;
}

// Each take is a different mood of the same doll: the first sing-song and childish, the second
// lower, slower and rougher, the third (if a table asks for one) a hoarse whisper.
voicegen::Delivery DeliveryOf(const Clip& c) {
  voicegen::Delivery d;
  d.voice = c.language == "es" ? "es+f4" : "en-us+f4";
  static const int pitch[] = {74, 58, 66}, range[] = {95, 55, 80}, rate[] = {128, 112, 120};
  const int k = c.take % 3;
  d.pitch = pitch[k];
  d.range = range[k];
  d.rate = rate[k];
  return d;
}

voicegen::Colour ColourOf(const Clip& c) {
  voicegen::Colour v;
  switch (c.take % 3) {
    case 0:
      break;
    case 1:
      v.shift = 1.18f;
      v.wobbleHz = 1.1f;
      v.wobbleMs = 2.6f;
      v.ringHz = 36.0f;
      v.ringDepth = 0.3f;
      v.drive = 3.0f;
      v.shadow = 0.3f;
      v.breath = 0.08f;
      v.roomSize = 0.75f;
      v.roomWet = 0.33f;
      break;
    default:
      v.shift = 1.08f;
      v.ringDepth = 0.1f;
      v.drive = 1.5f;
      v.shadow = 0.12f;
      v.breath = 0.2f;
      break;
  }
  return v;
}

uint64_t Hash(const std::string& s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char ch : s) h = (h ^ ch) * 1099511628211ull;
  return h;
}

/// Replaces the voice entries of a subtitle file (keys starting "voz_") by the table's, after
/// the others, which keep their order and text.
int WriteSubtitles(const std::vector<Clip>& clips, const fs::path& file) {
  json doc = json::object({{"lines", json::array()}});
  if (std::ifstream in(file); in) {
    doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("lines")) {
      std::fprintf(stderr, "voicegen: %s is not a subtitle file\n", file.c_str());
      return 1;
    }
  }
  json lines = json::array();
  for (const json& e : doc.at("lines"))
    if (e.value("key", "").rfind("voz_", 0) != 0) lines.push_back(e);
  for (const Clip& c : clips) lines.push_back({{"key", c.name}, {"line", json::array({c.subtitle})}});
  doc["lines"] = lines;
  if (!generator::WriteAtomically(file, doc.dump(1) + "\n")) {
    std::fprintf(stderr, "voicegen: cannot write %s\n", file.c_str());
    return 1;
  }
  return 0;
}

/// Speaks, colours and writes one clip; the exit status of its process.
int SpeakClip(const Clip& c, const fs::path& dir) {
  if (!voicegen::StartSpeech()) {
    std::fprintf(stderr, "voicegen: the speech synthesiser cannot start (is its data installed?)\n");
    return 1;
  }
  const std::vector<float> speech = voicegen::Speak(c.text, DeliveryOf(c));
  const std::vector<float> voice = voicegen::DollVoice(speech, voicegen::SpeechRate(), ColourOf(c), Hash(c.name));
  if (voice.empty()) {
    std::fprintf(stderr, "voicegen: nothing was spoken for %s (\"%s\")\n", c.name.c_str(), c.text.c_str());
    return 1;
  }
  const std::vector<uint8_t> wav = generator::EncodeWav(voice, 1, voicegen::kVoiceRate);
  if (!generator::WriteAtomically(dir / (c.name + ".wav"), wav)) {
    std::fprintf(stderr, "voicegen: cannot write %s\n", (dir / (c.name + ".wav")).c_str());
    return 1;
  }
  return 0;
}

// ---------------------------------------------------------------- the tapes

struct TapeClip {
  std::string name;  // casete_N
  std::vector<std::string> es, en;
};

bool ReadTapes(const fs::path& path, std::vector<TapeClip>& tapes) {
  std::ifstream in(path);
  const json t = in ? json::parse(in, nullptr, false) : json();
  if (t.is_discarded() || !t.is_object() || !t.contains("tapes")) {
    std::fprintf(stderr, "voicegen: %s is not a tape table\n", path.c_str());
    return false;
  }
  for (const json& e : t.at("tapes")) {
    TapeClip c;
    c.name = e.at("clip").get<std::string>();
    c.es = e.at("es").get<std::vector<std::string>>();
    c.en = e.at("en").get<std::vector<std::string>>();
    if (c.es.size() != c.en.size() || c.es.empty()) {
      std::fprintf(stderr, "voicegen: %s: tape %s has %zu Spanish and %zu English sentences; they must pair up\n",
                   path.c_str(), c.name.c_str(), c.es.size(), c.en.size());
      return false;
    }
    tapes.push_back(c);
  }
  return true;
}

// A man in his forties, tired, speaking close to a small recorder: nothing like the doll.
voicegen::Delivery TapeDelivery() {
  voicegen::Delivery d;
  d.voice = "es+m3";
  d.pitch = 34;
  d.range = 35;
  d.rate = 138;
  return d;
}

/// Speaks one tape into DIR/NAME.wav and its sentences' starts into DIR/NAME.tiempos; the exit
/// status of its process.
int SpeakTape(const TapeClip& c, const fs::path& dir) {
  if (!voicegen::StartSpeech()) {
    std::fprintf(stderr, "voicegen: the speech synthesiser cannot start (is its data installed?)\n");
    return 1;
  }
  std::vector<std::vector<float>> sentences;
  for (const std::string& s : c.es) sentences.push_back(voicegen::Speak(s, TapeDelivery()));
  const voicegen::Tape tape = voicegen::TapeVoice(sentences, voicegen::SpeechRate(), Hash(c.name));
  if (tape.samples.empty()) {
    std::fprintf(stderr, "voicegen: nothing was spoken for %s\n", c.name.c_str());
    return 1;
  }
  std::string starts;
  for (float s : tape.starts) starts += std::to_string(s) + "\n";
  if (!generator::WriteAtomically(dir / (c.name + ".wav"), generator::EncodeWav(tape.samples, 1, voicegen::kVoiceRate)) ||
      !generator::WriteAtomically(dir / (c.name + ".tiempos"), starts)) {
    std::fprintf(stderr, "voicegen: cannot write %s\n", (dir / c.name).c_str());
    return 1;
  }
  return 0;
}

/// Each tape in a process of its own, like the doll's clips.
int SpeakTapes(const std::vector<TapeClip>& tapes, const fs::path& dir, bool list) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  for (const TapeClip& c : tapes) {
    const pid_t child = ::fork();
    if (child < 0) return 1;
    if (child == 0) ::_exit(SpeakTape(c, dir));
    int status = 0;
    if (::waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    if (list) {
      std::error_code size;
      const auto bytes = fs::file_size(dir / (c.name + ".wav"), size);
      std::printf("%-14s %6.2f s\n", (c.name + ".wav").c_str(), size ? 0.0 : (bytes - 44) / 2.0 / voicegen::kVoiceRate);
    }
  }
  return 0;
}

/// Replaces the tapes' entries of a subtitle file (the clips' names and NAME_tiempos) by the
/// table's: the English lines, and the second each one starts at, read from a fresh recording.
int WriteTapeSubtitles(const std::vector<TapeClip>& tapes, const fs::path& file) {
  const fs::path dir = fs::temp_directory_path() / ("voicegen-tapes-" + std::to_string(::getpid()));
  if (SpeakTapes(tapes, dir, false) != 0) return 1;
  json doc = json::object({{"lines", json::array()}});
  if (std::ifstream in(file); in) {
    doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("lines")) {
      std::fprintf(stderr, "voicegen: %s is not a subtitle file\n", file.c_str());
      return 1;
    }
  }
  auto isTape = [&](const std::string& key) {
    for (const TapeClip& c : tapes)
      if (key == c.name || key == c.name + "_tiempos") return true;
    return false;
  };
  // The tapes' entries go before the doll's (keys "voz_"), which that writer keeps last.
  json lines = json::array(), voces = json::array();
  for (const json& e : doc.at("lines")) {
    const std::string key = e.value("key", "");
    if (isTape(key)) continue;
    (key.rfind("voz_", 0) == 0 ? voces : lines).push_back(e);
  }
  for (const TapeClip& c : tapes) {
    std::ifstream in(dir / (c.name + ".tiempos"));
    json starts = json::array();
    for (float s; in >> s;) {
      char text[16];
      std::snprintf(text, sizeof text, "%.2f", s);
      starts.push_back(text);
    }
    lines.push_back({{"key", c.name}, {"line", c.en}});
    lines.push_back({{"key", c.name + "_tiempos"}, {"line", starts}});
  }
  for (const json& e : voces) lines.push_back(e);
  std::error_code ec;
  fs::remove_all(dir, ec);
  doc["lines"] = lines;
  if (!generator::WriteAtomically(file, doc.dump(1) + "\n")) {
    std::fprintf(stderr, "voicegen: cannot write %s\n", file.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "--tapes") == 0) {
    std::vector<TapeClip> tapes;
    if (!ReadTapes(argv[2], tapes)) return 1;
    if (std::strcmp(argv[3], "--subtitles") == 0) return argc < 5 ? 2 : WriteTapeSubtitles(tapes, argv[4]);
    const bool list = argc >= 5 && std::strcmp(argv[4], "--list") == 0;
    const int status = SpeakTapes(tapes, argv[3], list);
    if (status == 0) std::ofstream(fs::path(argv[3]) / ".voicegen-tapes-stamp") << "voicegen tapes " << kVersion << "\n";
    return status;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: voicegen TABLE OUTPUT_DIR [--only PREFIX] [--list] | voicegen TABLE --subtitles FILE\n");
    return 2;
  }
  std::vector<Clip> clips;
  if (!ReadTable(argv[1], clips)) return 1;
  if (std::strcmp(argv[2], "--subtitles") == 0) {
    if (argc < 4) return 2;
    return WriteSubtitles(clips, argv[3]);
  }
  const fs::path dir = argv[2];
  std::string only;
  bool list = false;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--list") == 0) list = true;
    else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) only = argv[++i];
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "voicegen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  size_t total = 0;
  for (const Clip& c : clips) {
    if (!only.empty() && c.name.rfind(only, 0) != 0) continue;
    // Each clip is spoken by a child process of its own: the synthesiser keeps state between
    // lines, and a clip must not depend on which clips came before it.
    const pid_t child = ::fork();
    if (child < 0) {
      std::perror("voicegen: fork");
      return 1;
    }
    if (child == 0) ::_exit(SpeakClip(c, dir));
    int status = 0;
    if (::waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
    std::error_code size;
    const auto bytes = fs::file_size(dir / (c.name + ".wav"), size);
    total += size ? 0 : bytes;
    if (list) std::printf("%-34s %5.2f s  %s\n", (c.name + ".wav").c_str(), (bytes - 44) / 2.0 / voicegen::kVoiceRate, c.text.c_str());
  }
  if (only.empty()) {
    std::ofstream stamp(dir / ".voicegen-stamp");
    stamp << "voicegen " << kVersion << "\n";
  }
  if (list) std::printf("total %zu bytes\n", total);
  return 0;
}
