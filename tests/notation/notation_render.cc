// Renders given phonetic strings (id<TAB>string a line, as `yomiran --tsv`
// writes them, or strings that another system's analysis was written as)
// in one form: id<TAB>rendering a line, symbols separated by spaces.
// A string that does not read or render leaves its line empty after the id
// and its message on standard error (exit status 1 at the end).
//
//   notation_render kana|phonemes|prosody|json < strings.tsv
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "notation/phonetic_reader.h"
#include "notation/renderers.h"

namespace {

std::string Joined(const std::vector<std::string>& symbols) {
  std::string out;
  for (const std::string& symbol : symbols) out += (out.empty() ? "" : " ") + symbol;
  return out;
}

bool Render(const std::string& form, const std::string& phonetic, std::string* out,
            std::string* error) {
  yomiran::PhoneticSentence sentence;
  if (!yomiran::ReadPhoneticUtf8(phonetic, &sentence, error)) return false;
  std::vector<std::string> symbols;
  if (form == "kana") return yomiran::RenderKana(sentence, out, error);
  if (form == "json") return yomiran::RenderJson("", sentence, out, error);
  const bool ok = form == "phonemes" ? yomiran::RenderPhonemes(sentence, &symbols, error)
                                     : yomiran::RenderProsody(sentence, &symbols, error);
  *out = Joined(symbols);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string form = argc == 2 ? argv[1] : "";
  if (form != "kana" && form != "phonemes" && form != "prosody" && form != "json") {
    std::fprintf(stderr, "usage: notation_render kana|phonemes|prosody|json < id<TAB>phonetic lines\n");
    return 2;
  }
  int status = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    const size_t tab = line.find('\t');
    const std::string id = line.substr(0, tab);
    const std::string phonetic = tab == std::string::npos ? "" : line.substr(tab + 1);
    std::string out;
    std::string error;
    if (!Render(form, phonetic, &out, &error)) {
      std::fprintf(stderr, "%s: %s\n", id.c_str(), error.c_str());
      out.clear();
      status = 1;
    }
    std::cout << id << '\t' << out << '\n';
  }
  return status;
}
