// yomiran-churn: many conversions on one instance and many create/release
// cycles, for a leak checker to watch (LeakSanitizer or valgrind). Prints
// the resident memory as it goes, so that growth that a leak checker does
// not call a leak (memory still reachable) shows as well.
//
//   yomiran-churn DICTIONARY_FOLDER [CONVERSIONS [CYCLES]]
//
// CONVERSIONS (default 100,000) go through the three conversion functions
// in turn over the sample sentences, every tenth into a buffer too small
// for its result. CYCLES (default 1,000) alternate four creations: from a
// folder with ymdic.bin alone, from one with a user dictionary too, from one
// whose user dictionary is damaged (creation fails), and from the images in
// memory; each instance converts a sentence and is released. Every cycle
// also checks, exports and imports user-dictionary words through Goiroku.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Goiroku.h"
#include "Yomiran.h"
#include "base/file_reader.h"
#include "base/utf8.h"
#include "tests/reliability/reliability_texts.h"

namespace {

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, 6, "VmRSS:") == 0) return std::stol(line.substr(6));
  return -1;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool Fail(const char* what, int code) {
  std::fprintf(stderr, "yomiran-churn: %s gives %d\n", what, code);
  return false;
}

// Three folders beside each other, each with a link to ymdic.bin: one with
// nothing else, one with a compiled user dictionary, one with a damaged one.
class Folders {
 public:
  explicit Folders(const std::string& dictionaryFolder) {
    char pattern[] = "/tmp/yomiran-churn-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
      std::perror("yomiran-churn: mkdtemp");
      std::exit(2);
    }
    root_ = pattern;
    // The links need the full path.
    char* real = realpath(dictionaryFolder.c_str(), nullptr);
    system_ = std::string(real != nullptr ? real : dictionaryFolder.c_str()) + "/ymdic.bin";
    std::free(real);
    for (const char* name : {"/plain", "/user", "/damaged"}) {
      const std::string folder = root_ + name;
      mkdir(folder.c_str(), 0700);
      symlink(system_.c_str(), (folder + "/ymdic.bin").c_str());
    }
    WriteFile(user() + "/ym_user.csv", "吉野家,ヨシノヤ’,6\n鰻,う'なぎ,0\nＡＩ,エーアイ,25\n");
    WriteFile(damaged() + "/ym_user.dic", std::string("HDR1\x04\0\0\0abcdTRI1", 16));
  }

  // Compiles the user folder's word list into its ym_user.dic.
  int CompileUserDictionary() const {
    return Goiroku_Import((user() + "/ym_user.dic").c_str(), (user() + "/ym_user.csv").c_str());
  }
  ~Folders() {
    for (const char* file : {"/plain/ymdic.bin", "/user/ymdic.bin", "/user/ym_user.dic",
                             "/user/ym_user.csv", "/user/exported.csv", "/damaged/ymdic.bin",
                             "/damaged/ym_user.dic"})
      unlink((root_ + file).c_str());
    for (const char* folder : {"/plain", "/user", "/damaged", ""}) rmdir((root_ + folder).c_str());
  }

  std::string plain() const { return root_ + "/plain"; }
  std::string user() const { return root_ + "/user"; }
  std::string damaged() const { return root_ + "/damaged"; }
  const std::string& systemFile() const { return system_; }

 private:
  std::string root_;
  std::string system_;
};

// Converts one sentence with variant (0 UTF-8, 1 UTF-16, 2 code page) into
// a buffer of capacity units; returns the code.
int ConvertOnce(ConverterHandle* handle, const std::u16string& sentence, int variant,
                size_t capacity) {
  const std::string utf8 = yomiran::Utf8(sentence);
  switch (variant) {
    case 0: {
      std::vector<char> out(capacity);
      return Yomiran_Convert_utf8(handle, utf8.c_str(), out.data(), capacity);
    }
    case 1: {
      std::vector<char16_t> out(capacity);
      return Yomiran_Convert_utf16(handle, sentence.c_str(), out.data(), capacity);
    }
    default: {
      // The sentence's UTF-8 bytes read as code-page text: mostly malformed
      // sequences, replaced.
      std::vector<char> out(capacity);
      return Yomiran_Convert_sjis(handle, utf8.c_str(), out.data(), static_cast<int32_t>(capacity));
    }
  }
}

bool RunConversions(const Folders& folders, long count) {
  int code = 0;
  ConverterHandle* handle = Yomiran_Create(folders.user().c_str(), &code);
  if (handle == nullptr) return Fail("Yomiran_Create with a user dictionary", code);
  const std::vector<std::u16string>& sentences = yomiran::SampleSentences();
  std::map<int, long> codes;
  for (long i = 0; i < count; ++i) {
    const size_t capacity = i % 10 == 9 ? 4 : 4096;
    ++codes[ConvertOnce(handle, sentences[i % sentences.size()], i % 3, capacity)];
    if ((i + 1) % (count / 10 > 0 ? count / 10 : 1) == 0)
      std::printf("conversions %7ld  resident %7ld KB\n", i + 1, ResidentKb());
  }
  Yomiran_Release(handle);
  std::printf("conversion codes:");
  for (const auto& entry : codes) std::printf("  %d x %ld", entry.first, entry.second);
  std::printf("\n");
  return true;
}

bool RunCycles(const Folders& folders, long count) {
  std::string systemImage;
  std::string userImage;
  yomiran::ReadWholeFile(folders.systemFile(), &systemImage);
  const std::u16string sentence = u"吉野家で鰻を食べた。";
  const std::string dic = folders.user() + "/ym_user.dic";
  const std::string exported = folders.user() + "/exported.csv";
  yomiran::ReadWholeFile(dic, &userImage);
  int code = 0;
  for (long i = 0; i < count; ++i) {
    ConverterHandle* handle = nullptr;
    switch (i % 4) {
      case 0: handle = Yomiran_Create(folders.plain().c_str(), &code); break;
      case 1: handle = Yomiran_Create(folders.user().c_str(), &code); break;
      case 2:
        handle = Yomiran_Create(folders.damaged().c_str(), &code);
        if (handle != nullptr || code < 321 || code > 325)
          return Fail("Yomiran_Create with a damaged user dictionary", code);
        break;
      default:
        handle = Yomiran_Create_Ptr(systemImage.data(), userImage.data(), &code);
    }
    if (i % 4 != 2) {
      if (handle == nullptr) return Fail("Yomiran_Create", code);
      if ((code = ConvertOnce(handle, sentence, i % 3, 4096)) != YOMIRAN_OK)
        return Fail("a conversion", code);
      Yomiran_Release(handle);
    }
    if (Goiroku_Check("鰻", "う'なぎ", 0) != GOIROKU_OK || Goiroku_Check("A", "", 99) == GOIROKU_OK)
      return Fail("Goiroku_Check", -1);
    if ((code = Goiroku_Export(dic.c_str(), exported.c_str())) != GOIROKU_OK)
      return Fail("Goiroku_Export", code);
    if ((code = Goiroku_Import(dic.c_str(), exported.c_str())) != GOIROKU_OK)
      return Fail("Goiroku_Import", code);
    if ((i + 1) % (count / 10 > 0 ? count / 10 : 1) == 0)
      std::printf("cycles %6ld  resident %7ld KB\n", i + 1, ResidentKb());
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: yomiran-churn DICTIONARY_FOLDER [CONVERSIONS [CYCLES]]\n");
    return 2;
  }
  const long conversions = argc > 2 ? std::atol(argv[2]) : 100000;
  const long cycles = argc > 3 ? std::atol(argv[3]) : 1000;
  setvbuf(stdout, nullptr, _IOLBF, 0);
  const Folders folders(argv[1]);
  const int code = folders.CompileUserDictionary();
  if (code != GOIROKU_OK) {
    Fail("Goiroku_Import", code);
    return 1;
  }
  std::printf("start  resident %7ld KB\n", ResidentKb());
  if (!RunConversions(folders, conversions) || !RunCycles(folders, cycles)) return 1;
  std::printf("end  resident %7ld KB\n", ResidentKb());
  return 0;
}
