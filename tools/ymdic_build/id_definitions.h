// The text files beside the compiled dictionary that name the ids:
// left-id.def ("id feature", one context id a line: pos, pos1, pos2, pos3,
// conjugation type, conjugation form, base form) and pos-id.def
// ("pos,pos1,pos2,pos3 number", one part-of-speech class a line).
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_ID_DEFINITIONS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_ID_DEFINITIONS_H_

#include <map>
#include <string>
#include <vector>

#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

// The fields of every context id, indexed by id. Every id from 0 to the
// last must be defined exactly once, with 7 fields.
Status ParseContextIds(const std::string& text, std::vector<std::vector<std::string>>* ids);

// The class number of every "pos,pos1,pos2,pos3" of pos-id.def.
Status ParsePosIds(const std::string& text, std::map<std::string, int>* classes);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_ID_DEFINITIONS_H_
