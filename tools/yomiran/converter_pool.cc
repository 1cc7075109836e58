/*
 * Reads the dictionary files once and attaches every converter to the same images; the returned
 * text is empty only when each Attach succeeded.
 */
#include "tools/yomiran/converter_pool.h"

#include "Yomiran.h"
#include "converter/core/result_text.h"

namespace yomiran {

std::string ConverterPool::Open(const std::string& folder,
                                const std::string& userDictionary, int count) {
  FileProblem problem;
  if (images_.Read(DictionaryFiles{folder, userDictionary}, &problem) != YOMIRAN_OK)
    return problem.path + ": " + ReadFailureCause(problem.read, problem.error);
  for (int i = 0; i < count; ++i) {
    instances_.push_back(std::make_unique<Converter>());
    // Each converter checks the images whole, with their sizes.
    const int code = instances_.back()->Attach(images_.system(), images_.user());
    // The converters made so far, this one included, stay in instances_, so a non-empty text means
    // the pool must not be used.
    if (code != YOMIRAN_OK)
      return images_.PathOf(code) + ": " + std::to_string(code) + ": " + ResultText(code);
  }
  return std::string();
}

}  // namespace yomiran
