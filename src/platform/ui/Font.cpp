/*
 * Loads TrueType files and turns them into glyph atlases. Get resolves a name to a path and goes
 * through a shared cache to Load, which reads the whole file, has FontValidator check it and only
 * then lets stb_truetype parse it. A loaded Font keeps both the file's bytes and the parsed info,
 * which Kerning and Atlas read later. Atlas packs a fixed set of characters once per pixel size
 * and keeps the result for the font's lifetime.
 */
#include "platform/ui/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/AssetCache.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/ui/FontValidator.h"

namespace engine {

struct Font::Impl {
  stbtt_fontinfo info{};
};

// Defined here because the header only declares Impl, and destroying the unique_ptr needs the
// complete type.
Font::~Font() = default;

namespace {

const char* const kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Marks the game's texts use beyond Latin-1.
const int kExtraCodepoints[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0xFFFD};

std::string ResolveFontPath(const std::string& name) {
  if (name.empty() || name == "DejaVuSans") return kDefaultFontPath;
  std::string file = name.ends_with(".ttf") ? name : name + ".ttf";
  // The game's own fonts win over a system font of the same file name.
  if (Resources::Exists("fonts/" + file)) return Resources::Path("fonts/" + file).string();
  std::filesystem::path sys = std::filesystem::path("/usr/share/fonts/truetype/dejavu") / file;
  if (std::filesystem::exists(sys)) return sys.string();
  // An empty path tells Get that the font was not found, as opposed to found but unreadable.
  return {};
}

// Every code point an atlas holds, in atlas order: printable ASCII, Latin-1, the extras.
const std::vector<int>& PackedCodepoints() {
  static const std::vector<int> all = [] {
    std::vector<int> v;
    // Codes 127 to 159 are skipped because they are control codes. Atlas spells out the same
    // ranges by hand, so a change here needs one there.
    for (int c = 32; c < 127; ++c) v.push_back(c);
    for (int c = 160; c < 256; ++c) v.push_back(c);
    v.insert(v.end(), std::begin(kExtraCodepoints), std::end(kExtraCodepoints));
    return v;
  }();
  return all;
}

std::string Hex(int cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(cp));
  return buf;
}

}  // namespace

std::unique_ptr<Font> Font::Load(const std::string& path, std::string* why) {
  auto refuse = [&](std::string text) -> std::unique_ptr<Font> {
    if (why) *why = std::move(text);
    return nullptr;
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return refuse("cannot be read");
  std::unique_ptr<Font> f(new Font());
  f->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  f->impl_ = std::make_unique<Impl>();
  f->path_ = path;
  // Finding the offset of the first font in a collection reads up to byte 15, hence the minimum of
  // 16.
  if (f->data_.size() < 16) return refuse("too short to be a font");
  // The rasteriser trusts every count and offset of the file: each is checked first.
  int offset = stbtt_GetFontOffsetForIndex(f->data_.data(), 0);
  std::string fault;
  // An unrecognised file gives offset -1, which Check refuses as having no table directory.
  if (!FontValidator::Check(f->data_, offset, &fault)) return refuse(fault);
  stbtt_fontinfo& info = f->impl_->info;
  // The info keeps a pointer into data_ instead of a copy, so data_ must not change or move its
  // buffer from here on.
  if (!stbtt_InitFont(&info, f->data_.data(), offset)) return refuse("not a font");
  // The packer reads the metrics of whatever glyph the character map names.
  for (int cp : PackedCodepoints())
    if (int glyph = stbtt_FindGlyphIndex(&info, cp); glyph < 0 || glyph >= info.numGlyphs)
      return refuse("the character map sends U+" + Hex(cp) + " to glyph " + std::to_string(glyph) + " of " +
                    std::to_string(info.numGlyphs));
  return f;
}

Font* Font::Get(const std::string& name) {
  static AssetCache<Font> cache;
  std::shared_ptr<Font> font = cache.GetOrLoad(name, [&]() -> std::shared_ptr<Font> {
    std::string path = ResolveFontPath(name);
    std::string why;
    std::unique_ptr<Font> loaded = path.empty() ? nullptr : Load(path, &why);
    if (!loaded)
      Log::Error("ui: font '" + name + "' " + (path.empty() ? "not found" : "unreadable (" + path + ": " + why + ")") +
                 (name.empty() ? "" : "; using the default font"));
    return loaded;
  });
  // A font that failed once keeps falling back, not just the first time it is asked for.
  if (!font && !name.empty()) return Get("");
  return font.get();
}

float Font::Kerning(char32_t a, char32_t b, int pixelSize) const {
  const stbtt_fontinfo& info = impl_->info;
  // Kerning comes in font units. In a font of 2048 units per em at 32 pixels the scale is 1/64, so
  // -128 units become -2 pixels.
  float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
  return stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b)) * scale;
}

const FontAtlas& Font::Atlas(int pixelSize) {
  // Clamping comes before the lookup, so sizes 2 and 4 share one atlas, whose pixelSize says 4.
  pixelSize = std::clamp(pixelSize, 4, 256);
  auto it = atlases_.find(pixelSize);
  if (it != atlases_.end()) return *it->second;

  auto atlas = std::make_unique<FontAtlas>();
  atlas->pixelSize = pixelSize;
  const stbtt_fontinfo& info = impl_->info;
  float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
  int asc = 0, desc = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &asc, &desc, &gap);
  atlas->ascent = asc * scale;
  atlas->descent = desc * scale;
  atlas->lineGap = gap * scale;

  const int ascii = 127 - 32, latin = 256 - 160, extras = static_cast<int>(std::size(kExtraCodepoints));
  // One array serves the three ranges: 95 ASCII entries from 0, 96 Latin-1 from 95 and 10 extras
  // from 191.
  std::vector<stbtt_packedchar> chars(ascii + latin + extras);
  std::vector<int> extraList(std::begin(kExtraCodepoints), std::end(kExtraCodepoints));
  stbtt_pack_range ranges[3] = {};
  // The macro negates the size, which tells the packer to measure by the em, matching the scale
  // used for the metrics above.
  float em = STBTT_POINT_SIZE(static_cast<float>(pixelSize));
  ranges[0] = {em, 32, nullptr, ascii, chars.data(), 0, 0};
  ranges[1] = {em, 160, nullptr, latin, chars.data() + ascii, 0, 0};
  ranges[2] = {em, 0, extraList.data(), extras, chars.data() + ascii + latin, 0, 0};

  // Grow the picture until every glyph fits.
  for (int side = 128; side <= 4096; side *= 2) {
    atlas->width = atlas->height = side;
    atlas->coverage.assign(static_cast<size_t>(side) * side, 0);
    stbtt_pack_context pc;
    // One pixel of padding separates the glyphs. A failed begin leaves nothing to end.
    if (!stbtt_PackBegin(&pc, atlas->coverage.data(), side, side, 0, 1, nullptr)) continue;
    int ok = stbtt_PackFontRanges(&pc, data_.data(), 0, ranges, 3);
    stbtt_PackEnd(&pc);
    if (ok) break;
  }
  auto add = [&](char32_t cp, const stbtt_packedchar& pc) {
    atlas->glyphs[cp] = {pc.x0, pc.y0, pc.x1, pc.y1, pc.xoff, pc.yoff, pc.xoff2, pc.yoff2, pc.xadvance};
  };
  for (int i = 0; i < ascii; ++i) add(static_cast<char32_t>(32 + i), chars[i]);
  for (int i = 0; i < latin; ++i) add(static_cast<char32_t>(160 + i), chars[ascii + i]);
  for (int i = 0; i < extras; ++i) add(static_cast<char32_t>(kExtraCodepoints[i]), chars[ascii + latin + i]);

  // Taken before the move empties the pointer; the atlas itself stays where it is on the heap, so
  // references handed out survive later insertions.
  FontAtlas& ref = *atlas;
  atlases_[pixelSize] = std::move(atlas);
  return ref;
}

}  // namespace engine
