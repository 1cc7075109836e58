/*
 * Cuts a feature string into fields in one left-to-right scan and reads the number at the front of
 * a field. An empty feature gives one empty field, and a trailing comma gives an empty last one.
 */
#include "tools/ymdic_build/feature_fields.h"

#include <cstdlib>

namespace yomiran {
namespace dicbuild {

bool SplitFeature(std::string_view feature, std::vector<std::string>* fields) {
  size_t count = 0;
  size_t i = 0;
  for (;;) {
    // Strings from an earlier call are overwritten in place, and the final resize drops the
    // surplus. For example, a,"b,""c", gives three fields: a, then b,"c and an empty one.
    if (fields->size() <= count) fields->emplace_back();
    std::string& field = (*fields)[count++];
    field.clear();
    if (i < feature.size() && feature[i] == '"') {
      ++i;
      for (;;) {
        if (i >= feature.size()) return false;
        if (feature[i] == '"') {
          if (i + 1 < feature.size() && feature[i + 1] == '"') {
            field.push_back('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field.push_back(feature[i++]);
      }
      // Anything between the closing quote and the next comma belongs to
      // the field as MeCab reads it.
    }
    const size_t comma = feature.find(',', i);
    const size_t end = comma == std::string_view::npos ? feature.size() : comma;
    field.append(feature.data() + i, end - i);
    if (comma == std::string_view::npos) break;
    i = comma + 1;
  }
  fields->resize(count);
  return true;
}

int LeadingNumber(const std::string& field) {
  // "0/3" gives 0, which stays distinct from the -1 of a field such as "*".
  if (field.empty() || field[0] < '0' || field[0] > '9') return -1;
  return std::atoi(field.c_str());
}

}  // namespace dicbuild
}  // namespace yomiran
