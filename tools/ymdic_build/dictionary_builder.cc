/*
 * Turns a folder of compiled MeCab dictionary files and a set of rule tables into one system
 * dictionary image, with a summary of what happened on the way. ReadSource decodes the files and
 * checks that their id counts agree; BuildSystemDictionary then maps each token to a word, appends
 * and adjusts words by rule, groups them by key and encodes the sections. Two things are shared by
 * the steps: the word list, and the context ids, which can grow until the word steps are done. The
 * checks, the class bytes, the matrix and the feature table depend on the final id count, so they
 * come after those steps. A step that fails ends the build with a status naming the file or table
 * concerned.
 */
#include "tools/ymdic_build/dictionary_builder.h"

#include <marisa.h>

#include <algorithm>
#include <set>

#include "base/utf8.h"
#include "dictionary/connection_matrix.h"
#include "dictionary/dictionary_writer.h"
#include "dictionary/lexicon_image.h"
#include "dictionary/lexicon_index_builder.h"
#include "dictionary/system_dictionary.h"
#include "dictionary/unknown_word_table.h"
#include "dictionary/word_feature_table.h"
#include "tools/ymdic_build/added_words.h"
#include "tools/ymdic_build/connection_costs.h"
#include "tools/ymdic_build/context_ids.h"
#include "tools/ymdic_build/feature_fields.h"
#include "tools/ymdic_build/homographs.h"
#include "tools/ymdic_build/id_definitions.h"
#include "tools/ymdic_build/kana_reader.h"
#include "tools/ymdic_build/mecab_char_property.h"
#include "tools/ymdic_build/mecab_dictionary.h"
#include "tools/ymdic_build/mecab_matrix.h"
#include "tools/ymdic_build/output_checks.h"
#include "tools/ymdic_build/quotative_compounds.h"
#include "tools/ymdic_build/short_spellings.h"
#include "tools/ymdic_build/source_file.h"
#include "tools/ymdic_build/unknown_words.h"
#include "tools/ymdic_build/word_text_section.h"
#include "tools/ymdic_build/word_rules.h"

namespace yomiran {
namespace dicbuild {
namespace {

// The trie of both lexicon images: one level, whose key tails lie in the tail
// store and not in further tries, and the largest transition cache. A lookup
// then takes about an eighth fewer instructions than with marisa's defaults,
// for half a megabyte more.
constexpr int kLexiconTrieConfig = MARISA_MIN_NUM_TRIES | MARISA_HUGE_CACHE;

// The decoded source files.
struct Source {
  // The two images stay beside the dictionaries parsed from them for the whole build, while the
  // other files pass through a buffer that is reused for the next file.
  std::string sysImage;
  std::string unkImage;
  MecabDictionary sys;
  MecabDictionary unk;
  MecabMatrix matrix;
  std::vector<std::string> categories;
  std::vector<std::vector<std::string>> idFields;
  std::map<std::string, int> posIds;
};

// Each step runs only while status is ok, so the first failure skips the remaining reads and is
// what the caller gets, with the name of the file added to a parse error.
Status ReadSource(const std::string& folder, Source* source) {
  auto path = [&](const char* name) { return folder + "/" + name; };
  std::string bytes;
  Status status = ReadSourceFile(path("sys.dic"), &source->sysImage);
  if (status.ok())
    status = source->sys.Parse(source->sysImage, MecabDictionaryType::kSystem).Within("sys.dic");
  if (status.ok()) status = ReadSourceFile(path("unk.dic"), &source->unkImage);
  if (status.ok())
    status = source->unk.Parse(source->unkImage, MecabDictionaryType::kUnknown).Within("unk.dic");
  if (status.ok()) status = ReadSourceFile(path("matrix.bin"), &bytes);
  if (status.ok()) status = ParseMecabMatrix(bytes, &source->matrix).Within("matrix.bin");
  if (status.ok()) status = ReadSourceFile(path("char.bin"), &bytes);
  if (status.ok()) status = ParseCharCategoryNames(bytes, &source->categories).Within("char.bin");
  // Kept apart from bytes because right-id.def must be compared with it. As the two files have to
  // be byte for byte equal, the one table idFields describes both left and right ids.
  std::string leftIds;
  if (status.ok()) status = ReadSourceFile(path("left-id.def"), &leftIds);
  if (status.ok()) status = ParseContextIds(leftIds, &source->idFields).Within("left-id.def");
  if (status.ok()) status = ReadSourceFile(path("right-id.def"), &bytes);
  if (status.ok() && bytes != leftIds)
    status = Status::Error("right-id.def differs from left-id.def");
  if (status.ok()) status = ReadSourceFile(path("pos-id.def"), &bytes);
  if (status.ok()) status = ParsePosIds(bytes, &source->posIds).Within("pos-id.def");
  if (!status.ok()) return status;

  // Token ids index idFields and the matrix alike, so both dictionaries and the matrix must have
  // exactly as many left and right ids as left-id.def has entries. ContextIds::MatrixCells relies
  // on this square size.
  const size_t ids = source->idFields.size();
  auto sizeError = [&](const char* file, size_t left, size_t right) {
    return Status::Error(std::string(file) + " has " + std::to_string(left) + " x " +
                         std::to_string(right) + " context ids, left-id.def " +
                         std::to_string(ids));
  };
  if (source->sys.leftSize() != ids || source->sys.rightSize() != ids)
    return sizeError("sys.dic", source->sys.leftSize(), source->sys.rightSize());
  if (source->unk.leftSize() != ids || source->unk.rightSize() != ids)
    return sizeError("unk.dic", source->unk.leftSize(), source->unk.rightSize());
  if (source->matrix.leftSize != ids || source->matrix.rightSize != ids)
    return sizeError("matrix.bin", source->matrix.leftSize, source->matrix.rightSize);
  return Status::Ok();
}

// Compares what two records of one key would store, apart from the word cost. The key and the
// source texts are not compared: the caller looks only within one key, and a difference in texts
// alone does not keep two records apart.
bool SameExceptCost(const TokenFields& a, const TokenFields& b) {
  return a.posId == b.posId && a.moraCodes == b.moraCodes && a.accent == b.accent &&
         a.continuative == b.continuative && a.joinMark == b.joinMark &&
         a.hasModeBytes == b.hasModeBytes && a.modeBytes == b.modeBytes &&
         a.ruleBytes == b.ruleBytes;
}

// Orders the words by key (source order within a key) and drops the
// records that repeat an earlier record of their key but for the cost; the
// earlier one takes the lower cost, and the texts of the word that has it.
long GroupAndDeduplicate(std::vector<MappedWord>* words) {
  // The sort must be stable: of two equal records the earlier in the list survives, and words
  // appended by the later steps have to stay behind the source words of the same key.
  std::stable_sort(words->begin(), words->end(),
                   [](const MappedWord& a, const MappedWord& b) { return a.key < b.key; });
  std::vector<MappedWord> kept;
  kept.reserve(words->size());
  // Index in kept of the first record of the current key, so that the search for a repeat stays
  // within that key. With keys A, A, B and both A records kept, it is 0 for the A words and
  // becomes 2 at B.
  size_t groupStart = 0;
  for (MappedWord& word : *words) {
    if (kept.empty() || kept.back().key != word.key) groupStart = kept.size();
    auto same = std::find_if(kept.begin() + groupStart, kept.end(), [&](const MappedWord& k) {
      return SameExceptCost(k.fields, word.fields);
    });
    // A word is moved from only when it is kept or when its texts replace those of a dearer
    // record. On equal cost the earlier record keeps its own texts. For costs 5000 then 4200, the
    // first record stays in its place with cost 4200 and the second word's texts.
    if (same == kept.end()) {
      kept.push_back(std::move(word));
    } else if (word.fields.wordCost < same->fields.wordCost) {
      // The texts of the cheaper word, which the source's analysis would
      // choose.
      same->fields.wordCost = word.fields.wordCost;
      same->texts = std::move(word.texts);
    }
  }
  // Taken before the swap, while words still has its full length; moved-from elements count too.
  const long dropped = static_cast<long>(words->size() - kept.size());
  words->swap(kept);
  return dropped;
}

// The names an id carries in the word-feature table: the part of speech
// with its three subclasses, the conjugation type and form.
std::string FeatureText(const std::vector<std::string>& fields) {
  std::string text;
  // Stops early for an id with fewer than six fields, which gives a shorter text and not empty
  // places. Fields after the sixth are left out.
  for (size_t i = 0; i < 6 && i < fields.size(); ++i) {
    if (i > 0) text += ',';
    text += fields[i];
  }
  return text;
}

}  // namespace

// The summary is reset first and filled along the way, so after a failure it holds the counts
// reached so far. The image is assigned only near the end, and the last check can still fail after
// that, so a caller must go by the status and not by whether image has content.
Status BuildSystemDictionary(const std::string& sourceFolder, const WordRuleTables& tables,
                             std::string* image, BuildSummary* summary) {
  *summary = BuildSummary();
  Source source;
  if (Status status = ReadSource(sourceFolder, &source); !status.ok()) return status;
  summary->sourceWords = source.sys.tokens().size();
  summary->sourceSurfaces = source.sys.surfaces().size();
  summary->unreachedWords = source.sys.unreachedTokenCount();

  const KanaReader reader;
  WordRules rules;
  // The rules must be set before the ids are loaded, because ContextIds::Load asks them for the
  // class of an id.
  if (Status status = rules.Set(tables.wordRules, reader); !status.ok())
    return status.Within("word_rules.tsv");
  ContextIds ids;
  if (Status status = ids.Load(source.idFields, source.posIds, rules).Within("left-id.def");
      !status.ok())
    return status;

  UnknownWords unknown;
  if (Status status = BuildUnknownWords(source.unk, source.categories, &ids, &unknown)
                          .Within("unk.dic");
      !status.ok())
    return status;
  summary->unknownIn = source.unk.tokens().size();
  summary->unknownOut = unknown.entries.size();
  summary->unknownOmitted = unknown.omitted;

  // The base-form accents of the verbs and the kana-spelled accents of the
  // dependent nouns, then the words in source order.
  VerbAccents verbAccents;
  // Both accent tables need a pass of their own over all tokens: a word may come before the base
  // form or the kana spelling whose accent it takes. Malformed features are skipped silently here,
  // since the second pass counts them as dropped.
  DependentNounAccents nounAccents;
  std::vector<std::string> fields;
  std::u16string surface;
  for (const MecabToken& token : source.sys.tokens()) {
    if (token.surface == kNoSurface || !SplitFeature(token.feature, &fields)) continue;
    verbAccents.Offer(fields);
    const std::string& utf8 = source.sys.surfaces()[token.surface];
    surface.clear();
    AppendUtf16FromUtf8(utf8.data(), utf8.size(), &surface);
    nounAccents.Offer(surface, fields);
  }
  WordMapper mapper(&reader, &ids, &verbAccents, &nounAccents, &rules);
  ReadingFragments fragments(&reader);
  QuotativeCompounds quotatives;
  std::vector<MappedWord> words;
  words.reserve(source.sys.tokens().size());
  // Remembers which surface the UTF-16 text belongs to, so that a run of tokens under one surface
  // is converted once. Starting at kNoSurface forces a conversion for the first token used, which
  // matters because surface still holds text from the pass above.
  uint32_t surfaceIndex = kNoSurface;
  for (size_t i = 0; i < source.sys.tokens().size(); ++i) {
    const MecabToken& token = source.sys.tokens()[i];
    if (token.surface == kNoSurface) continue;
    // ContextIds::IdFor requires both ids to be below sourceCount(), so this comes before the
    // mapping. Such an id stops the build, while a word that cannot be mapped is just counted and
    // dropped.
    if (token.leftId >= ids.sourceCount() || token.rightId >= ids.sourceCount())
      return Status::Error("sys.dic: token " + std::to_string(i) +
                           " has an id beyond left-id.def");
    if (token.surface != surfaceIndex) {
      surfaceIndex = token.surface;
      const std::string& utf8 = source.sys.surfaces()[surfaceIndex];
      surface.clear();
      AppendUtf16FromUtf8(utf8.data(), utf8.size(), &surface);
    }
    DropReason reason;
    MappedWord word;
    if (!SplitFeature(token.feature, &fields)) {
      ++summary->dropped[static_cast<int>(DropReason::kMalformedFeature)];
      continue;
    }
    if (!mapper.Map(surface, token, fields, &word, &reason)) {
      ++summary->dropped[static_cast<int>(reason)];
      continue;
    }
    // Both collectors look at the mapped word before it is moved into the list. A dropped word
    // reaches neither of them.
    fragments.Offer(surface, fields, word.fields);
    quotatives.Offer(token, fields, word);
    words.push_back(std::move(word));
  }
  summary->mapping = mapper.counts();
  // The compounds are counted by the growth of the list, since AppendTo reports only whether the
  // context ids sufficed.
  const size_t wordsBeforeCompounds = words.size();
  if (!quotatives.AppendTo(source.matrix, &ids, &words))
    return Status::Error("no context ids left for the quotative compounds");
  summary->compounds = words.size() - wordsBeforeCompounds;
  // From here on each step works on the whole list, including what the steps before it appended.
  // An added word can therefore be made dearer as a short spelling or be matched by a homograph
  // row, which would not happen if it were appended later.
  if (Status status = AppendAddedWords(tables.addedWords, reader, ids, &words); !status.ok())
    return status.Within("added_words.tsv");
  summary->addedWords = tables.addedWords.size();
  summary->shortSpellings = MakeShortSpellingsDearer(ids, &words);
  if (Status status = ApplyHomographs(tables.homographCosts, tables.homographContexts, reader,
                                      &ids, &words);
      !status.ok())
    return status;
  // Changes the ids and not the words. It has to come before MatrixCells, which produces the cells
  // that are written.
  if (Status status = ApplyConnectionCosts(tables.connectionCosts, &ids); !status.ok())
    return status;

  // One-character words for the kana that nothing else covers.
  std::set<char16_t> oneCharacterKeys;
  // Collects the one-character keys after all rule steps, so that a kana covered by an added word
  // gets no fallback word.
  for (const MappedWord& word : words)
    if (word.key.size() == 1) oneCharacterKeys.insert(word.key[0]);
  for (char16_t c : UncoveredKana(oneCharacterKeys, unknown.entries)) {
    // The missing template is an error only if some kana needs it; with every kana covered the
    // loop body does not run.
    if (!unknown.hasHiraganaWord)
      return Status::Error("unk.dic: no HIRAGANA entry to cover " + Utf8(std::u16string(1, c)));
    MappedWord word;
    word.key.assign(1, c);
    // The fallback word is a copy of the unknown-word record for hiragana, with its id and cost;
    // only the reading is replaced, by that of the character itself.
    word.fields = unknown.hiraganaWord;
    // Hiragana and katakana lie 0x60 apart in Unicode: あ U+3042 becomes ア U+30A2, and the last of
    // the range, ゖ U+3096, becomes ヶ U+30F6. A character outside the range is passed on as it is.
    const char16_t katakana = c >= u'ぁ' && c <= u'ゖ' ? static_cast<char16_t>(c + 0x60) : c;
    // When the character has no reading, clearing the codes keeps those of the template from
    // standing in for it. The word still serves as a candidate, and the kana is listed as
    // unreadable below unless a fragment or another word reads it.
    if (!reader.Read(std::u16string(1, katakana), &word.fields.moraCodes))
      word.fields.moraCodes.clear();
    words.push_back(std::move(word));
    oneCharacterKeys.insert(c);
    summary->fallbackWords.push_back(c);
  }
  // Runs after the last word is appended, so that fallback and added words are sorted in as well.
  // The later steps depend on this order: records of one key must lie side by side.
  summary->dropped[static_cast<int>(DropReason::kDuplicate)] = GroupAndDeduplicate(&words);

  // Checks of the output.
  if (const std::u16string uncovered = UncoveredKana(oneCharacterKeys, unknown.entries);
      !uncovered.empty())
    return Status::Error("kana without candidate: " + Utf8(uncovered));
  // The limit is ids.size() and not sourceCount(), because words may carry pair ids, class
  // variants or contexts of their own, which are numbered after the source ids.
  for (const MappedWord& word : words) {
    if (Status status = CheckWordRecord(word.fields, ids.size()); !status.ok())
      return status.Within("the word " + Utf8(word.key));
  }
  for (const UnknownWordEntryFields& entry : unknown.entries) {
    if (Status status = CheckUnknownEntry(entry, ids.size()); !status.ok())
      return status.Within("unknown-word table");
  }
  const std::vector<LexiconEntry> fragmentEntries = fragments.Entries(&summary->fragments);
  // A kana counts as readable if a fragment or a one-character word gives it a reading. Those left
  // over are reported in the summary and do not stop the build.
  std::set<char16_t> readableKana;
  for (const LexiconEntry& fragment : fragmentEntries) {
    if (Status status = CheckFragment(fragment); !status.ok())
      return status.Within("the fragment " + Utf8(fragment.key));
    if (fragment.key.size() == 1) readableKana.insert(fragment.key[0]);
  }
  for (const MappedWord& word : words)
    if (word.key.size() == 1 && !word.fields.moraCodes.empty()) readableKana.insert(word.key[0]);
  for (char16_t c : AnalysedKana())
    if (readableKana.count(c) == 0) summary->unreadableKana.push_back(c);

  // The sections.
  std::vector<LexiconEntry> wordEntries;
  // Parallel to wordEntries: the texts at index i belong to the record at index i, and both are
  // handed to BuildWordTextSection together with the offsets of the records.
  std::vector<SourceTexts> wordTexts;
  wordEntries.reserve(words.size());
  wordTexts.reserve(words.size());
  for (MappedWord& word : words) {
    wordEntries.push_back({std::move(word.key), EncodeTokenRecord(word.fields)});
    wordTexts.push_back(std::move(word.texts));
  }
  words.clear();
  summary->records = wordEntries.size();
  std::string mstd;
  std::string mcgd;
  std::vector<uint32_t> recordOffsets;
  if (!WriteLexiconImage(wordEntries, LexiconHeader("Yomiran system dictionary"),
                         LexiconValueKind::kTokenRecords, &mstd, kLexiconTrieConfig,
                         &recordOffsets))
    return Status::Error("the trie library could not build the word lexicon");
  std::string wtxd;
  {
    // Maps the image just written to learn the size of its token area, which the word texts are
    // built against. The lexicon is mapped over a view of mstd, so this scope must end before
    // AddLexiconIndex changes that string.
    Lexicon lexicon;
    if (MapLexicon(ViewOf(mstd), &lexicon) != kLexiconOk)
      return Status::Error("the word lexicon does not map");
    if (Status status = BuildWordTextSection(wordEntries, wordTexts, recordOffsets,
                                             lexicon.tokenAreaSize, ids.size(), &wtxd,
                                             &summary->storedTexts);
        !status.ok())
      return status.Within("the word texts");
  }
  wordTexts.clear();
  if (std::string error; !AddLexiconIndex(&mstd, &error))
    return Status::Error(error).Within("the word lexicon");
  // Counts the places where the key changes, which equals the number of distinct keys only because
  // the entries are sorted: A, A, B gives 2.
  for (size_t i = 0; i < wordEntries.size(); ++i)
    if (i == 0 || wordEntries[i].key != wordEntries[i - 1].key) ++summary->keys;
  if (!WriteLexiconImage(fragmentEntries, LexiconHeader("Yomiran reading fragments"),
                         LexiconValueKind::kPlain, &mcgd, kLexiconTrieConfig))
    return Status::Error("the trie library could not build the fragment lexicon");
  summary->fragmentKeys = fragmentEntries.size();
  summary->sourceIds = ids.sourceCount();
  summary->pairIds = ids.pairCount();

  const std::string unkd = EncodeUnknownWordTable(unknown.entries);
  const std::string posd = ids.EncodePosSection();
  const auto idCount = static_cast<int16_t>(ids.size());
  const std::string mtxd = EncodeConnectionMatrix(idCount, idCount, ids.MatrixCells(source.matrix));
  std::vector<std::string> features;
  // The position in features is the id, so every id needs an entry, in order. An id after the
  // source ids gets the fields of its right id.
  for (size_t id = 0; id < ids.size(); ++id)
    features.push_back(FeatureText(ids.Fields(static_cast<uint16_t>(id))));
  const std::string wftd = EncodeWordFeatureTable(features);
  // Print pairs these sizes with kSystemSectionMagics by index, so the order here must stay that
  // of the magics.
  summary->sectionBytes = {unkd.size(), posd.size(), mcgd.size(), mtxd.size(), mstd.size()};
  summary->featureBytes = wftd.size();
  summary->textBytes = wtxd.size();
  *image = AssembleSystemDictionary(unkd, posd, mcgd, mtxd, mstd, wftd, wtxd);
  summary->totalBytes = image->size();
  // The finished image is loaded once as a last test, and its result becomes that of the whole
  // build.
  return CheckImageLoads(*image);
}

// Several counts, such as drop reasons, compounds and added words, get a line only when they are
// not zero, so a missing line means none.
void BuildSummary::Print(std::FILE* out) const {
  // Writes the characters separated by spaces, so ゎ and ゕ come out as "ゎ ゕ". Each UTF-16 unit is
  // converted alone, which suits the kana passed here but would split a surrogate pair.
  auto utf8 = [](const std::u16string& text) {
    std::string bytes;
    for (char16_t c : text) {
      if (!bytes.empty()) bytes.push_back(' ');
      AppendUtf8FromUtf16(&c, 1, &bytes);
    }
    return bytes;
  };
  std::fprintf(out, "words in        %zu under %zu surfaces (%zu named by no surface)\n",
               sourceWords, sourceSurfaces, unreachedWords);
  std::fprintf(out, "words out       %zu records under %zu keys\n", records, keys);
  for (int reason = 0; reason < kDropReasonCount; ++reason) {
    if (dropped[reason] != 0)
      std::fprintf(out, "  dropped %7ld %s\n", dropped[reason],
                   DropReasonText(static_cast<DropReason>(reason)));
  }
  std::fprintf(out, "  kept without reading %ld; punctuation codes %ld; accents cut to "
               "the reading %ld; accents set by the rules %ld\n",
               mapping.withoutReading, mapping.punctuationCodes, mapping.accentsClamped,
               mapping.accentsByRule);
  const ChainRuleCounts& rules = mapping.rules;
  std::fprintf(out, "  chain-rule parts: approximated %d, unreadable %d, condition "
               "without code %d, unencodable %d, beyond three %d\n",
               rules.approximated, rules.unreadable, rules.noCondition, rules.unencodable,
               rules.beyondThree);
  if (compounds != 0) std::fprintf(out, "  quotative compounds (という) added %zu\n", compounds);
  if (addedWords != 0) std::fprintf(out, "  words added by the rules %zu\n", addedWords);
  if (shortSpellings != 0)
    std::fprintf(out, "  short spellings made dearer %zu\n", shortSpellings);
  if (!fallbackWords.empty())
    std::fprintf(out, "  kana words added %zu: %s\n", fallbackWords.size(),
                 utf8(fallbackWords).c_str());
  // Left without a line end, because the loop below appends the omitted categories to the same
  // line; the print after it starts with the line break.
  std::fprintf(out, "unknown words   %zu in, %zu out", unknownIn, unknownOut);
  for (const auto& [category, count] : unknownOmitted)
    std::fprintf(out, ", %s %d omitted", category.c_str(), count);
  std::fprintf(out, "\ncontext ids     %zu + %zu of their own (differing left and right ids, "
               "class variants, homographs' own contexts)\n",
               sourceIds, pairIds);
  std::fprintf(out, "fragments       %zu keys: kana %zu, letters %zu, digits %zu, symbols "
               "%zu, kanji %zu by vote + %zu with names + %zu alone\n",
               fragmentKeys, fragments.kana, fragments.letters, fragments.digits,
               fragments.symbols, fragments.kanjiByVote, fragments.kanjiByVoteWithNames,
               fragments.kanjiAlone);
  std::fprintf(out, "word texts      stored where no derivation gives them: base forms %zu, "
               "readings %zu\n",
               storedTexts.baseForms, storedTexts.readings);
  if (!unreadableKana.empty())
    std::fprintf(out, "  kana read by nothing (silent): %s\n", utf8(unreadableKana).c_str());
  std::fprintf(out, "sections       ");
  // The feature and text sections are not among the kSystemSectionCount sections, so their sizes
  // are kept in fields of their own and printed after this loop.
  for (int i = 0; i < kSystemSectionCount; ++i)
    std::fprintf(out, " %s %zu", kSystemSectionMagics[i], sectionBytes[i]);
  std::fprintf(out, " %s %zu", kWordFeatureMagic, featureBytes);
  std::fprintf(out, " %s %zu", kWordTextMagic, textBytes);
  std::fprintf(out, "\ntotal           %zu bytes\n", totalBytes);
}

}  // namespace dicbuild
}  // namespace yomiran
