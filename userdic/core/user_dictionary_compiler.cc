/*
 * Turns word entries into a lexicon image in memory and, on request, saves it to disk. Each entry
 * gives one surface key and one encoded token record, and the first reading that does not convert
 * ends the build. Saving starts only once the image is complete, so a failed build leaves the file
 * at the path alone.
 */
#include "userdic/core/user_dictionary_compiler.h"

#include <new>

#include "Goiroku.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/lexicon_image.h"
#include "save_file/save_file.h"
#include "userdic/core/reading_table.h"

namespace yomiran {
namespace {

// Compiled user records set the top bits of their count and accent bytes.
constexpr uint8_t kUserRecordUnusedBits = 0x80;

int EncodeEntry(const WordEntry& entry, LexiconEntry* out) {
  MoraReading reading;
  const int code = ConvertReading(entry.reading, &reading);
  if (code != GOIROKU_OK) return code;
  TokenFields fields;
  // The cast keeps the low 16 bits, so pos must already be a part-of-speech id: -1 would become
  // 65535 here with no error.
  fields.posId = static_cast<uint16_t>(entry.pos);
  fields.wordCost = 0;
  fields.moraCodes.assign(reading.codes.begin(), reading.codes.begin() + reading.count);
  // ConvertReading keeps count and accent at 31 or below, so neither reaches bit 0x80: accent 3 is
  // stored as 0x83.
  fields.accent = static_cast<uint8_t>(reading.accent);
  fields.countByteUnusedBits = kUserRecordUnusedBits;
  fields.accentByteUnusedBits = kUserRecordUnusedBits;
  out->key = entry.surface;
  out->value = EncodeTokenRecord(fields);
  return GOIROKU_OK;
}

}  // namespace

int BuildUserDictionaryImage(const std::vector<WordEntry>& entries,
                             std::string* image) {
  try {
    std::vector<LexiconEntry> lexiconEntries(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      const int code = EncodeEntry(entries[i], &lexiconEntries[i]);
      if (code != GOIROKU_OK) return code;
    }
    if (!WriteLexiconImage(lexiconEntries, UserDictionaryHeader(),
                           LexiconValueKind::kTokenRecords, image))
      return GOIROKU_ERR_USER_DIC_SAVE;
    return GOIROKU_OK;
  } catch (const std::bad_alloc&) {
    return GOIROKU_ERR_USER_DIC_SAVE;
  }
}

int WriteUserDictionary(const std::string& path, const std::vector<WordEntry>& entries,
                        const std::vector<std::string>& sources) {
  std::string image;
  const int code = BuildUserDictionaryImage(entries, &image);
  if (code != GOIROKU_OK) return code;
  // The build catches its own allocation failures; this block covers those of the save.
  try {
    const SaveResult result = SaveFile(path, image, nullptr, sources);
    if (result == SaveResult::kSaved) return GOIROKU_OK;
    return result == SaveResult::kWriteFailed ? GOIROKU_ERR_USER_DIC_SAVE
                                              : GOIROKU_ERR_USER_DIC_CREATE;
  } catch (const std::bad_alloc&) {
    return GOIROKU_ERR_USER_DIC_SAVE;
  }
}

}  // namespace yomiran
