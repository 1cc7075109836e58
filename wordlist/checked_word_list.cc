/*
 * Splits a word list into kept and refused entries by running ReadWordList first and then the
 * caller's check on each entry it returned.
 */
#include "wordlist/checked_word_list.h"

#include <algorithm>

namespace yomiran {

int ReadCheckedWordList(const char* path, EntryCheck check, std::vector<WordEntry>* kept,
                        std::vector<WordListProblem>* refused) {
  WordList list;
  const int code = ReadWordList(path, &list);
  if (code != 0) return code;
  // Marks where this call's items begin, so the merge leaves the caller's earlier ones alone. With
  // 2 items already there and 3 problems, it merges indexes 2 to 4 with those from 5 on.
  const size_t first = refused->size();
  refused->insert(refused->end(), list.problems.begin(), list.problems.end());
  for (size_t i = 0; i < list.entries.size(); ++i) {
    const int refusal = check(list.entries[i]);
    if (refusal != 0) {
      refused->push_back({list.entryLines[i], refusal});
    } else if (kept != nullptr) {
      kept->push_back(list.entries[i]);
    }
  }
  // Problems and refused entries are each in line order; one merge puts
  // them in order together.
  std::inplace_merge(refused->begin() + static_cast<std::ptrdiff_t>(first),
                     refused->begin() + static_cast<std::ptrdiff_t>(first + list.problems.size()),
                     refused->end(),
                     [](const WordListProblem& a, const WordListProblem& b) { return a.line < b.line; });
  return 0;
}

}  // namespace yomiran
