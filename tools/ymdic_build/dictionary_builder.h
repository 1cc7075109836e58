// The whole build of ymdic.bin from a folder of MeCab's compiled OpenJTalk
// dictionary: decode, map, check, write.
//
// Reads sys.dic, unk.dic, matrix.bin, char.bin, left-id.def, right-id.def
// (which must equal left-id.def: a token record has one id for both sides)
// and pos-id.def. The sections:
//   UNKD  the unknown-word table (unknown_words.h)
//   POSD  ranges and class bytes (context_ids.h)
//   MCGD  the reading fragments (reading_fragments.h)
//   MTXD  the source costs over the ids (context_ids.h)
//   (WFTD after MSTD: the part-of-speech names of every id, the first six
//   fields of left-id.def, a pair id with its right id's; WTXD after it:
//   the base form, reading and chain rule of every record, word_text_section.h)
//   MSTD  every source word (word_mapping.h) under its normalized surface,
//         records in source order; a record equal to an earlier one of its
//         key but for the cost is dropped (the earlier one keeps the lower
//         cost); every hiragana character that neither a one-character word
//         nor a kept unknown-word entry covers becomes a one-character word
//         of the omitted HIRAGANA unknown entry, so that no kana character
//         stops the analysis; the rows of added_words.tsv add copies of
//         records with readings of their own (added_words.h), those of the
//         homograph tables change costs and ids (homographs.h)
// Before writing, the build checks every record (ids below both matrix
// dimensions, codes at most 169, counts and accents within 31, at most 3
// rule bytes), that every hiragana and katakana character is a candidate,
// and that the finished image loads.
#ifndef YOMIRAN_TOOLS_YMDIC_BUILD_DICTIONARY_BUILDER_H_
#define YOMIRAN_TOOLS_YMDIC_BUILD_DICTIONARY_BUILDER_H_

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "dictionary/system_dictionary.h"
#include "tools/ymdic_build/reading_fragments.h"
#include "tools/ymdic_build/rule_table.h"
#include "tools/ymdic_build/status.h"
#include "tools/ymdic_build/word_mapping.h"
#include "tools/ymdic_build/word_text_section.h"

namespace yomiran {
namespace dicbuild {

struct BuildSummary {
  size_t sourceWords = 0;
  size_t sourceSurfaces = 0;
  size_t unreachedWords = 0;  // tokens no key names: not read
  size_t records = 0;
  size_t keys = 0;
  std::array<long, kDropReasonCount> dropped = {};
  MappingCounts mapping;
  std::u16string fallbackWords;
  size_t compounds = 0;  // quotative と + いう made one word
  size_t addedWords = 0;  // words added by added_words.tsv
  size_t shortSpellings = 0;  // nouns without their kana ending (short_spellings.h)
  size_t unknownIn = 0;
  size_t unknownOut = 0;
  std::map<std::string, int> unknownOmitted;
  size_t sourceIds = 0;
  size_t pairIds = 0;
  size_t fragmentKeys = 0;
  FragmentCounts fragments;
  std::u16string unreadableKana;  // kana with neither a word nor a fragment reading
  std::array<size_t, kSystemSectionCount> sectionBytes = {};  // by SystemSection
  size_t featureBytes = 0;  // the WFTD body
  size_t textBytes = 0;     // the WTXD body
  WordTextCounts storedTexts;
  size_t totalBytes = 0;

  void Print(std::FILE* out) const;
};

// Builds the image of ymdic.bin from the files in sourceFolder and the
// word rules of tables.
Status BuildSystemDictionary(const std::string& sourceFolder, const WordRuleTables& tables,
                             std::string* image, BuildSummary* summary);

}  // namespace dicbuild
}  // namespace yomiran

#endif  // YOMIRAN_TOOLS_YMDIC_BUILD_DICTIONARY_BUILDER_H_
