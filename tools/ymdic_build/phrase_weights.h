// The phrase model's weights as the training script writes them
// (tools/phrase_model/phrase_model.tsv), added to a built ymdic.bin.
//
// The file holds comment lines starting with "#", a line "bias<TAB>B", which
// it must have, a line "rule<TAB>R", which it may leave out (the rule weight
// is then 0), and one line per weight "KEY<TAB>W": KEY the feature key in
// hexadecimal, B, R and W integers in units of 1/kPhraseModelScale
// (phrase_model.h). Of two bias or rule lines the last counts.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_PHRASE_WEIGHTS_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_PHRASE_WEIGHTS_H_

#include <string>

#include "tools/ymdic_build/status.h"

namespace yomiran {
namespace dicbuild {

// Reads the weights at path and puts the model behind the class bytes of the
// POSD section of image (a whole ymdic.bin), replacing any model there.
Status AddPhraseModel(const std::string& path, std::string* image);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_PHRASE_WEIGHTS_H_
