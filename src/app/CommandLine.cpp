/*
 * Turns the argument list into options in one pass from left to right. Parse matches each argument
 * whole, fetches a value through its local helper and checks it before storing it, so a repeated
 * option keeps its last value. It stops at the first bad argument, leaving in out whatever was
 * stored before. Usage is separate text, so a new option has to be added in both places.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>

namespace {
// The whole string must be used up: "5s" stops at the "s" and fails, as does an empty string. The
// finite check is needed because from_chars accepts "inf" and "nan".
bool ParseDouble(const std::string& s, double& v) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, v);
  return r.ec == std::errc() && r.ptr == end && std::isfinite(v);
}
// For an unsigned type from_chars takes no minus sign, so "-1" fails, and a number beyond 64 bits
// is an error instead of wrapping round.
bool ParseU64(const std::string& s, uint64_t& v) {
  const char* end = s.data() + s.size();
  auto r = std::from_chars(s.data(), end, v);
  return r.ec == std::errc() && r.ptr == end;
}
}  // namespace

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLine& out, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& v) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // "--data-dir --lang en" forgot the folder; taking "--lang" as one would hide that.
      if (args[i + 1].rfind("--", 0) == 0) {
        // Only a double dash is refused here, so "--seconds -5" gets through to that option's own
        // range message.
        error = a + " needs a value, not the option '" + args[i + 1] + "'";
        return false;
      }
      // Advancing the loop's own index consumes the value: for "--seed 7" at index 0, i becomes 1
      // and the loop goes on at 2.
      v = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later in the line still fails the call.
      out.help = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--seconds") {
      double d = 0;
      if (!value(v)) return false;
      if (!ParseDouble(v, d) || d < 0) {
        error = "--seconds takes a number of seconds >= 0, not '" + v + "'";
        return false;
      }
      out.seconds = d;
    } else if (a == "--data-dir") {
      if (!value(v)) return false;
      // An empty argument passes the value helper, but an empty field means "use the default", so
      // it is refused here.
      if (v.empty()) {
        error = "--data-dir needs a folder";
        return false;
      }
      out.dataDir = v;
    } else if (a == "--assets") {
      if (!value(v)) return false;
      if (v.empty()) {
        error = "--assets needs a folder";
        return false;
      }
      out.assets = v;
    } else if (a == "--settings") {
      if (!value(v)) return false;
      if (v.empty()) {
        error = "--settings needs a file";
        return false;
      }
      out.settings = v;
    } else if (a == "--lang") {
      if (!value(v)) return false;
      if (v != "ko" && v != "en" && v != "ja") {
        error = "--lang takes ko, en or ja, not '" + v + "'";
        return false;
      }
      out.lang = v;
    } else if (a == "--seed") {
      uint64_t s = 0;
      if (!value(v)) return false;
      if (!ParseU64(v, s)) {
        error = "--seed takes a whole number >= 0, not '" + v + "'";
        return false;
      }
      out.seed = s;
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      out.screenshot = v;
    } else if (a == "--screenshot-at") {
      double d = 0;
      if (!value(v)) return false;
      if (!ParseDouble(v, d) || d < 0) {
        error = "--screenshot-at takes a number of seconds >= 0, not '" + v + "'";
        return false;
      }
      out.screenshotAt = d;
    } else {
      // Stray words and joined forms such as "--seed=7" end here too.
      error = "unknown option '" + a + "'";
      return false;
    }
  }
  return true;
}

// The defaults are written out by hand; the 3 seconds must match the initial value of
// screenshotAt.
std::string CommandLine::Usage() {
  return "usage: idle-castle [options]\n"
         "  --headless          run without a window or sound (fixed 1/64 s frames)\n"
         "  --seconds N         play for N seconds of real (unscaled) time, then quit normally\n"
         "  --data-dir DIR      keep the save database in DIR (default $XDG_DATA_HOME/idle-castle)\n"
         "  --assets DIR        read the game's data from DIR (default: see the README)\n"
         "  --settings FILE     read ids and addresses from FILE (default assets/settings.json)\n"
         "  --lang ko|en|ja     language of the texts (default: from the locale)\n"
         "  --seed N            seed the random source (default: from the clock)\n"
         "  --screenshot FILE   write a PNG of the screen to FILE (see --screenshot-at)\n"
         "  --screenshot-at S   when to take the screenshot, in seconds (default 3)\n"
         "  --help              show this text\n";
}
