// An Ogg Vorbis file held in memory, decoded a little at a time: sound that plays while it is
// read instead of being decoded whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <vorbis/vorbisfile.h>

namespace engine {

/// One piece of an open Vorbis stream as 16-bit little-endian samples, at most `bytes` long: the
/// bytes read, 0 at the end, or -1 where the stream is damaged. Gaps in the stream are skipped, and
/// so are the sections of a chained stream whose channel count is not `channels` (a stream keeps
/// its first section's).
long ReadOggPiece(OggVorbis_File& file, char* out, int bytes, int channels);

class OggStream {
 public:
  OggStream() = default;
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  /// Opens the file's bytes (shared, not copied); false with the reason in `error` when they
  /// are not a readable stream of one or two channels.
  bool Open(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string* error);
  int channels() const { return channels_; }
  int rate() const { return rate_; }
  /// Up to `frames` interleaved frames into `out`; fewer only at the end of the stream or where
  /// it is damaged beyond (0 from then on).
  size_t Read(int16_t* out, size_t frames);
  /// Goes to `frame` from the start; false when the stream cannot seek there.
  bool Seek(size_t frame);

 private:
  static size_t ReadBytes(void* into, size_t size, size_t count, void* self);
  static int SeekBytes(void* self, ogg_int64_t offset, int whence);
  static long TellBytes(void* self);

  std::shared_ptr<const std::vector<uint8_t>> bytes_;
  size_t at_ = 0;
  OggVorbis_File file_{};
  bool open_ = false;
  bool damaged_ = false;
  int channels_ = 0;
  int rate_ = 0;
};

}  // namespace engine
