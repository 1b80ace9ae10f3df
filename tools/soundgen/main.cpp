// soundgen: writes the game's synthesised sound clips (WAV, and Ogg Vorbis for the long music
// beds when the encoder is available) into the directory given on the command line.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#ifdef SOUNDGEN_HAVE_VORBIS
#include <vorbis/vorbisenc.h>
#endif

#include "common/GeneratorOutput.h"
#include "common/WavWriter.h"
#include "Dsp.h"
#include "Sounds.h"
#include "MenuSounds.h"
#include "PuzzleSounds.h"
#include "CreatureSounds.h"
#include "NightSounds.h"

namespace fs = std::filesystem;
using namespace soundgen;

namespace {

// Bumped whenever a sound changes, so builds regenerate.
constexpr int kVersion = 5;

#ifdef SOUNDGEN_HAVE_VORBIS
// Returns a whole Ogg Vorbis file in memory. `s` holds interleaved floats, so its size should be a
// multiple of `channels`. An empty result means the encoder refused the settings, and main then
// falls back to WAV.
std::vector<uint8_t> EncodeOgg(const std::vector<float>& s, int channels, int serial) {
  std::vector<uint8_t> out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, channels, kRate, 0.3f) != 0) return out;
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "soundgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);  // fixed serial: identical output on every build
  ogg_packet h, hc, hcode;
  // A Vorbis stream must open with these three header packets in this order: identification,
  // comment, codebooks. The flush loop below forces them out on pages of their own, so that audio
  // starts on a fresh page.
  vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
  ogg_stream_packetin(&os, &h);
  ogg_stream_packetin(&os, &hc);
  ogg_stream_packetin(&os, &hcode);
  ogg_page og;
  // A page only points into memory owned by the ogg stream, which later calls may reuse, so its
  // header and body are copied out at once.
  auto emit = [&](const ogg_page& p) {
    out.insert(out.end(), p.header, p.header + p.header_len);
    out.insert(out.end(), p.body, p.body + p.body_len);
  };
  while (ogg_stream_flush(&os, &og)) emit(og);
  // A frame is one sample per channel. With 10000 frames the loop below submits 4096, 4096 and
  // 1808, and a fourth pass finds n = 0 and ends the stream.
  const long frames = static_cast<long>(s.size()) / channels;
  const long chunk = 4096;
  bool eos = false;
  // The loop runs until the end of the stream is reached, not until the samples run out, because
  // the encoder still holds buffered audio after the last chunk.
  for (long pos = 0; !eos;) {
    const long n = std::min(chunk, frames - pos);
    if (n > 0) {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      // Vorbis wants one array per channel, so the samples are de-interleaved here. In stereo with
      // pos = 4096, i = 1 and c = 1, the source index is 4097 * 2 + 1 = 8195.
      for (long i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buf[c][i] = s[(pos + i) * channels + c];
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      pos += n;
    } else {
      // Writing zero frames tells the encoder that the input is over, so it finishes the buffered
      // audio and marks the last packet as the end of the stream.
      vorbis_analysis_wrote(&vd, 0);
    }
    // One chunk may yield no block or several, so each stage is drained before more input is
    // given: blocks, then packets, then full pages.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) {
          emit(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
    // Reached when the input is used up but no page carried the end mark. The remaining partial
    // page is forced out and eos is set regardless, so the outer loop cannot spin forever.
    if (n <= 0 && !eos) {
      while (ogg_stream_flush(&os, &og)) {
        emit(og);
        if (ogg_page_eos(&og)) eos = true;
      }
      eos = true;
    }
  }
  // Teardown runs from the dependent objects to what they rely on: the block before the dsp state,
  // and the vorbis_info last, because the dsp state refers to it.
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}
#endif

// One output file: `name` is its stem without an extension, and `make` renders the samples only
// when called. `channels` must match the interleaving that `make` returns, since nothing checks
// it.
struct Clip {
  std::string name;
  int channels;
  bool music;  // long beds: compressed when possible
  std::function<std::vector<float>()> make;
};

// The order here matters: main numbers clips by position and uses that number as the Ogg serial,
// so inserting a clip changes the bytes of the compressed ones after it.
std::vector<Clip> Catalogue() {
  std::vector<Clip> c;
  auto mono = [&](std::string n, std::function<std::vector<float>()> f) { c.push_back({std::move(n), 1, false, std::move(f)}); };
  auto stereo = [&](std::string n, bool music, std::function<std::vector<float>()> f) { c.push_back({std::move(n), 2, music, std::move(f)}); };
  // Doors.
  mono("puerta_abriendose", [] { return Creak(11, 1.6f, 35, 140, 1.0f, false); });
  mono("puerta_abriendose_y_rechinando", [] { return Creak(12, 3.0f, 60, 260, 0.8f, true); });
  mono("puerta_rechina_1", [] { return Creak(13, 1.1f, 90, 300, 0.7f, true); });
  mono("puerta_cerrandose", [] {
    std::vector<float> s = Creak(14, 0.6f, 40, 120, 1.0f, false);
    // The slam comes in 0.45 s into the 0.6 s creak. Levelling follows the mix because two summed
    // sounds can peak higher than either alone.
    MixInto(s, Slam(15, 1.0f), Samples(0.45f));
    Normalise(s, 0.95f);
    return s;
  });
  mono("puerta_cerrandose_2", [] { return DistantDoorShut(23); });
  mono("puerta_golpe_1", [] { return Slam(16, 1.0f); });
  mono("puerta_golpe_2", [] { return Slam(17, 1.4f); });
  mono("puerta_cerrada", [] { return LockedRattle(18); });
  mono("puerta_metal_abrir", [] {
    std::vector<float> s = Creak(19, 1.4f, 120, 420, 0.8f, true);
    MixInto(s, MetalHit(20, 0.7f), 0);
    Normalise(s, 0.9f);
    return s;
  });
  // Furniture and things in the hand.
  mono("cajon_abriendose", [] { return Creak(21, 0.5f, 20, 45, 1.5f, false); });
  mono("agarrarObjeto_1", [] { return Footstep(22, 0.6f); });
  // Floors and steps.
  for (int i = 1; i <= 4; ++i)
    mono("piso_cruje_" + std::to_string(i), [i] { return Creak(100 + i, 0.6f + 0.25f * i, 18 + 4 * i, 55 + 10 * i, 1.8f, false); });
  // `i` is captured by value because main calls the function long after this loop has ended. The
  // weights run from 0.98 for paso_1 to 1.22 for paso_4.
  for (int i = 1; i <= 4; ++i)
    mono("paso_" + std::to_string(i), [i] { return Footstep(200 + i, 0.9f + 0.08f * i); });
  // Things falling.
  for (int i = 1; i <= 3; ++i)
    mono("caida_metal_" + std::to_string(i), [i] { return MetalFall(300 + i, 0.7f + 0.3f * i); });
  for (int i = 1; i <= 3; ++i)
    mono("caida_botella_" + std::to_string(i), [i] { return BottleFall(400 + i); });
  mono("vidrio_rompiendose", [] { return GlassBreak(500); });
  mono("metal_1", [] { return MetalHit(601, 1.0f); });
  mono("metal_2", [] { return MetalHit(602, 1.6f); });
  // The shotgun, the drone and the small lids and hatches.
  mono("escopeta_disparo", [] { return Gunshot(1101); });
  mono("escopeta_recarga", [] { return ShellLoad(1102); });
  mono("escopeta_vacia", [] { return EmptyClick(1103); });
  mono("dron_motor", [] { return Motor(1104, 2.0f); });
  mono("abrir_puerta_pequena_1", [] { return Creak(1105, 0.9f, 70, 240, 0.7f, false); });
  mono("cerrar_compuerta", [] {
    std::vector<float> s = MetalHit(1106, 1.4f);
    MixInto(s, Slam(1107, 0.8f), 0, 0.6f);
    Normalise(s, 0.95f);
    return s;
  });
  // The telephone.
  mono("telefono_timbre", [] { return PhoneRing(); });
  // Stings, ambience and the chase.
  stereo("suspenso_1", true, [] { return Sting(701, 3.0f, 110); });
  stereo("suspenso_2", true, [] { return Sting(702, 2.2f, 82.4f); });
  stereo("suspenso_3", true, [] { return Sting(703, 4.0f, 65.4f); });
  stereo("ambiente_1", true, [] { return Drone(801, 24.0f, 55); });
  stereo("ambiente_2", true, [] { return Drone(802, 24.0f, 49); });
  // File names count from 1 while the version passed to Chase counts from 0: persecucion_1 is
  // version 0 with seed 900.
  for (int v = 0; v < 3; ++v)
    stereo("persecucion_" + std::to_string(v + 1), true, [v] { return Chase(900 + v, v); });
  // Menu interface sounds (selection ticks and the panel whoosh).
  mono("seleccionar_1", [] { return MenuTick(1001, 1320, false); });
  mono("seleccionar_2", [] { return MenuTick(1002, 990, true); });
  mono("whoosh", [] { return Whoosh(1003, 0.55f); });
  // The menu doll and the comic.
  mono("tecleando", [] { return Typing(1004, 9.0f); });
  mono("murmullo", [] { return Murmur(1005, 2.6f); });
  mono("golpear_y_abrir_puerta", [] { return KnockAndDoor(1006); });
  stereo("musica_comic", true, [] { return ComicMusic(1007, 24.0f); });
  // The puzzles.
  mono("baulAbriendose", [] { return ChestOpen(1101); });
  mono("abrirCajaFuerte", [] { return SafeOpen(1102); });
  mono("colocarObjeto", [] { return PlaceObject(1103); });
  mono("voces_1", [] { return Choir(1104, 4.0f, 98.0f); });
  mono("maquina_ingresar_moneda", [] { return CoinDrop(1105); });
  mono("maquina_loop_mover", [] { return MotorLoop(1106, 2.0f); });
  mono("maquina_comenzar", [] { return Jingle(1107, true); });
  mono("maquina_ganaste", [] { return Jingle(1108, false); });
  mono("expulsar_muñeco", [] { return Eject(1109); });
  mono("bajar_palanca", [] { return Lever(1110); });
  mono("marcador_girar", [] { return DialTurn(1112); });
  // Pushed directly because this clip is mono yet compressed, and the mono helper always sets
  // `music` to false.
  c.push_back({"maquina_musica", 1, true, [] { return MachineTune(1113, 4); }});
  // Played at the door's place, so it is mono: both sides of the sting mixed down.
  mono("estas_muerto", [] {
    const std::vector<float> s = Sting(1111, 2.2f, 61.7f);
    std::vector<float> m(s.size() / 2);
    // Frame 3 averages samples 6 and 7. The factor 0.5 keeps the sum of both sides within the
    // range of the input.
    for (size_t i = 0; i < m.size(); ++i) m[i] = 0.5f * (s[2 * i] + s[2 * i + 1]);
    return m;
  });
  // The catch, the toy car and the whispers of the house.
  mono("acuchillar", [] { return Stab(1301); });
  mono("cuerpo_golpeando_suelo", [] { return BodyFall(1302); });
  mono("autoDeJuguete", [] { return ToyCar(1303, 2.6f); });
  stereo("voces_ambiente", true, [] { return Whispers(1304, 16.0f); });
  // The cats and the bats.
  mono("ronroneo", [] { return Purr(1201, 4.4f); });
  mono("maullido", [] { return Meow(1202, 0.75f, 620); });
  mono("maullido_2", [] { return Meow(1203, 1.0f, 520); });
  mono("gato_atacar", [] { return CatAttack(1204); });
  mono("razgunada", [] { return Scratching(1205); });
  mono("gato_muere", [] { return CatDeath(1206); });
  // The three screeches step down in their last argument: 7600, 7000, 6400.
  for (int i = 1; i <= 3; ++i)
    mono("murcielago_chillido_" + std::to_string(i), [i] { return BatScreech(1210 + i, 3 + i, 8200.0f - 600 * i); });
  mono("murcielago_aleteo", [] { return WingBeats(1220, 2.0f, 9.0f); });
  return c;
}

}  // namespace

// Renders, encodes and writes one clip at a time, so only one clip's samples are held at once.
// Without an output it returns `exitCode`, which stays 0 unless OpenOutput changes it.
int main(int argc, char** argv) {
  int exitCode = 0;
  const std::optional<generator::Output> output = generator::OpenOutput("soundgen", argc, argv, exitCode);
  if (!output) return exitCode;
  const fs::path& dir = output->dir;
  const bool list = output->list;
  // Passing an error code keeps fs::remove from throwing. A file that does not exist is no error,
  // and the result is not looked at.
  std::error_code ec;
  int serial = 1;
  size_t total = 0;
  for (const Clip& clip : Catalogue()) {
    std::vector<float> s = clip.make();
    std::vector<uint8_t> bytes;
    std::string file = clip.name + ".wav";
#ifdef SOUNDGEN_HAVE_VORBIS
    if (clip.music) {
      bytes = EncodeOgg(s, clip.channels, serial);
      file = clip.name + ".ogg";
    }
#endif
    // Counts WAV clips too, so a music clip's serial depends only on its place in the catalogue.
    ++serial;
    // Empty for clips that are not music, for builds without the encoder and after a failed
    // encode. The name is set again because the Ogg branch may have changed it.
    if (bytes.empty()) {
      bytes = generator::EncodeWav(s, clip.channels, kRate);
      file = clip.name + ".wav";
    }
    // Only one form of each clip may exist, or the loader could pick a stale one.
    for (const char* ext : {".wav", ".ogg"})
      if (clip.name + ext != file) fs::remove(dir / (clip.name + ext), ec);
    // A failed write stops the run before the stamp is written; clips already written stay in
    // place.
    if (!generator::WriteAtomically(dir / file, bytes)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", (dir / file).c_str());
      return 1;
    }
    total += bytes.size();
    // The length comes from the raw samples, so it is the same for WAV and Ogg. The float cast
    // avoids integer division.
    if (list) std::printf("%-34s %6.2f s  %7zu bytes\n", file.c_str(), s.size() / float(clip.channels) / kRate, bytes.size());
  }
  // Written last, so this run stamps the directory only after its clips have been written.
  std::ofstream stamp(dir / ".soundgen-stamp");
  stamp << "soundgen " << kVersion << "\n";
  if (list) std::printf("total %zu bytes\n", total);
  return 0;
}
