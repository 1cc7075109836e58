/*
 * Checks how the table of part-of-speech ids is loaded from a system dictionary file and searched
 * in both directions. The tests build dictionary images in memory, sound or damaged, write them to
 * a temporary folder and compare the code that the load returns. Damage to the frames or to the
 * table's size is expected to give the load error, while a readable table in which some number
 * finds no id gives the part-of-speech error.
 */
#include "userdic/core/pos_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Goiroku.h"
#include "dictionary/pos_table.h"
#include "dictionary/system_dictionary.h"
#include "tests/userdic/userdic_fixture.h"

namespace yomiran {
namespace {

using testing::FixtureIdOf;
using testing::FixtureSystemDictionary;
using testing::Framed;
using testing::TempFolder;

// LoadPosMap takes a path, so the image goes through a real file, which is read while the folder
// is still in scope.
int LoadFrom(const std::string& image, PosMap* map) {
  TempFolder folder;
  folder.Write("ymdic.bin", image);
  return LoadPosMap(folder.File("ymdic.bin"), map);
}

TEST(PosMapTest, MapsEachNumberToTheLowestIdFromOne) {
  PosMap map;
  ASSERT_EQ(LoadFrom(FixtureSystemDictionary().Build(), &map), GOIROKU_OK);
  for (int number = 0; number < kPartOfSpeechCount; ++number)
    EXPECT_EQ(map[number], FixtureIdOf(number)) << "number " << number;
  // The reverse search must undo the map: the id found for a number leads back to that number.
  for (int number = 0; number < kPartOfSpeechCount; ++number)
    EXPECT_EQ(PosNumberOf(map, FixtureIdOf(number)), number);
  // Neither id 0 nor id 29 belongs to a number in the fixture, and -1 reports that.
  EXPECT_EQ(PosNumberOf(map, 0), -1);
  EXPECT_EQ(PosNumberOf(map, 29), -1);
}

TEST(PosMapTest, MissingDictionaryCannotBeOpened) {
  TempFolder folder;
  PosMap map;
  EXPECT_EQ(LoadPosMap(folder.File("ymdic.bin"), &map), GOIROKU_ERR_SYSTEM_DIC_OPEN);
}

// A POSD body with the given class bytes and count.
std::string PosBody(const std::vector<uint8_t>& classes, uint16_t count) {
  // The encoder's own count is overwritten, low byte first, so that it can disagree with the class
  // bytes that follow. A count of 32769 is 0x8001 and is stored as 01 80.
  std::string body = EncodePosTable({}, classes);
  body[24] = static_cast<char>(count & 0xFF);
  body[25] = static_cast<char>(count >> 8);
  return body;
}

// Classes that map every number: id k + 1 has the class of number k.
std::vector<uint8_t> AllClasses() {
  // The leading entry takes up id 0, which moves number 0 to id 1.
  std::vector<uint8_t> classes = {0};
  for (int number = 0; number < kPartOfSpeechCount; ++number)
    classes.push_back(PartOfSpeechOf(number).posClass);
  return classes;
}

// The other sections come unchanged from the fixture, so a failure can only stem from the table
// passed in.
std::string WithPos(const std::string& posBody) {
  const testing::TestDictionary d = FixtureSystemDictionary();
  return AssembleSystemDictionary(d.UnknownSection(), posBody, d.FragmentSection(),
                                  d.MatrixSection(), d.WordSection());
}

struct LoadCase {
  const char* name;
  std::string image;
  int code;
};

class PosMapLoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(PosMapLoadTest, RefusesMalformedTables) {
  PosMap map;
  EXPECT_EQ(LoadFrom(GetParam().image, &map), GetParam().code);
}

// Replacing the class instead of erasing it keeps the length, and with it the ids of the other
// classes.
std::vector<uint8_t> Without(std::vector<uint8_t> classes, uint8_t posClass) {
  for (uint8_t& c : classes)
    if (c == posClass) c = 69;
  return classes;
}

// The table is really 32769 entries long, so its size agrees with the count given in the case.
// What is left to refuse is that class 68 occurs only at id 32768, one above the largest 15-bit
// value.
std::vector<uint8_t> At32768(std::vector<uint8_t> classes) {
  classes = Without(classes, 68);
  classes.resize(32769, 69);
  classes[32768] = 68;
  return classes;
}

const std::string kUnknown = FixtureSystemDictionary().UnknownSection();

// Sound is the control: it shows that the helpers build a table that loads, so the other results
// come from the damage. A frame header takes 8 bytes, hence the cut at 12 leaves 4 bytes of the
// first body. With count 28 the ids end at 27, which leaves out the last class, at id 28.
INSTANTIATE_TEST_SUITE_P(
    Tables, PosMapLoadTest,
    ::testing::Values(
        LoadCase{"Sound", WithPos(PosBody(AllClasses(), 29)), GOIROKU_OK},
        LoadCase{"Empty", "", GOIROKU_ERR_SYSTEM_DIC_LOAD},
        LoadCase{"FirstNotUnknown", Framed("POSD", PosBody(AllClasses(), 29)),
                 GOIROKU_ERR_SYSTEM_DIC_LOAD},
        LoadCase{"SecondNotPos", Framed("UNKD", kUnknown) + Framed("MCGD", ""),
                 GOIROKU_ERR_SYSTEM_DIC_LOAD},
        LoadCase{"UnknownPastTheEnd", Framed("UNKD", kUnknown).substr(0, 12),
                 GOIROKU_ERR_SYSTEM_DIC_LOAD},
        LoadCase{"PosPastTheEnd",
                 (Framed("UNKD", kUnknown) + Framed("POSD", PosBody(AllClasses(), 29)))
                     .substr(0, 8 + kUnknown.size() + 8 + 40),
                 GOIROKU_ERR_SYSTEM_DIC_LOAD},
        LoadCase{"NotPos1",
                 Framed("UNKD", kUnknown) + Framed("POSD", "POS2" + PosBody(AllClasses(), 29).substr(4)),
                 GOIROKU_ERR_SYSTEM_DIC_LOAD},
        LoadCase{"ShorterThanItsHeader",
                 Framed("UNKD", kUnknown) + Framed("POSD", PosBody({}, 0).substr(0, 25)),
                 GOIROKU_ERR_SYSTEM_DIC_LOAD},
        LoadCase{"ShorterThanItsCount",
                 Framed("UNKD", kUnknown) + Framed("POSD", PosBody(AllClasses(), 30)),
                 GOIROKU_ERR_SYSTEM_DIC_LOAD},
        LoadCase{"CountBelowTwo", WithPos(PosBody(AllClasses(), 1)),
                 GOIROKU_ERR_SYSTEM_DIC_POS},
        LoadCase{"ClassMissing", WithPos(PosBody(Without(AllClasses(), 68), 29)),
                 GOIROKU_ERR_SYSTEM_DIC_POS},
        LoadCase{"ClassOnlyAtIdZero", WithPos(PosBody([] {
                   std::vector<uint8_t> c = Without(AllClasses(), 68);
                   // Id 0 does not count as a match, so the class is as good as missing here.
                   c[0] = 68;
                   return c;
                 }(), 29)),
                 GOIROKU_ERR_SYSTEM_DIC_POS},
        LoadCase{"ClassOnlyBeyondCount", WithPos(PosBody(AllClasses(), 28)),
                 GOIROKU_ERR_SYSTEM_DIC_POS},
        // Token records hold 15-bit ids.
        LoadCase{"ClassOnlyAt32768", WithPos(PosBody(At32768(AllClasses()), 32769)),
                 GOIROKU_ERR_SYSTEM_DIC_POS}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

}  // namespace
}  // namespace yomiran
