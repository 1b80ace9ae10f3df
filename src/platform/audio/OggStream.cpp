/*
 * Feeds vorbisfile from a shared byte vector through read, seek and tell callbacks that move one
 * cursor, and gathers the decoded pieces into whole frames. `Open` has to succeed before reading,
 * and it resets all state, so one object can take file after file. Damage ends reading until a
 * seek or a new `Open` clears it.
 */
#include "platform/audio/OggStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace engine {

long ReadOggPiece(OggVorbis_File& file, char* out, int bytes, int channels) {
  for (;;) {
    int section = 0;
    const long n = ov_read(&file, out, bytes, 0, 2, 1, &section);
    if (n == OV_HOLE) continue;  // a gap in the stream; what follows still plays
    if (n < 0) return -1;
    if (n == 0) return 0;
    // The dropped section's samples are already in `out`; the next pass writes over them.
    if (const vorbis_info* now = ov_info(&file, section); now && now->channels != channels) continue;
    return n;
  }
}

OggStream::~OggStream() {
  if (open_) ov_clear(&file_);
}

size_t OggStream::ReadBytes(void* into, size_t size, size_t count, void* self) {
  auto* s = static_cast<OggStream*>(self);
  // A product that would overflow, or a zero size, asks for nothing; testing `size` first also
  // avoids dividing by zero.
  const size_t want = size && count <= SIZE_MAX / size ? size * count : 0;
  const size_t n = std::min(want, s->bytes_->size() - s->at_);
  std::memcpy(into, s->bytes_->data() + s->at_, n);
  s->at_ += n;
  return size ? n / size : 0;
}

int OggStream::SeekBytes(void* self, ogg_int64_t offset, int whence) {
  auto* s = static_cast<OggStream*>(self);
  const ogg_int64_t size = static_cast<ogg_int64_t>(s->bytes_->size());
  const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s->at_) : size;
  // Bounding the offset first keeps the sum below from overflowing. With 100 bytes and the cursor
  // at 40, a move of -50 passes here but lands on -10 and is refused.
  if (offset > size || offset < -size) return -1;
  const ogg_int64_t to = base + offset;
  if (to < 0 || to > size) return -1;
  s->at_ = static_cast<size_t>(to);
  return 0;
}

long OggStream::TellBytes(void* self) { return static_cast<long>(static_cast<OggStream*>(self)->at_); }

bool OggStream::Open(std::shared_ptr<const std::vector<uint8_t>> bytes, std::string* error) {
  // The old decoder goes before the bytes it reads from are replaced.
  if (open_) ov_clear(&file_);
  open_ = false;
  damaged_ = false;
  bytes_ = std::move(bytes);
  at_ = 0;
  if (!bytes_) {
    if (error) *error = "no file";
    return false;
  }
  // There is no close callback because the shared pointer owns the bytes.
  const ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
  if (const int code = ov_open_callbacks(this, &file_, nullptr, 0, callbacks); code != 0) {
    if (error) *error = "not a readable Ogg Vorbis stream (decoder error " + std::to_string(code) + ")";
    return false;
  }
  // Set before the format check, so a stream refused there still has its decoder cleared later.
  open_ = true;
  const vorbis_info* info = ov_info(&file_, -1);
  channels_ = info ? info->channels : 0;
  rate_ = info ? static_cast<int>(std::min<long>(info->rate, std::numeric_limits<int>::max())) : 0;
  if (channels_ < 1 || channels_ > 2 || rate_ < 1) {
    if (error) *error = "a stream of " + std::to_string(channels_) + " channels at " + std::to_string(rate_) + " Hz";
    return false;
  }
  return true;
}

size_t OggStream::Read(int16_t* out, size_t frames) {
  if (!open_ || damaged_) return 0;
  const size_t frameBytes = static_cast<size_t>(channels_) * sizeof(int16_t);
  const size_t wanted = frames * frameBytes;
  size_t got = 0;
  while (got < wanted) {
    // One call may give less than asked, hence the loop; the cap of 65536 bytes keeps the cast to
    // int in range.
    const long n = ReadOggPiece(file_, reinterpret_cast<char*>(out) + got, static_cast<int>(std::min<size_t>(wanted - got, 1 << 16)), channels_);
    if (n < 0) damaged_ = true;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  // Frames decoded ahead of damage are still handed over; the next call returns 0.
  return got / frameBytes;
}

bool OggStream::Seek(size_t frame) {
  if (!open_) return false;
  damaged_ = false;
  return ov_pcm_seek(&file_, static_cast<ogg_int64_t>(frame)) == 0;
}

}  // namespace engine
