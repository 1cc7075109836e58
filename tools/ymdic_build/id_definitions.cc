/*
 * Parses two line-based definition files, one into a dense table indexed by id and the other into
 * a map from class text to number. Both hand a lambda to ForEachLine, which does the splitting and
 * prefixes the line number to an error. The outputs are cleared first and filled as lines are
 * read, so after a failure they may hold part of the file.
 */
#include "tools/ymdic_build/id_definitions.h"

#include <cstdlib>

#include "tools/ymdic_build/feature_fields.h"

namespace yomiran {
namespace dicbuild {
namespace {

constexpr size_t kContextIdFields = 7;
// Also bounds the resize in ParseContextIds: a single line can grow the table to 32768 entries at
// most.
constexpr long kMaxId = 0x7FFF;

// Calls visit(lineNumber, line) for each non-empty line (a carriage return
// before the line feed is dropped); stops at the first failure.
template <typename Visit>
Status ForEachLine(const std::string& text, Visit visit) {
  size_t start = 0;
  int number = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line needs no line feed; start then moves past the end of the text and the loop
    // stops.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Empty lines are counted although they are not visited, so the numbers in errors agree with
    // the file.
    ++number;
    if (!line.empty()) {
      if (Status status = visit(line).Within("line " + std::to_string(number)); !status.ok())
        return status;
    }
    start = end + 1;
  }
  return Status::Ok();
}

// A whole-string decimal number in [0, max].
bool ParseNumber(const std::string& text, long max, long* value) {
  // Nine digits at most, so the value fits even a 32-bit long. The digit check also refuses the
  // signs and leading spaces that strtol would accept.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  *value = std::strtol(text.c_str(), nullptr, 10);
  return *value <= max;
}

}  // namespace

Status ParseContextIds(const std::string& text, std::vector<std::vector<std::string>>* ids) {
  ids->clear();
  std::vector<bool> defined;
  Status status = ForEachLine(text, [&](const std::string& line) {
    const size_t space = line.find(' ');
    long id;
    if (space == std::string::npos || !ParseNumber(line.substr(0, space), kMaxId, &id))
      return Status::Error("expected \"id feature\"");
    std::vector<std::string> fields;
    if (!SplitFeature(line.substr(space + 1), &fields) || fields.size() != kContextIdFields)
      return Status::Error("expected " + std::to_string(kContextIdFields) + " feature fields");
    // Ids may come in any order. If 0 is followed by 2, the table grows to three entries and id 1
    // stays marked undefined until its line comes; if none does, the last loop reports it.
    if (static_cast<size_t>(id) >= ids->size()) {
      ids->resize(id + 1);
      defined.resize(id + 1, false);
    }
    if (defined[id]) return Status::Error("id " + std::to_string(id) + " defined twice");
    defined[id] = true;
    (*ids)[id] = std::move(fields);
    return Status::Ok();
  });
  if (!status.ok()) return status;
  if (ids->empty()) return Status::Error("defines no id");
  for (size_t id = 0; id < defined.size(); ++id)
    if (!defined[id]) return Status::Error("id " + std::to_string(id) + " is not defined");
  return Status::Ok();
}

Status ParsePosIds(const std::string& text, std::map<std::string, int>* classes) {
  classes->clear();
  Status status = ForEachLine(text, [&](const std::string& line) {
    // The number comes last here, so the split is at the last space, where ParseContextIds splits
    // at the first.
    const size_t space = line.rfind(' ');
    long number;
    if (space == std::string::npos || !ParseNumber(line.substr(space + 1), 255, &number))
      return Status::Error("expected \"pos,pos1,pos2,pos3 number\"");
    // Only the class text must be unique; several classes may share a number.
    if (!classes->emplace(line.substr(0, space), static_cast<int>(number)).second)
      return Status::Error("\"" + line.substr(0, space) + "\" defined twice");
    return Status::Ok();
  });
  if (!status.ok()) return status;
  if (classes->empty()) return Status::Error("defines no class");
  return Status::Ok();
}

}  // namespace dicbuild
}  // namespace yomiran
