/*
 * Checks the counts, offsets and lengths in a TrueType file before the rasteriser follows them.
 * Check gives the bytes to a Checker, whose Run goes through the tables step by step and stops at
 * the first failure, leaving the reason in `why`. The order matters: the directory fills the table
 * list, the header step picks out the tables and the glyph count, and the location step proves the
 * offsets that the glyph step follows. The kerning and positioning tables are optional and pass
 * when absent. Tables are views into the caller's bytes, not copies.
 */
#include "platform/ui/FontValidator.h"

#include <cstdint>
#include <cstring>
#include <map>

namespace engine {
namespace {

// Composite glyphs of real fonts nest two or three deep.
constexpr int kMaxCompositeDepth = 16;

// A table's bytes; every read says whether it fell inside.
struct Table {
  const unsigned char* data = nullptr;
  size_t length = 0;
  bool present() const { return data != nullptr; }
  // Compares by subtraction because at + bytes could wrap around. With length 10, at 8 and bytes
  // 4, the test is 4 <= 2 and fails; testing `at` first keeps length - at from wrapping.
  bool Has(size_t at, size_t bytes) const { return at <= length && bytes <= length - at; }
  // The readers check nothing themselves, so the caller must have passed the same bytes through
  // Has. Values are big-endian, as in the file.
  uint32_t U8(size_t at) const { return data[at]; }
  uint32_t U16(size_t at) const { return static_cast<uint32_t>(data[at]) << 8 | data[at + 1]; }
  int32_t S16(size_t at) const { return static_cast<int16_t>(U16(at)); }
  uint32_t U32(size_t at) const { return U16(at) << 16 | U16(at + 2); }
  // Needs at <= length, or the remaining length wraps.
  Table Sub(size_t at) const { return {data + at, length - at}; }
};

class Checker {
 public:
  // Holds a pointer into the vector, which must outlive the checker unchanged.
  Checker(const std::vector<unsigned char>& d, int offset) : file_{d.data(), d.size()}, offset_(offset) {}

  bool Run() {
    // Each step relies on what the earlier ones proved, and && keeps a later one from running
    // after a failure.
    return Directory() && Header() && Metrics() && Locations() && Glyphs() && CharacterMap() && Kerning() &&
           Positioning();
  }
  std::string why;

 private:
  // Returns false so that a check can record its reason and leave in one statement.
  bool Fail(std::string text) {
    why = std::move(text);
    return false;
  }

  // The directory and every table it lists inside the file; the first of each tag is the one
  // read, as the rasteriser looks them up.
  bool Directory() {
    if (offset_ < 0 || !file_.Has(static_cast<size_t>(offset_), 12)) return Fail("no table directory");
    const size_t base = static_cast<size_t>(offset_);
    const size_t count = file_.U16(base + 4);
    if (count == 0 || !file_.Has(base + 12, 16 * count)) return Fail("the table directory lies past the end");
    for (size_t k = 0; k < count; ++k) {
      // Entries are 16 bytes after a 12-byte header: the tag at 0, the table's start at 8 and its
      // length at 12. Entry 2 therefore begins at base + 44.
      const size_t entry = base + 12 + 16 * k;
      // Starts count from the beginning of the file, not from base, which differs for a font
      // inside a collection.
      const size_t start = file_.U32(entry + 8), length = file_.U32(entry + 12);
      std::string tag(reinterpret_cast<const char*>(file_.data + entry), 4);
      if (!file_.Has(start, length)) return Fail("table '" + tag + "' lies past the end");
      // emplace leaves an existing tag alone, which is what makes the first entry win.
      tables_.emplace(tag, Table{file_.data + start, length});
    }
    return true;
  }

  Table Find(const char* tag) const {
    // A missing table comes back with null data and length 0, so present() is false and Has
    // refuses to read a single byte.
    auto it = tables_.find(tag);
    return it == tables_.end() ? Table{} : it->second;
  }

  bool Header() {
    head_ = Find("head");
    hhea_ = Find("hhea");
    hmtx_ = Find("hmtx");
    maxp_ = Find("maxp");
    cmap_ = Find("cmap");
    loca_ = Find("loca");
    glyf_ = Find("glyf");
    for (auto [table, tag] : {std::pair{&head_, "head"}, {&hhea_, "hhea"}, {&hmtx_, "hmtx"}, {&maxp_, "maxp"},
                              {&cmap_, "cmap"}})
      if (!table->present()) return Fail(std::string("no '") + tag + "' table");
    if (!glyf_.present() || !loca_.present()) return Fail("no TrueType outlines ('glyf' and 'loca' tables)");
    if (!head_.Has(0, 54)) return Fail("the 'head' table is too short");
    if (!hhea_.Has(0, 36)) return Fail("the 'hhea' table is too short");
    if (!maxp_.Has(0, 6)) return Fail("the 'maxp' table is too short");
    // Scaling to pixels divides by this value, so zero in particular must not get through.
    const uint32_t unitsPerEm = head_.U16(18);
    if (unitsPerEm < 16 || unitsPerEm > 16384) return Fail("'head' gives " + std::to_string(unitsPerEm) + " units per em");
    locFormat_ = head_.U16(50);
    if (locFormat_ > 1) return Fail("'head' names an unknown glyph location format");
    glyphs_ = maxp_.U16(4);
    if (glyphs_ == 0) return Fail("'maxp' counts no glyphs");
    return true;
  }

  bool Metrics() {
    const uint32_t longMetrics = hhea_.U16(34);
    // At least one full metric is needed because later glyphs reuse the last advance. The upper
    // bound keeps the subtraction below from wrapping.
    if (longMetrics == 0 || longMetrics > glyphs_)
      return Fail("'hhea' counts " + std::to_string(longMetrics) + " metrics for " + std::to_string(glyphs_) + " glyphs");
    // A full metric takes 4 bytes, and each glyph beyond those only 2. For 100 glyphs with 3 full
    // metrics that makes 12 + 194 = 206 bytes.
    if (!hmtx_.Has(0, 4 * size_t{longMetrics} + 2 * size_t{glyphs_ - longMetrics}))
      return Fail("the 'hmtx' table is shorter than its " + std::to_string(glyphs_) + " glyphs need");
    return true;
  }

  bool Locations() {
    const size_t entry = locFormat_ == 0 ? 2 : 4;
    // There is one entry more than there are glyphs, since a glyph ends where the next begins.
    if (!loca_.Has(0, entry * (size_t{glyphs_} + 1)))
      return Fail("the 'loca' table is shorter than its " + std::to_string(glyphs_) + " glyphs need");
    uint32_t previous = 0;
    for (uint32_t g = 0; g <= glyphs_; ++g) {
      // The short format stores half the offset: 50 means byte 100.
      const uint32_t at = locFormat_ == 0 ? loca_.U16(2 * g) * 2 : loca_.U32(4 * g);
      // Offsets that never fall and never pass the table's end let Glyph subtract neighbours
      // without wrapping. Two equal offsets mean an empty glyph.
      if (at < previous || at > glyf_.length) return Fail("glyph " + std::to_string(g) + " lies outside the 'glyf' table");
      previous = at;
    }
    return true;
  }

  Table Glyph(uint32_t g) const {
    // Relies on Locations having passed; nothing is checked again here.
    const uint32_t a = locFormat_ == 0 ? loca_.U16(2 * g) * 2 : loca_.U32(4 * g);
    const uint32_t b = locFormat_ == 0 ? loca_.U16(2 * g + 2) * 2 : loca_.U32(4 * g + 4);
    return {glyf_.data + a, b - a};
  }

  bool Glyphs() {
    state_.assign(glyphs_, 0);
    for (uint32_t g = 0; g < glyphs_; ++g)
      if (!CheckGlyph(g, 0)) return false;
    return true;
  }

  // state_: 0 not seen, 1 being checked (a composite reaching it again is a loop), 2 good.
  bool CheckGlyph(uint32_t g, int depth) {
    // A part shared by several composites is examined once, and later visits end here.
    if (state_[g] == 2) return true;
    const std::string name = "glyph " + std::to_string(g);
    if (state_[g] == 1) return Fail(name + " is a part of itself");
    if (depth > kMaxCompositeDepth) return Fail(name + " nests its parts too deep");
    // Marked before its parts are followed, so that a part leading back here is recognised as a
    // loop.
    state_[g] = 1;
    const Table t = Glyph(g);
    // A glyph without data is valid: it draws nothing, like a space.
    if (t.length > 0) {
      if (!t.Has(0, 10)) return Fail(name + " is too short");
      // A positive count means an outline of its own and a negative one a composite of other
      // glyphs; zero leaves nothing further to check.
      const int32_t contours = t.S16(0);
      if (contours > 0 && !SimpleGlyph(t, static_cast<uint32_t>(contours), name)) return false;
      if (contours < 0 && !CompositeGlyph(t, depth, name)) return false;
    }
    state_[g] = 2;
    return true;
  }

  bool SimpleGlyph(const Table& t, uint32_t contours, const std::string& name) {
    size_t at = 10;
    // The extra 2 bytes are the instruction length, which is read after the contour ends.
    if (!t.Has(at, 2 * size_t{contours} + 2)) return Fail(name + ": its contours lie past its end");
    uint32_t points = 0;
    std::vector<uint32_t> ends(contours);
    for (uint32_t c = 0; c < contours; ++c) {
      ends[c] = t.U16(at + 2 * c);
      // Strictly rising ends make the last one the highest point index, so every end can index the
      // flags below.
      if (c > 0 && ends[c] <= ends[c - 1]) return Fail(name + ": its contours do not follow one another");
    }
    points = ends.back() + 1;
    at += 2 * size_t{contours};
    // This may step beyond the glyph; the first flag's Has check catches that, as there is at
    // least one point.
    at += 2 + size_t{t.U16(at)};  // instructions
    std::vector<uint8_t> flags;
    flags.reserve(points);
    while (flags.size() < points) {
      if (!t.Has(at, 1)) return Fail(name + ": its point flags lie past its end");
      const uint8_t f = static_cast<uint8_t>(t.U8(at++));
      size_t repeat = 1;
      // Bit 8 says that the next byte counts further repeats: flag 9 followed by 3 covers four
      // points.
      if (f & 8) {
        if (!t.Has(at, 1)) return Fail(name + ": its point flags lie past its end");
        repeat += t.U8(at++);
      }
      for (size_t r = 0; r < repeat && flags.size() < points; ++r) flags.push_back(f);
    }
    size_t coordinates = 0;
    for (uint8_t f : flags) {
      // Bit 2 means a one-byte x; without it, bit 16 means x is unchanged and takes no bytes,
      // otherwise it takes two. Bits 4 and 32 do the same for y. Flag 0x12 thus needs 1 + 2 = 3
      // bytes.
      coordinates += (f & 2) ? 1 : ((f & 16) ? 0 : 2);
      coordinates += (f & 4) ? 1 : ((f & 32) ? 0 : 2);
    }
    if (!t.Has(at, coordinates)) return Fail(name + ": its coordinates lie past its end");
    // A contour that starts off the curve looks at its next point, which a lone point lacks.
    uint32_t first = 0;
    for (uint32_t end : ends) {
      if (first == end && !(flags[first] & 1)) return Fail(name + ": a contour of one point off the curve");
      first = end + 1;
    }
    return true;
  }

  bool CompositeGlyph(const Table& t, int depth, const std::string& name) {
    size_t at = 10;
    bool more = true;
    while (more) {
      if (!t.Has(at, 4)) return Fail(name + ": its parts lie past its end");
      const uint32_t flags = t.U16(at), part = t.U16(at + 2);
      at += 4;
      if (!(flags & 2)) return Fail(name + ": a part placed by matching points, which is not read");
      // Bit 1 makes the two offsets words instead of bytes. The bits tested next add a transform
      // of one, two or four 2-byte numbers. Flags 0x23 make an 8-byte part with another to follow.
      at += (flags & 1) ? 4 : 2;
      if (flags & 8) at += 2;
      else if (flags & 0x40) at += 4;
      else if (flags & 0x80) at += 8;
      if (!t.Has(0, at)) return Fail(name + ": its parts lie past its end");
      // Must come before CheckGlyph, which uses the part number as an index into state_.
      if (part >= glyphs_) return Fail(name + ": a part names glyph " + std::to_string(part) + " of " + std::to_string(glyphs_));
      if (!CheckGlyph(part, depth + 1)) return false;
      more = flags & 0x20;
    }
    return true;
  }

  // The map the rasteriser uses is the last Unicode one listed.
  bool CharacterMap() {
    if (!cmap_.Has(0, 4)) return Fail("the 'cmap' table is too short");
    const size_t count = cmap_.U16(2);
    if (!cmap_.Has(4, 8 * count)) return Fail("the 'cmap' table lists more maps than it holds");
    size_t chosen = 0;
    for (size_t k = 0; k < count; ++k) {
      const size_t record = 4 + 8 * k;
      const uint32_t platform = cmap_.U16(record), encoding = cmap_.U16(record + 2);
      // No break here: a later match replaces an earlier one.
      if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) chosen = cmap_.U32(record + 4);
    }
    // Zero can stand for "none found" because a real map cannot start on top of the table's own
    // header.
    if (chosen == 0) return Fail("the 'cmap' table has no Unicode map");
    if (!cmap_.Has(chosen, 2)) return Fail("the Unicode map lies outside the 'cmap' table");
    // Offsets within a map count from its own start, while the view runs on to the end of 'cmap'.
    const Table m = cmap_.Sub(chosen);
    switch (m.U16(0)) {
      case 0:
        if (!m.Has(0, 6)) return Fail("the Unicode map is too short");
        // The stated length includes the 6-byte header, and a smaller one must not wrap when 6 is
        // taken off.
        if (!m.Has(6, m.U16(2) > 6 ? m.U16(2) - 6 : 0)) return Fail("the Unicode map lies past the 'cmap' table");
        return true;
      case 6:
        if (!m.Has(0, 10) || !m.Has(10, 2 * size_t{m.U16(8)})) return Fail("the Unicode map lies past the 'cmap' table");
        return true;
      case 4:
        return SegmentMap(m);
      case 12:
      case 13:
        // Comparing the group count with length / 12 first keeps 12 * count from overflowing where
        // size_t has 32 bits.
        if (!m.Has(0, 16) || m.U32(12) > m.length / 12 || !m.Has(16, 12 * size_t{m.U32(12)}))
          return Fail("the Unicode map lies past the 'cmap' table");
        return true;
      default:
        return Fail("the Unicode map has format " + std::to_string(m.U16(0)) + ", which is not read");
    }
  }

  // The segment map is searched with its own search fields, and a segment may send a code
  // point to an entry of the glyph array that follows the segments.
  bool SegmentMap(const Table& m) {
    if (!m.Has(0, 14)) return Fail("the Unicode map is too short");
    const size_t segments = m.U16(6) >> 1;
    // Four arrays of 2-byte values make 8 bytes per segment, plus 2 bytes of padding after the
    // first array.
    if (segments == 0 || !m.Has(14, 8 * segments + 2)) return Fail("the Unicode map's segments lie past the 'cmap' table");
    // The search starts at rangeShift and halves searchRange entrySelector times.
    size_t searchRange = m.U16(8) >> 1, selector = m.U16(10), rangeShift = m.U16(12) >> 1;
    // Well-formed fields add up to the segment count: 39 segments give a halved searchRange of 32
    // and a rangeShift of 7.
    if (rangeShift >= segments || searchRange > segments || selector > 16)
      return Fail("the Unicode map's search fields do not fit its segments");
    size_t reach = rangeShift + searchRange;  // the furthest entry the search can look at
    if (reach > segments) return Fail("the Unicode map's search fields do not fit its segments");
    // For 3 segments these are 14, 22 and 34.
    const size_t ends = 14, starts = 14 + 2 * segments + 2, ranges = 14 + 6 * segments + 2;
    for (size_t s = 0; s < segments; ++s) {
      const uint32_t end = m.U16(ends + 2 * s), start = m.U16(starts + 2 * s), range = m.U16(ranges + 2 * s);
      // A zero range means the glyph is computed without the array, and a reversed segment holds
      // no code points.
      if (range == 0 || start > end) continue;
      // The range offset counts from its own slot. With the slot at 36, range 4 and code points 65
      // to 70, the last entry is at 36 + 4 + 10 = 50.
      const size_t last = ranges + 2 * s + range + 2 * size_t{end - start};
      if (!m.Has(last, 2)) return Fail("a segment of the Unicode map points past the 'cmap' table");
    }
    return true;
  }

  bool Kerning() {
    const Table k = Find("kern");
    if (!k.present()) return true;
    if (!k.Has(0, 12)) return Fail("the 'kern' table is too short");
    if (k.U16(2) < 1 || k.U16(8) != 1) return true;  // not a table that is read
    // Pairs start at byte 18 and take 6 bytes each: two glyphs and a distance.
    if (!k.Has(18, 6 * size_t{k.U16(10)})) return Fail("the 'kern' table's pairs lie past its end");
    return true;
  }

  // Returns false only when the table runs out of bounds. `highest` receives one more than the
  // largest index the coverage can yield, which Positioning uses to size the pair set offsets.
  bool Coverage(const Table& gpos, size_t at, size_t* highest) {
    if (!gpos.Has(at, 4)) return false;
    const size_t count = gpos.U16(at + 2);
    *highest = 0;
    switch (gpos.U16(at)) {
      case 1:
        if (!gpos.Has(at + 4, 2 * count)) return false;
        *highest = count;
        return true;
      case 2:
        if (!gpos.Has(at + 4, 6 * count)) return false;
        for (size_t r = 0; r < count; ++r) {
          const size_t rec = at + 4 + 6 * r;
          const uint32_t first = gpos.U16(rec), last = gpos.U16(rec + 2);
          // A range of glyphs 10 to 14 starting at index 3 yields indexes 3 to 7, so the bound is
          // 3 + 4 + 1 = 8.
          if (last >= first) *highest = std::max(*highest, size_t{gpos.U16(rec + 4)} + (last - first) + 1);
        }
        return true;
      default:
        return true;  // not read
    }
  }

  bool ClassTable(const Table& gpos, size_t at) {
    if (!gpos.Has(at, 4)) return false;
    switch (gpos.U16(at)) {
      case 1:
        // The count at byte 4 lies beyond the 4 bytes checked above, so it needs its own check
        // first.
        return gpos.Has(at, 6) && gpos.Has(at + 6, 2 * size_t{gpos.U16(at + 4)});
      case 2:
        return gpos.Has(at + 4, 6 * size_t{gpos.U16(at + 2)});
      default:
        return true;
    }
  }

  // Only pair adjustments are read, and only where each pair moves the first glyph's advance.
  bool Positioning() {
    const Table g = Find("GPOS");
    if (!g.present()) return true;
    const std::string bad = "the 'GPOS' table points past its end";
    if (!g.Has(0, 10)) return Fail("the 'GPOS' table is too short");
    if (g.U16(0) != 1 || g.U16(2) != 0) return true;
    const size_t list = g.U16(8);
    if (!g.Has(list, 2) || !g.Has(list + 2, 2 * size_t{g.U16(list)})) return Fail(bad);
    for (size_t i = 0, n = g.U16(list); i < n; ++i) {
      // Offsets nest: lookups count from the list, subtables from their lookup, and coverage,
      // class tables and pair sets from their subtable.
      const size_t lookup = list + g.U16(list + 2 + 2 * i);
      if (!g.Has(lookup, 6)) return Fail(bad);
      if (g.U16(lookup) != 2) continue;
      const size_t subtables = g.U16(lookup + 4);
      if (!g.Has(lookup + 6, 2 * subtables)) return Fail(bad);
      for (size_t s = 0; s < subtables; ++s) {
        const size_t table = lookup + g.U16(lookup + 6 + 2 * s);
        if (!g.Has(table, 8)) return Fail(bad);
        size_t covered = 0;
        if (!Coverage(g, table + g.U16(table + 2), &covered)) return Fail(bad);
        // The coverage is checked before this test, so it must be in bounds even in a subtable
        // whose values are skipped.
        if (g.U16(table + 4) != 4 || g.U16(table + 6) != 0) continue;
        if (g.U16(table) == 1) {
          if (!g.Has(table + 8, 2)) return Fail(bad);
          const size_t sets = g.U16(table + 8);
          // Every covered glyph's pair set offset is read before its index is checked.
          if (!g.Has(table + 10, 2 * std::max(sets, covered))) return Fail(bad);
          for (size_t p = 0; p < sets; ++p) {
            const size_t set = table + g.U16(table + 10 + 2 * p);
            // With only the first glyph's advance stored, a pair is 4 bytes: the second glyph and
            // the advance.
            if (!g.Has(set, 2) || !g.Has(set + 2, 4 * size_t{g.U16(set)})) return Fail(bad);
          }
        } else if (g.U16(table) == 2) {
          if (!g.Has(table, 16)) return Fail(bad);
          if (!ClassTable(g, table + g.U16(table + 8)) || !ClassTable(g, table + g.U16(table + 10))) return Fail(bad);
          // One 2-byte advance for each combination of first and second class: 5 by 4 classes take
          // 40 bytes.
          if (!g.Has(table + 16, 2 * size_t{g.U16(table + 12)} * g.U16(table + 14))) return Fail(bad);
        }
      }
    }
    return true;
  }

  Table file_;
  int offset_;
  std::map<std::string, Table> tables_;
  Table head_, hhea_, hmtx_, maxp_, cmap_, loca_, glyf_;
  uint32_t glyphs_ = 0, locFormat_ = 0;
  std::vector<uint8_t> state_;
};

}  // namespace

bool FontValidator::Check(const std::vector<unsigned char>& data, int offset, std::string* why) {
  Checker checker(data, offset);
  if (checker.Run()) return true;
  // Written only on failure; on success the caller's string keeps its old value.
  if (why) *why = checker.why;
  return false;
}

}  // namespace engine
