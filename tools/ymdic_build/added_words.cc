/*
 * Turns each table row into a new word by copying a matching source word and replacing its key,
 * mora codes, accent and texts; the rest of the copy stays as it was. Rows are checked as they are
 * built, and the first bad one ends the run with an error, while words appended for earlier rows
 * remain in the vector.
 */
#include "tools/ymdic_build/added_words.h"

#include <string>

#include "base/utf8.h"
#include "converter/analysis/normalizer.h"
#include "tools/ymdic_build/long_vowels.h"

namespace yomiran {
namespace dicbuild {
namespace {

// The accent column: a number from 0 to 31.
bool ParseAccent(const std::string& text, int* accent) {
  // Two digits at most keep the value within 99, so the sum cannot overflow; "31" passes and "32"
  // fails the last test.
  if (text.empty() || text.size() > 2) return false;
  *accent = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    *accent = *accent * 10 + (c - '0');
  }
  return *accent <= 31;
}

// The like column and the new surface both pass through this, so a row's spelling is compared and
// stored in normalized form.
std::u16string Key(const std::string& utf8) {
  std::u16string key;
  NormalizeText(Utf16(utf8).c_str(), &key);
  return key;
}

}  // namespace

Status AppendAddedWords(const std::vector<RuleRow>& rows, const KanaReader& reader,
                        const ContextIds& ids, std::vector<MappedWord>* words) {
  // Taken before the loop appends anything, so a row can copy only a source word, never one added
  // by an earlier row.
  const size_t sourceWords = words->size();
  for (const RuleRow& row : rows) {
    const std::string where = "line " + std::to_string(row.line);
    const std::string& surface = row.fields[0];
    const std::u16string like = Key(row.fields[3]);
    FeaturePattern likePos;
    if (!likePos.Parse(row.fields[4])) return Status::Error(where + ": no pattern " + row.fields[4]);
    const MappedWord* source = nullptr;
    for (size_t i = 0; i < sourceWords && source == nullptr; ++i) {
      const MappedWord& word = (*words)[i];
      if (word.key == like && likePos.Matches(ids.Fields(word.fields.posId))) source = &word;
    }
    if (source == nullptr)
      return Status::Error(where + ": no word " + row.fields[3] + " " + row.fields[4]);
    MappedWord word = *source;
    word.key = Key(surface);
    if (word.key.empty()) return Status::Error(where + ": an empty surface");
    word.fields.moraCodes.clear();
    if (!reader.Read(Utf16(row.fields[1]), &word.fields.moraCodes) ||
        word.fields.moraCodes.empty())
      return Status::Error(where + ": unreadable reading " + row.fields[1]);
    MarkLongVowels(&word.fields.moraCodes);
    // The upper limit depends on the reading just stored: with three mora codes, 0 to 3 pass and 4
    // is refused, although ParseAccent accepts it.
    int accent;
    if (!ParseAccent(row.fields[2], &accent) ||
        accent > static_cast<int>(word.fields.moraCodes.size()))
      return Status::Error(where + ": accent " + row.fields[2] + " is no mora of the reading");
    word.fields.accent = static_cast<uint8_t>(accent);
    word.texts.baseForm = surface;
    word.texts.reading = row.fields[1];
    words->push_back(std::move(word));
  }
  return Status::Ok();
}

}  // namespace dicbuild
}  // namespace yomiran
