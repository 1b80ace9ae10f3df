#include "platform/core/JsonReader.h"

#include <iterator>

#include <nlohmann/detail/input/json_sax.hpp>

namespace engine {
namespace {

/// Builds the document like the library's own parser, but keeps the place and the reason of
/// the first fault instead of throwing (number overflow is reported this way too).
class DocumentBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  explicit DocumentBuilder(Json& document) : json_sax_dom_parser(document, false) {}

  template <class Exception>
  bool parse_error(std::size_t position, const std::string& lastToken, const Exception& ex) {
    if (!failed) {
      failed = true;
      offset = position;
      reason = ex.what();
    }
    return json_sax_dom_parser::parse_error(position, lastToken, ex);
  }

  bool failed = false;
  size_t offset = 0;
  std::string reason;
};

/// Walks the text for the parser and publishes how far it got every 64 KiB.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, const char* start, std::atomic<size_t>* consumed)
      : at_(at), start_(start), consumed_(consumed) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    ++at_;
    if (((at_ - start_) & 0xffff) == 0) consumed_->store(static_cast<size_t>(at_ - start_), std::memory_order_relaxed);
    return *this;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }
  bool operator!=(const CountingIterator& other) const { return at_ != other.at_; }

 private:
  const char* at_;
  const char* start_;
  std::atomic<size_t>* consumed_;
};

/// The library's message without its own prefixes ("[json.exception.parse_error.101] parse
/// error at line 1, column 4: "), which would repeat the place worded differently.
std::string PlainReason(std::string what) {
  if (!what.empty() && what[0] == '[') {
    size_t close = what.find("] ");
    if (close != std::string::npos) what.erase(0, close + 2);
  }
  if (what.rfind("parse error", 0) == 0) {
    size_t colon = what.find(": ");
    if (colon != std::string::npos) what.erase(0, colon + 2);
  }
  return what;
}

/// Offset of the first bracket that opens level kMaxDepth + 1, or npos. Brackets inside
/// strings do not count.
size_t FindTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > JsonReader::kMaxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::pair<size_t, size_t> JsonReader::LineAndColumn(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  size_t line = 1, lineStart = 0;
  for (size_t i = 0; i < offset; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return {line, offset - lineStart + 1};
}

std::optional<Json> JsonReader::Parse(std::string_view text, const std::string& label, std::string* error,
                                      std::atomic<size_t>* consumed) {
  auto fail = [&](size_t offset, const std::string& reason) -> std::optional<Json> {
    if (error) {
      auto [line, column] = LineAndColumn(text, offset);
      *error = label + ": bad JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
               reason;
    }
    return std::nullopt;
  };
  if (size_t deep = FindTooDeep(text); deep != std::string_view::npos)
    return fail(deep, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
  Json root;
  DocumentBuilder builder(root);
  try {
    if (consumed) {
      const char* start = text.data();
      Json::sax_parse(CountingIterator(start, start, consumed), CountingIterator(start + text.size(), start, consumed),
                      &builder);
      consumed->store(text.size(), std::memory_order_relaxed);
    } else {
      Json::sax_parse(text, &builder);
    }
  } catch (const std::exception& e) {
    // The builder does not throw; this is the allocator or the library failing in some other way.
    return fail(0, e.what());
  }
  if (builder.failed) {
    // The library counts the byte it stopped on from 1.
    return fail(builder.offset > 0 ? builder.offset - 1 : 0, PlainReason(builder.reason));
  }
  return root;
}

}  // namespace engine
