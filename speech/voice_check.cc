/*
 * Checks an HTS voice file's header against the size of the data behind it. CheckVoiceFile cuts
 * the file at the [DATA] line, lets Header read the text before it into a map, then takes the keys
 * out one by one, checking each value as it goes. Counts read early steer later checks: the number
 * of streams must match the stream names, and the number of windows must match the window ranges.
 * Since taking a key erases it, whatever is left at the end is unknown and fails the file. The
 * first failure ends the check with its reason in *error.
 */
#include "speech/voice_check.h"

#include <cctype>
#include <map>
#include <vector>

namespace yomiran {
namespace {

// The newline belongs to the mark, so the data area starts at the byte right after it.
constexpr std::string_view kDataMark = "[DATA]\n";

// Reads a decimal count from 1 to max; signs, blanks and an empty text fail. At most nine digits
// are let in, so result cannot exceed 999999999 and fits even a 32-bit long. *value is written on
// success only.
bool ParseCount(std::string_view text, long max, long* value) {
  if (text.empty() || text.size() > 9) return false;
  long result = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    result = result * 10 + (c - '0');
  }
  if (result < 1 || result > max) return false;
  *value = result;
  return true;
}

// Gives one part more than there are separators: "a,,b" gives three parts, the middle one empty,
// and an empty text gives one empty part. The parts are views into text, which must outlive them
// unchanged.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// "first-last" with both inside a data area of size bytes.
bool IsRangeInside(std::string_view text, size_t size) {
  const size_t dash = text.find('-');
  if (dash == std::string_view::npos) return false;
  long first = 0;
  long last = 0;
  const std::string_view a = text.substr(0, dash);
  const std::string_view b = text.substr(dash + 1);
  // 0 is a first byte like any other.
  const bool firstOk = a == "0" || ParseCount(a, 999999999, &first);
  // Both ends are inclusive, so last must stay below size: with 100 bytes of data "0-99" passes
  // and "0-100" fails. A second dash ends up in b, where ParseCount refuses it.
  return firstOk && ParseCount(b, 999999999, &last) && first <= last &&
         static_cast<size_t>(last) < size;
}

// Holds the header's values under section and key joined, such as "[GLOBAL]NUM_STATES", so equal
// keys of two sections stay apart.
class Header {
 public:
  // Reads "KEY:VALUE" lines by section; false on a line of no section, a
  // line without ':' or a key given twice.
  bool Read(std::string_view text, std::string* error) {
    std::string section;
    for (std::string_view line : Split(text, '\n')) {
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (line.empty()) continue;
      if (line.front() == '[') {
        section = std::string(line);
        continue;
      }
      // The first colon ends the key; later ones belong to the value.
      const size_t colon = line.find(':');
      if (section.empty() || colon == std::string_view::npos) {
        *error = "the header line \"" + std::string(line.substr(0, 40)) + "\" is not KEY:VALUE";
        return false;
      }
      const std::string key = section + std::string(line.substr(0, colon));
      // emplace leaves an existing entry alone and reports false, which is how a repeated key
      // shows.
      if (!values_.emplace(key, std::string(line.substr(colon + 1))).second) {
        *error = "the header gives " + key + " twice";
        return false;
      }
    }
    return true;
  }

  // Takes the value of section and key, which must be there.
  bool Take(const std::string& section, const std::string& key, std::string* value,
            std::string* error) {
    const auto found = values_.find(section + key);
    if (found == values_.end()) {
      *error = "the header lacks " + key;
      return false;
    }
    *value = found->second;
    // Erased so that Leftover finds just the keys nobody asked for.
    values_.erase(found);
    return true;
  }

  bool TakeCount(const std::string& section, const std::string& key, long max, long* value,
                 std::string* error) {
    std::string text;
    if (!Take(section, key, &text, error)) return false;
    if (!ParseCount(text, max, value)) {
      *error = key + " is \"" + text.substr(0, 20) + "\"";
      return false;
    }
    return true;
  }

  bool TakeFlag(const std::string& section, const std::string& key, bool* value,
                std::string* error) {
    std::string text;
    if (!Take(section, key, &text, error)) return false;
    if (text != "0" && text != "1") {
      *error = key + " is \"" + text.substr(0, 20) + "\"";
      return false;
    }
    *value = text == "1";
    return true;
  }

  // An absent key is no error here: it returns false and leaves *value as it was.
  bool TakeOptional(const std::string& section, const std::string& key, std::string* value) {
    const auto found = values_.find(section + key);
    if (found == values_.end()) return false;
    *value = found->second;
    values_.erase(found);
    return true;
  }

  // What no check took: a key the engine does not know.
  std::string Leftover() const { return values_.empty() ? "" : values_.begin()->first; }

 private:
  std::map<std::string, std::string> values_;
};

// Takes a [POSITION] key whose value must be exactly count ranges parted by commas, each inside
// the data.
bool CheckRanges(Header* header, const std::string& key, size_t count, size_t dataSize,
                 std::string* error) {
  std::string text;
  if (!header->Take("[POSITION]", key, &text, error)) return false;
  const std::vector<std::string_view> ranges = Split(text, ',');
  bool good = ranges.size() == count;
  for (std::string_view range : ranges) good = good && IsRangeInside(range, dataSize);
  if (!good) *error = key + " is \"" + text.substr(0, 40) + "\", not inside the data";
  return good;
}

}  // namespace

bool CheckVoiceFile(std::string_view file, std::string* error) {
  const size_t mark = file.find(kDataMark);
  if (mark == std::string_view::npos) {
    *error = "not a voice file: no [DATA] line";
    return false;
  }
  // In a 1000-byte file with the mark at 400 this gives 1000 - 400 - 7 = 593, so the last valid
  // position is 592.
  const size_t dataSize = file.size() - mark - kDataMark.size();
  Header header;
  if (!header.Read(file.substr(0, mark), error)) return false;

  const std::string global = "[GLOBAL]";
  std::string text;
  long rate = 0;
  long period = 0;
  long states = 0;
  long streams = 0;
  if (!header.Take(global, "HTS_VOICE_VERSION", &text, error) ||
      !header.TakeCount(global, "SAMPLING_FREQUENCY", 384000, &rate, error) ||
      !header.TakeCount(global, "FRAME_PERIOD", 48000, &period, error) ||
      !header.TakeCount(global, "NUM_STATES", 64, &states, error) ||
      !header.TakeCount(global, "NUM_STREAMS", 16, &streams, error) ||
      !header.Take(global, "STREAM_TYPE", &text, error)) {
    return false;
  }
  // Copied into strings because text, which the split views point into, is overwritten by the next
  // Take.
  std::vector<std::string> names;
  for (const std::string_view name : Split(text, ',')) names.emplace_back(name);
  if (names.size() != static_cast<size_t>(streams)) {
    *error = "STREAM_TYPE names " + std::to_string(names.size()) + " streams, NUM_STREAMS " +
             std::to_string(streams);
    return false;
  }
  if (!header.Take(global, "FULLCONTEXT_FORMAT", &text, error) ||
      !header.Take(global, "FULLCONTEXT_VERSION", &text, error)) {
    return false;
  }
  // Taken only to clear them from the map; otherwise Leftover would refuse a voice that has them.
  header.TakeOptional(global, "GV_OFF_CONTEXT", &text);
  header.TakeOptional(global, "COMMENT", &text);

  if (!CheckRanges(&header, "DURATION_PDF", 1, dataSize, error) ||
      !CheckRanges(&header, "DURATION_TREE", 1, dataSize, error)) {
    return false;
  }
  // A name listed twice fails here, since the first round has already taken its keys.
  for (const std::string& name : names) {
    const std::string s = "[" + name + "]";
    long length = 0;
    long windows = 0;
    bool msd = false;
    bool gv = false;
    // The order matters: NUM_WINDOWS must be read before STREAM_WIN, which needs one range for
    // each window.
    if (!header.TakeCount("[STREAM]", "VECTOR_LENGTH" + s, 1024, &length, error) ||
        !header.TakeFlag("[STREAM]", "IS_MSD" + s, &msd, error) ||
        !header.TakeCount("[STREAM]", "NUM_WINDOWS" + s, 16, &windows, error) ||
        !header.TakeFlag("[STREAM]", "USE_GV" + s, &gv, error) ||
        !CheckRanges(&header, "STREAM_WIN" + s, static_cast<size_t>(windows), dataSize, error) ||
        !CheckRanges(&header, "STREAM_PDF" + s, 1, dataSize, error) ||
        !CheckRanges(&header, "STREAM_TREE" + s, 1, dataSize, error)) {
      return false;
    }
    header.TakeOptional("[STREAM]", "OPTION" + s, &text);
    // GV_PDF is required with USE_GV 1. With 0 it is not taken, so a GV_PDF that is there fails as
    // a leftover; GV_TREE may be absent either way but is refused without USE_GV.
    if (gv && !CheckRanges(&header, "GV_PDF" + s, 1, dataSize, error)) return false;
    if (header.TakeOptional("[POSITION]", "GV_TREE" + s, &text)) {
      if (!gv || !IsRangeInside(text, dataSize)) {
        *error = "GV_TREE" + s + " is \"" + text.substr(0, 40) + "\"";
        return false;
      }
    }
  }
  const std::string left = header.Leftover();
  if (!left.empty()) {
    *error = "the header holds " + left + ", which is no key of a voice";
    return false;
  }
  return true;
}

}  // namespace yomiran
