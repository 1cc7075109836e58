/*
 * Wires the sections of a system image, and a user lexicon if given, into the engine that
 * conversions run on. The required sections are located together first, then loaded one after
 * another, and the first failure returns its own code. Two further tables behind the lexicon are
 * optional. After a failure the engine stays partly filled, as nothing is rolled back.
 */
#include "converter/core/dictionary_loader.h"

#include "Yomiran.h"
#include "dictionary/connection_matrix.h"
#include "dictionary/system_dictionary.h"
#include "dictionary/unknown_word_table.h"

namespace yomiran {
namespace {

// The code of a section that does not carry its magic, by SystemSection.
constexpr int kMissingSectionCodes[kSystemSectionCount] = {YOMIRAN_ERR_NO_UNKD, YOMIRAN_ERR_NO_POSD,
                                  YOMIRAN_ERR_NO_MCGD, YOMIRAN_ERR_NO_MTXD,
                                  YOMIRAN_ERR_NO_MSTD};

}  // namespace

int AttachImages(ConversionEngine* engine, ByteView system, ByteView user) {
  SystemSectionBodies sections;
  const int missing = FindSystemSections(system, &sections);
  // The result is the index of the section that was not found, or the section count when all are
  // there, so it can index the code table directly.
  if (missing != kSystemSectionCount) return kMissingSectionCodes[missing];
  const ByteView unkd = sections[kUnknownWordSection];
  const ByteView posd = sections[kPosSection];
  const ByteView mcgd = sections[kFragmentSection];
  const ByteView mtxd = sections[kMatrixSection];
  const ByteView mstd = sections[kWordSection];

  Analyzer& analyzer = engine->analyzer;
  switch (LoadConnectionMatrix(mtxd, &analyzer.matrix)) {
    case kMatrixNoMagic: return YOMIRAN_ERR_MATRIX_MAGIC;
    case kMatrixTooSmall: return YOMIRAN_ERR_MATRIX_SIZE;
    default: break;
  }
  // The lexicon's own code is added to a base: 220 here and 320 for the user image. PathOf relies
  // on this split, taking codes above 300 to mean the user dictionary.
  if (const int code = MapLexicon(mstd, &analyzer.systemLexicon))
    return 220 + code;
  if (!LoadUnknownWordTable(unkd, &analyzer.unknownWords))
    return YOMIRAN_ERR_UNKNOWN_TABLE;
  // With null data the user lexicon is not mapped, and LookupWords skips it as long as its token
  // area is null.
  if (user.data != nullptr) {
    if (const int code = MapLexicon(user, &analyzer.userLexicon))
      return 320 + code;
  }
  PhraseBuilderContext& builder = engine->phraseBuilder;
  if (MapLexicon(mcgd, &builder.readingLexicon) != kLexiconOk)
    return YOMIRAN_ERR_READING_LEXICON;
  // The scorer's model is looked up in the tail of this table, so the table has to be set first.
  builder.posTable = PosTable(posd);
  builder.phraseScorer = PhraseScorer(PhraseModel::Find(builder.posTable.Tail()));
  ByteView wftd;
  // Absence is accepted here, but a table that is present and does not attach fails the creation.
  if (FindSectionAfterLexicon(system, sections, kWordFeatureMagic, &wftd) &&
      !engine->wordFeatures.Attach(wftd))
    return YOMIRAN_ERR_WORD_FEATURES;
  // A word-text table of another version is left aside: the words then
  // carry no texts, as with a dictionary that has none.
  ByteView wtxd;
  // The version test has to come before Attach, whose refusal is an error. The token area size
  // comes from the system lexicon, which is why that is mapped earlier.
  if (FindSectionAfterLexicon(system, sections, kWordTextMagic, &wtxd) &&
      !WordTextTable::IsOtherVersion(wtxd) &&
      !engine->wordTexts.Attach(wtxd, analyzer.systemLexicon.tokenAreaSize))
    return YOMIRAN_ERR_WORD_TEXTS;
  return YOMIRAN_OK;
}

}  // namespace yomiran
