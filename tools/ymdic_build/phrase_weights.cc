/*
 * Reads the phrase model's weights from a text file and rebuilds a finished system image around
 * them. The text is parsed completely before the image is touched, so a bad file leaves it
 * unchanged. The image is then split into its sections, the model is put behind the class bytes of
 * the part-of-speech section, and everything is assembled again. The optional frames after the
 * word lexicon have to be cut off and passed on separately. Last, the new image is loaded as a
 * check.
 */
#include "tools/ymdic_build/phrase_weights.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "dictionary/phrase_model.h"
#include "dictionary/pos_table.h"
#include "dictionary/system_dictionary.h"
#include "tools/ymdic_build/output_checks.h"
#include "tools/ymdic_build/source_file.h"

namespace yomiran {
namespace dicbuild {
namespace {

// A whole field as an integer of the given base within [low, high].
bool ParseInteger(const std::string& field, int base, long long low, long long high,
                  long long* value) {
  // Without this test an empty field would pass as 0, since strtoll would stop at once on the
  // terminator.
  if (field.empty()) return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an older error would
  // otherwise be taken for its own.
  errno = 0;
  *value = std::strtoll(field.c_str(), &end, base);
  // The test of *end refuses trailing characters, so "12x" is an error and not 12.
  return errno == 0 && *end == '\0' && *value >= low && *value <= high;
}

// Appends the weights in file order and does not look for repeated keys. The rule weight is
// written only if a line gives it, so the caller must set its default.
Status ParseWeights(const std::string& text, int32_t* bias, int32_t* ruleWeight,
                    std::vector<std::pair<uint32_t, int32_t>>* weights) {
  std::istringstream lines(text);
  std::string line;
  bool haveBias = false;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Skipped lines still count, so the numbers in messages match the file.
    if (line.empty() || line[0] == '#') continue;
    const size_t tab = line.find('\t');
    const std::string where = "line " + std::to_string(number);
    if (tab == std::string::npos) return Status::Error(where + ": no tab");
    const std::string name = line.substr(0, tab);
    long long weight = 0;
    if (!ParseInteger(line.substr(tab + 1), 10, INT32_MIN, INT32_MAX, &weight))
      return Status::Error(where + ": the weight is no 32-bit integer");
    // The two reserved names are handled before the name is read as a hexadecimal key.
    if (name == "bias" || name == "rule") {
      *(name == "bias" ? bias : ruleWeight) = static_cast<int32_t>(weight);
      haveBias |= name == "bias";
      continue;
    }
    long long key = 0;
    // A line with the key "1F" and the weight "-20" becomes the pair (31, -20).
    if (!ParseInteger(name, 16, 0, UINT32_MAX, &key))
      return Status::Error(where + ": the key is no 32-bit hexadecimal number");
    weights->emplace_back(static_cast<uint32_t>(key), static_cast<int32_t>(weight));
  }
  if (!haveBias) return Status::Error("no bias line");
  return Status::Ok();
}

}  // namespace

Status AddPhraseModel(const std::string& path, std::string* image) {
  std::string text;
  Status status = ReadSourceFile(path, &text);
  if (!status.ok()) return status;
  int32_t bias = 0;
  int32_t ruleWeight = 0;
  std::vector<std::pair<uint32_t, int32_t>> weights;
  status = ParseWeights(text, &bias, &ruleWeight, &weights);
  if (!status.ok()) return status.Within(path);

  SystemSectionBodies bodies;
  if (FindSystemSections(ViewOf(*image), &bodies) != kSystemSectionCount)
    return Status::Error("the built image has not the sections of ymdic.bin");
  // Makes a copy, because the section views point into *image, which is assigned at the end.
  const auto bytes = [](ByteView body) {
    return std::string(reinterpret_cast<const char*>(body.data), body.size);
  };
  const ByteView posd = bodies[kPosSection];
  // The tail is what follows the class bytes, such as an earlier model. Cutting it off makes a
  // second run replace the model and not stack another behind it.
  const ByteView tail = PosTable(posd).Tail();
  std::string posBody = bytes(posd.Sub(0, posd.size - tail.size));
  AppendPhraseModel(&posBody, bias, ruleWeight, std::move(weights));
  // The word lexicon's body runs to the image's end; the frames after it
  // are written apart.
  ByteView words = bodies[kWordSection];
  ByteView features;
  ByteView texts;
  const bool hasFeatures =
      FindSectionAfterLexicon(ViewOf(*image), bodies, kWordFeatureMagic, &features);
  const bool hasTexts =
      FindSectionAfterLexicon(ViewOf(*image), bodies, kWordTextMagic, &texts);
  if (hasFeatures || hasTexts) {
    // When both frames are present, the feature frame is taken as the one that directly follows
    // the lexicon.
    const uint8_t* first = hasFeatures ? features.data : texts.data;
    // The views start behind their frame headers, so the header size is subtracted too. If the
    // frame's data starts 5000 bytes after words.data, the lexicon keeps 5000 - kFrameHeaderSize
    // bytes.
    words = words.Sub(0, static_cast<size_t>(first - kFrameHeaderSize - words.data));
  }
  *image = AssembleSystemDictionary(bytes(bodies[kUnknownWordSection]), posBody,
                                    bytes(bodies[kFragmentSection]),
                                    bytes(bodies[kMatrixSection]), bytes(words),
                                    bytes(features), bytes(texts));
  // *image already holds the new bytes here, so the caller must not write it out when the status
  // is an error.
  return CheckImageLoads(*image);
}

}  // namespace dicbuild
}  // namespace yomiran
