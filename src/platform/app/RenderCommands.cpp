// Script commands that read what the renderer drew in the last frame.
#include <charconv>
#include <string>

#include "platform/app/ScriptRunner.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {

// Gives the renderer only while it is drawing; one that exists but is not active counts as none.
// On null the error is already filled in, so callers just return false.
const Renderer* DrawingRenderer(std::string* error) {
  const Renderer* r = Renderer::Current();
  if (!r || !r->active()) {
    *error = "no frames are drawn in this run (headless)";
    return nullptr;
  }
  return r;
}

// The initialiser runs before main, and that is what adds the two commands; nothing reads the
// value itself.
const bool registered = [] {
  ScriptRunner::RegisterCommand(
      "render-stats",
      [](ScriptRunner& runner, const std::vector<std::string>& args, std::string* error) {
        if (!args.empty()) {
          *error = "render-stats takes no arguments";
          return false;
        }
        const Renderer* r = DrawingRenderer(error);
        if (!r) return false;
        const Renderer::Stats& s = r->lastFrameStats();
        runner.print("render-stats drawCalls " + std::to_string(s.drawCalls) + " triangles " +
                     std::to_string(s.triangles) + " culled " + std::to_string(s.culled) + " cameras " +
                     std::to_string(s.cameras) + " lights " + std::to_string(s.lights) + " occluded " +
                     std::to_string(s.occluded));
        return true;
      },
      "render-stats: prints the last frame's draw calls, triangles, culled meshes, cameras, lights and hidden meshes");
  ScriptRunner::RegisterCommand(
      "expect-draw-calls",
      [](ScriptRunner&, const std::vector<std::string>& args, std::string* error) {
        int most = 0;
        // With no argument this is an empty string, which from_chars rejects, so the check below
        // covers that case too; the reference keeps the temporary alive.
        const std::string& word = args.empty() ? std::string() : args[0];
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), most);
        // "12x" stops at the x and "+5" fails at the sign, so both are refused, while "-1" parses
        // but falls to the last test.
        if (args.size() != 1 || ec != std::errc() || end != word.data() + word.size() || most < 0) {
          *error = "expect-draw-calls takes one whole number, the most draw calls allowed";
          return false;
        }
        const Renderer* r = DrawingRenderer(error);
        if (!r) return false;
        // MAX itself is allowed: with 200, a frame of 200 calls passes and one of 201 fails.
        if (r->lastFrameStats().drawCalls > most) {
          *error = "the last frame made " + std::to_string(r->lastFrameStats().drawCalls) + " draw calls, more than " +
                   word;
          return false;
        }
        return true;
      },
      "expect-draw-calls MAX: fails when the last frame made more than MAX draw calls");
  return true;
}();

}  // namespace
}  // namespace engine
