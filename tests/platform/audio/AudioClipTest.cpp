// Reading clips: the WAV sample formats, Ogg Vorbis through stb's decoder, broken files, and the
// generated sounds a fresh build provides.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "support/Fixtures.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

void Put16(std::vector<uint8_t>& b, uint16_t v) { b.push_back(v & 0xFF); b.push_back(v >> 8); }
void Put32(std::vector<uint8_t>& b, uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF); }

// A WAV file holding `values` (per sample, -1..1) in the given format.
std::vector<uint8_t> Wav(int format, int bits, int channels, int rate, const std::vector<float>& values, bool extraChunk) {
  std::vector<uint8_t> data;
  for (float v : values) {
    if (format == 3) {
      uint32_t u;
      std::memcpy(&u, &v, 4);
      Put32(data, u);
    } else if (bits == 8) {
      data.push_back(static_cast<uint8_t>(std::lround(v * 127) + 128));
    } else {
      const int32_t i = static_cast<int32_t>(std::lround(v * ((1u << (bits - 1)) - 1)));
      for (int k = 0; k < bits / 8; ++k) data.push_back((static_cast<uint32_t>(i) >> (8 * k)) & 0xFF);
    }
  }
  std::vector<uint8_t> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  if (extraChunk) {  // a LIST chunk of odd size before fmt, padded
    b.insert(b.end(), {'L', 'I', 'S', 'T'});
    Put32(b, 3);
    b.insert(b.end(), {'a', 'b', 'c', 0});
  }
  b.insert(b.end(), {'f', 'm', 't', ' '});
  Put32(b, 16);
  Put16(b, static_cast<uint16_t>(format));
  Put16(b, static_cast<uint16_t>(channels));
  Put32(b, static_cast<uint32_t>(rate));
  Put32(b, static_cast<uint32_t>(rate * channels * bits / 8));
  Put16(b, static_cast<uint16_t>(channels * bits / 8));
  Put16(b, static_cast<uint16_t>(bits));
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, static_cast<uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

}  // namespace

TEST(AudioClip, ReadsEveryWavSampleFormat) {
  const std::vector<float> values = {0.0f, 0.5f, -0.5f, 0.25f, -1.0f, 0.75f};
  struct Case { int format, bits, channels; bool extra; };
  for (Case c : {Case{1, 8, 1, false}, Case{1, 16, 1, false}, Case{1, 16, 2, true}, Case{1, 24, 2, false},
                 Case{1, 32, 1, true}, Case{3, 32, 2, false}}) {
    SCOPED_TRACE("format " + std::to_string(c.format) + ", " + std::to_string(c.bits) + " bits, " +
                 std::to_string(c.channels) + " channels");
    AudioClipPtr clip = AudioClip::FromFileData("t", Wav(c.format, c.bits, c.channels, 22050, values, c.extra));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->samples(), values.size() / c.channels);
    const std::vector<int16_t> data = clip->Samples();
    ASSERT_EQ(data.size(), values.size());
    const float tolerance = c.bits == 8 ? 1.0f / 120 : 1.0f / 30000;
    for (size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(data[i] / 32767.0f, values[i], tolerance) << i;
  }
}

static std::vector<uint8_t> Bytes(const char* path) {
  const std::string text = test::ReadBytes(path);
  return {text.begin(), text.end()};
}

TEST(AudioClip, RefusesBrokenFilesWithAReason) {
  test::LogCapture log;
  auto& lines = log.lines;
  std::vector<uint8_t> noData = Wav(1, 16, 1, 44100, {0.1f}, false);
  noData.resize(36);  // cut before the data chunk
  struct Case { const char* name; std::vector<uint8_t> bytes; const char* reason; };
  const std::vector<Case> cases = {
      {"vacio", {}, "not a RIFF/WAVE file"},
      {"sin_datos", noData, "no data chunk"},
      {"seis_canales", Wav(1, 16, 6, 44100, std::vector<float>(12, 0.0f), false), "only mono and stereo"},
      {"adpcm", Wav(2, 16, 1, 44100, {0.0f}, false), "unsupported sample format"},
      {"ogg_roto", {'O', 'g', 'g', 'S', 1, 2, 3}, "not a readable Ogg Vorbis stream"},
      // A set-up whose sparse code book is refused half-read: the decoder's block for it must
      // not be lost (the sanitizer build's leak check sees it).
      {"ogg_libro_disperso", Bytes(VIGILIA_TEST_SOURCE_DIR "/fuzz/regressions/sound/ogg-sparse-codebook-leak.ogg"),
       "not a readable Ogg Vorbis stream"},
  };
  for (const Case& c : cases) {
    lines.clear();
    EXPECT_EQ(AudioClip::FromFileData(c.name, c.bytes), nullptr) << c.name;
    ASSERT_EQ(lines.size(), 1u) << c.name;
    EXPECT_NE(lines[0].find(c.name), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
  }
  lines.clear();
  EXPECT_EQ(AudioClip::Load("no/existe"), nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no/existe"), std::string::npos);
  log.Stop();
}

// The generator runs as part of the build, so a fresh clone has every clip the game asks for.
TEST(AudioClip, GeneratedSoundsAreThereAndSoundLikeSomething) {
  struct Case { const char* name; int channels; float minSeconds, maxSeconds; };
  for (Case c : {Case{"generated/puerta_abriendose", 1, 1, 4}, Case{"generated/puerta_golpe_1", 1, 0.5f, 3},
                 Case{"generated/piso_cruje_1", 1, 0.5f, 3}, Case{"generated/paso_1", 1, 0.2f, 1},
                 Case{"generated/caida_metal_1", 1, 1, 4}, Case{"generated/caida_botella_1", 1, 1, 4},
                 Case{"generated/vidrio_rompiendose", 1, 1, 4}, Case{"generated/telefono_timbre", 1, 3, 5},
                 Case{"generated/suspenso_1", 2, 2, 5}, Case{"generated/ambiente_1", 2, 20, 30},
                 Case{"generated/persecucion_1", 2, 8, 20}, Case{"generated/persecucion_3", 2, 8, 20}}) {
    SCOPED_TRACE(c.name);
    AudioClipPtr clip = AudioClip::Load(c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_GE(clip->length(), c.minSeconds);
    EXPECT_LE(clip->length(), c.maxSeconds);
    double sum = 0;
    int peak = 0;
    const std::vector<int16_t> data = clip->Samples();
    EXPECT_EQ(data.size(), clip->samples() * clip->channels());  // the header's length is the decoded one
    for (int16_t s : data) {
      sum += double(s) * s;
      peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    const double rms = std::sqrt(sum / data.size()) / 32768;
    EXPECT_GT(rms, 0.01);            // not silence
    EXPECT_LT(peak, 32767);          // normalised below full scale: no clipping
    EXPECT_GT(peak, 32768 * 0.5);    // and not left faint
  }
  // Same name, same clip: loaded once. Its own name is the file's; scenes keep the asset name.
  AudioClipPtr paso = AudioClip::Load("generated/paso_1");
  EXPECT_EQ(paso, AudioClip::Load("generated/paso_1"));
  EXPECT_EQ(paso->name(), "paso_1");
  EXPECT_EQ(paso->assetName(), "generated/paso_1");
}

TEST(AudioClip, MusicBedsLoopWithoutAJump) {
  // The ambience and the chase loop forever; the seam must not click.
  for (const char* name : {"generated/ambiente_1", "generated/ambiente_2", "generated/persecucion_1", "generated/persecucion_2"}) {
    SCOPED_TRACE(name);
    AudioClipPtr clip = AudioClip::Load(name);
    ASSERT_NE(clip, nullptr);
    const std::vector<int16_t> d = clip->Samples();
    const size_t n = d.size();
    // The step across the seam is no bigger than the steps inside the clip.
    int largestStep = 0;
    for (size_t i = 2; i < n; ++i) largestStep = std::max(largestStep, std::abs(d[i] - d[i - 2]));
    for (int c = 0; c < 2; ++c) EXPECT_LE(std::abs(d[c] - d[n - 2 + c]), largestStep) << "channel " << c;
  }
}
