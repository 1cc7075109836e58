// SaveFile on Windows: the cases of the POSIX table that exist on Windows
// (links, FIFOs, modes and owners do not), each in a folder of its own.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "save_file/save_file.h"
#include "tests/support/test_dictionary.h"

namespace yomiran {
namespace {

using testing::TempFolder;

const char kOld[] = "the old contents, longer than the new ones";
const char kNew[] = "new";

// The attributes a case sets and compares.
constexpr DWORD kCompared = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY;

// One entry of a folder: a file with its contents, or a folder.
struct Node {
  std::string name;
  std::string text;  // a file's contents
  DWORD attributes;  // of kCompared
};

Node File(const char* name, const char* text, DWORD attributes = 0) {
  return {name, text, attributes};
}
Node Folder(const char* name) { return {name, "", FILE_ATTRIBUTE_DIRECTORY}; }

bool operator==(const Node& a, const Node& b) {
  return a.name == b.name && a.text == b.text && a.attributes == b.attributes;
}
std::ostream& operator<<(std::ostream& out, const Node& node) {
  return out << node.name << " [" << node.text << "] " << std::hex << node.attributes;
}

void Make(const std::string& folder, const Node& node) {
  const std::string path = folder + "\\" + node.name;
  if (node.attributes & FILE_ATTRIBUTE_DIRECTORY) {
    ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr));
    return;
  }
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written;
  WriteFile(file, node.text.data(), static_cast<DWORD>(node.text.size()), &written, nullptr);
  CloseHandle(file);
  if (node.attributes != 0) {
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), node.attributes));
  }
}

// What the folder holds, in the order of the names; temporary files too.
std::vector<Node> Contents(const std::string& folder) {
  std::vector<Node> nodes;
  WIN32_FIND_DATAA entry;
  const HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return nodes;
  do {
    const std::string name = entry.cFileName;
    if (name == "." || name == "..") continue;
    Node node{name, "", entry.dwFileAttributes & kCompared};
    if (!(node.attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      node.text = testing::ReadFile(folder + "\\" + name);
    }
    nodes.push_back(node);
  } while (FindNextFileA(search, &entry));
  FindClose(search);
  std::sort(nodes.begin(), nodes.end(),
            [](const Node& a, const Node& b) { return a.name < b.name; });
  return nodes;
}

// Before: the folder's entries; target: the path saved to, in the folder;
// after: what the folder then holds.
struct SaveCase {
  const char* name;
  std::vector<Node> before;
  const char* target;
  SaveResult result;
  std::vector<Node> after;
  std::vector<std::string> sources = {};
};

TEST(SaveFileWindowsTest, EachKindOfTargetGetsTheContentsOrIsLeftAsItWas) {
  const SaveCase cases[] = {
      {"regular file: replaced, its attributes kept",
       {File("list", kOld, FILE_ATTRIBUTE_HIDDEN)}, "list",
       SaveResult::kSaved, {File("list", kNew, FILE_ATTRIBUTE_HIDDEN)}},
      {"missing file: created",
       {}, "list", SaveResult::kSaved, {File("list", kNew)}},
      {"read-only file: untouched",
       {File("list", kOld, FILE_ATTRIBUTE_READONLY)}, "list",
       SaveResult::kCannotOpen, {File("list", kOld, FILE_ATTRIBUTE_READONLY)}},
      {"missing folder: nothing created",
       {}, "missing\\list", SaveResult::kCannotOpen, {}},
      {"a folder: untouched",
       {Folder("list")}, "list", SaveResult::kCannotOpen, {Folder("list")}},
      {"the file being read: untouched",
       {File("list", kOld)}, "list",
       SaveResult::kSameAsSource, {File("list", kOld)}, {"list"}},
      {"a file beside the one being read: replaced",
       {File("list", kOld), File("source", kOld)}, "list",
       SaveResult::kSaved, {File("list", kNew), File("source", kOld)}, {"source"}},
      {"a missing source: no file to keep",
       {File("list", kOld)}, "list", SaveResult::kSaved, {File("list", kNew)}, {"missing"}},
  };
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string dir = folder.path();
    for (const Node& node : c.before) Make(dir, node);
    std::vector<std::string> sources;
    for (const std::string& source : c.sources) sources.push_back(dir + "\\" + source);
    std::string error;
    EXPECT_EQ(SaveFile(dir + "\\" + c.target, kNew, &error, sources), c.result);
    EXPECT_EQ(error.empty(), c.result == SaveResult::kSaved) << error;
    EXPECT_EQ(Contents(dir), c.after);
    // A read-only file is not removed with its folder.
    for (const Node& node : Contents(dir))
      SetFileAttributesA((dir + "\\" + node.name).c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

TEST(SaveFileWindowsTest, ADeviceIsWrittenInPlace) {
  std::string error;
  EXPECT_EQ(SaveFile("NUL", kNew, &error), SaveResult::kSaved) << error;
  TempFolder folder;
  EXPECT_EQ(SaveFile(folder.path() + "\\NUL", kNew, &error), SaveResult::kSaved) << error;
  EXPECT_EQ(Contents(folder.path()), std::vector<Node>{});
}

}  // namespace
}  // namespace yomiran
