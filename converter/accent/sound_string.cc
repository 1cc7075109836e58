#include "converter/accent/sound_string.h"

#include "converter/accent/latin_sound_tables.h"

namespace yomiran {
namespace {

// The character at i, or 0 outside the string (before its start too, as an
// unsigned index wraps around).
char At(const std::string& s, size_t i) { return i < s.size() ? s[i] : '\0'; }

// The long mark counts as a vowel for every rule.
bool IsVowel(char c) {
  return c == 'A' || c == 'I' || c == 'U' || c == 'E' || c == 'O' || c == '-';
}

bool IsFinalStop(char c) {
  return c == 'P' || c == 'T' || c == 'K' || c == 'C' || c == 'Z';
}

bool StartsAt(const std::string& s, size_t pos, std::string_view piece) {
  return pos <= s.size() && s.size() - pos >= piece.size() &&
         s.compare(pos, piece.size(), piece) == 0;
}

// The word's first letters start at 1, behind the opening "#".
void RewriteWordStart(std::string* p) {
  for (const SoundRewrite& rule : kWordStartRules) {
    if (StartsAt(*p, 1, rule.letters)) {
      p->replace(1, rule.letters.size(), rule.replacement);
      return;
    }
  }
}

// After a rewrite the scan goes on at the replacement's last character, so
// that character can start the next match. Where no rule matches, the second
// of two equal consonants is dropped (a run of three needs two rounds).
void RewriteLetters(std::string* p) {
  size_t pos = 1;
  while (pos + 1 < p->size()) {
    bool rewritten = false;
    for (const SoundRewrite& rule : kLetterRules) {
      if (StartsAt(*p, pos, rule.letters)) {
        p->replace(pos, rule.letters.size(), rule.replacement);
        pos += rule.replacement.size() - 1;
        rewritten = true;
        break;
      }
    }
    if (rewritten) continue;
    if ((*p)[pos] == (*p)[pos + 1] && !IsVowel((*p)[pos])) {
      p->erase(pos + 1, 1);
    } else {
      ++pos;
    }
  }
}

// A Y after the first letter is read as I.
void ReadInnerYAsI(std::string* p) {
  for (size_t i = 2; i + 2 <= p->size(); ++i) {
    if ((*p)[i] == 'Y') (*p)[i] = 'I';
  }
}

// Pairs are looked at left to right up to the one before the closing "#";
// a rewritten pair is not looked at again.
void RewriteVowelPairs(std::string* p) {
  for (size_t i = 1; i + 2 < p->size(); ++i) {
    for (const SoundRewrite& pair : kVowelPairs) {
      if (StartsAt(*p, i, pair.letters)) {
        p->replace(i, 2, pair.replacement);
        break;
      }
    }
  }
}

void RewriteConsonants(std::string* p) {
  std::string& s = *p;
  size_t i = 0;
  while (i + 1 < s.size()) {
    const char c = s[i];
    if (c == 'U' && At(s, i + 1) == 'N' && !IsVowel(At(s, i + 2)) &&
        At(s, i - 1) != 'A') {
      // UN before a consonant: "AN".
      s[i] = 'A';
      i += 2;
    } else if (IsFinalStop(c) && At(s, i + 1) == '#' && IsVowel(At(s, i - 1))) {
      // A final stop after a vowel is geminated.
      s.insert(i, 1, '*');
      i += 2;
    } else if (c == 'R' && At(s, i + 1) == 'E' && At(s, i + 2) == '#' &&
               At(s, i - 1) == 'A') {
      // Final ARE: "EA".
      s[i - 1] = 'E';
      s[i] = 'A';
      s.erase(i + 1, 1);
      i += 3;
    } else if (c == 'R' && At(s, i + 1) == 'E' && At(s, i + 2) == '#' &&
               IsVowel(At(s, i - 1))) {
      // Any other final vowel-RE: "A-".
      s[i] = 'A';
      s[i + 1] = '-';
      i += 3;
    } else if (IsVowel(c) && At(s, i + 1) == 'R' && !IsVowel(At(s, i + 2))) {
      if (At(s, i - 1) == 'A' && c == 'I') {
        // AIR keeps its R.
        i += 1;
      } else {
        // OR before a consonant is "O-"; every other vowel-R before a
        // consonant, and every final vowel-R, is "A-".
        s[i] = (c == 'O' && At(s, i + 2) != '#') ? 'O' : 'A';
        s[i + 1] = '-';
        i += 2;
      }
    } else {
      i += 1;
    }
  }
}

// Replaces the first occurrence of from, if any, by to.
void ReplaceFirst(std::string* p, std::string_view from, std::string_view to) {
  const size_t pos = p->find(from);
  if (pos != std::string::npos) p->replace(pos, from.size(), to);
}

void CleanUp(std::string* p) {
  ReplaceFirst(p, "AI*T", "AIT");
  ReplaceFirst(p, "N*", "N");
  ReplaceFirst(p, "N-", "N");
  ReplaceFirst(p, "--", "-");
  ReplaceFirst(p, "-*", "-");
}

}  // namespace

std::string MakeSoundString(std::string_view letters) {
  std::string p;
  p.reserve(letters.size() * 2 + 2);
  p += '#';
  p += letters;
  p += '#';
  RewriteWordStart(&p);
  RewriteLetters(&p);
  ReadInnerYAsI(&p);
  RewriteVowelPairs(&p);
  RewriteConsonants(&p);
  CleanUp(&p);
  return p;
}

}  // namespace yomiran
